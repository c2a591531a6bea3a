// The list menu: a framed column of text items, each running its own action when clicked; the
// body of every pull-down, of the option menus and of the user name list.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "toolkit/color_scheme.h"

namespace qlt {

struct ListMenu : Object {
  static constexpr int kMaxItems = 24;

  int16_t innerH = 0;
  int16_t innerW = 0;
  int16_t fg = 0;  // copied, not used for drawing
  int16_t bg = 0;
  int16_t bc = 0;
  const uint8_t* pattern = nullptr;
  int16_t margin = 2;  // 1 on screens of 200 lines or fewer
  int16_t count = 0;
  const char* const* labels = nullptr;     // the caller's, ended by a null entry
  std::array<Object*, kMaxItems> items{};  // TextButtons, each a clone of the one above
  const ActionProc* actions = nullptr;     // the caller's, one per label
};

// "CREATE" (name, x, y, scheme, label table, action table): builds the items below each other
// and sizes the list to them; a list that would reach the right or bottom edge is built again
// two pixels inside it (a list larger than the screen stays at the origin).
// "SHOW", "ACTIVE?", "ACT" (the index of the item hit, its action run; -1 for none),
// "DESTROY" (answers 1; the tables stay with the caller).
Answer ListMenuProc(Message message, Target target, const Args& args);

}  // namespace qlt
