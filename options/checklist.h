// The checklist ("selection" class): a column of check boxes over OK/CANCEL, through which the
// included intervals, chords, inversions and scales are chosen. It edits a working copy; OK
// copies it into the target flags, CANCEL drops it.
//
// Messages (ChecklistProc), arguments after the target:
//   "CREATE"       x, y, labels (const char* const*, ended by nullptr, at most 24), flags
//                  (const int16_t*, one per label), scheme (ColorScheme*), extra -> instance;
//                  moved to stay on the screen
//   "at least one" value: 1 (as created) refuses an OK with every item off, 0 allows it
//   "SHOW"         -               frame, items, OK/CANCEL, then "UPDATE"
//   "ACTIVE?"      -               1 when the input object's position is inside
//   "ACT"          target flags (int16_t*): the loop over presses -> 1 (OK) or -1 (CANCEL).
//                  An OK with every item off while at-least-one is set shows why and leaves
//                  the target as it was
//   "RESET"        -               every item unmarked, every working flag 0
//   "UPDATE"       -               the items whose working flag is set are marked
//   "DESTROY"      -               destroys the items and the pair, frees the instance
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"
#include "toolkit/check_box.h"
#include "toolkit/ok_cancel_bar.h"

namespace qlt {

struct Checklist : Object {
  static constexpr int kMaxItems = 24;

  int16_t bw = 1;
  int16_t fg = 0;                    // listFg
  int16_t bg = 0;                    // listBg
  int16_t bc = 0;                    // listBc
  const uint8_t* pattern = nullptr;  // listPattern
  int16_t count = 0;
  std::array<CheckBox*, kMaxItems> items{};
  std::array<int16_t, kMaxItems> working{};
  OkCancelBar* pair = nullptr;  // "ack panel"
  int16_t atLeastOne = 1;
  const void* extra = nullptr;
};

Answer ChecklistProc(Message message, Target target, const Args& args);

}  // namespace qlt
