// The menu bar ("main menu") below the title strip: six entries, five opening pull-downs and
// QUIT, which ends the program.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"

namespace qlt {

struct PushButton;

// The entries in bar order.
enum class MenuEntry : int { Exercises, Options, Level, Scores, Help, Quit, Count };

struct MenuBar : Object {
  int16_t bg = 0;                    // buttonBg
  const uint8_t* pattern = nullptr;  // menuBarPattern
  int16_t bw = 1;
  std::array<PushButton*, static_cast<size_t>(MenuEntry::Count)> entries{};
};

// "CREATE" (name, x, y, scheme): the bar maxX - 3 wide with its six entries in one row.
// "SHOW", "ACTIVE?", "ACT" (the active entry's pull-down; -1 when QUIT was acted on, else 0),
// "DESTROY".
Answer MenuBarProc(Message message, Target target, const Args& args);

}  // namespace qlt
