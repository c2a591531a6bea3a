// The answer menu of the identity exercises ("chord id"): the names of the included rows of a
// family's table in columns; picking one calls the action with that row's number.
//
// Messages (AnswerMenuProc), arguments after the target:
//   "CREATE"   x, y, maximum height, scheme (ColorScheme*), included flags (const int16_t*, one
//              per label), labels (const char* const*, ended by nullptr, at most 24), action
//              (ChoiceActionProc), extra -> instance; only included rows are offered, in table
//              order, filling columns left to right, each from the top
//   "SHOW"     -                 frame and items
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      -                 the item hit gets "ACT" with its row (the action runs while it
//                                is highlighted) -> that row, or -1 when no item was hit
//   "DESTROY"  -                 destroys the items, frees the instance; answers 1
// Items take "show on" and "show off" (ChoiceButtonProc) to point out the right answer.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "toolkit/choice_button.h"

namespace qlt {

struct AnswerMenu : Object {
  static constexpr int kMaxRows = 24;

  int16_t bw = 2;
  int16_t fg = 0;                               // listFg
  int16_t bg = 0;                               // listBg
  int16_t bc = 0;                               // listBc
  const uint8_t* pattern = nullptr;             // listPattern
  const char* const* labels = nullptr;          // the family's, referenced
  const int16_t* included = nullptr;            // the family's flags, referenced
  std::array<int16_t, kMaxRows> rows{};         // the included row numbers, in table order
  int16_t count = 0;                            // n
  int16_t rowsPerColumn = 0;                    // r
  std::array<ChoiceButton*, kMaxRows> items{};  // item i offers rows[i]; item 0 "first item"
  ChoiceActionProc action = nullptr;
  const void* extra = nullptr;
};

Answer AnswerMenuProc(Message message, Target target, const Args& args);

// Rows per column for n items: n up to 3; 2 for 4; 3 for 5-6; 4 for 7-8; 5 for 9-10; 6 for
// 11-12; beyond, as many as the maximum height holds inside the border and the selectors' gap
// (at least 1); never more than n.
int16_t AnswerMenuRowsPerColumn(int16_t n, int16_t maxHeight, int16_t border, int16_t itemH);

// The item offering the row, or nullptr when the row is not offered.
ChoiceButton* AnswerMenuItemOfRow(const AnswerMenu* menu, int16_t row);

}  // namespace qlt
