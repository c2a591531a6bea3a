// Stepping, leaping and random notes for drills.
#include "exercise/drill_notes.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/random.h"
#include "exercise/drill_state.h"
#include "exercise/note_sequence_proc.h"
#include "theory/scale_degrees.h"

namespace qlt {
namespace {

// Picks drill notes by drawing candidates and testing them with IsDrillNote, with a fixed limit on
// draws so that a scale or range accepting nothing still ends the search. PickFirstNote takes its
// reference from "old sequence" and passes it to RandomRangeNote or StepNote. StepNote reads and
// turns the shared stepDirection, so a turn in one call carries into later ones.
int16_t AsDrillNote(int value) {
  return static_cast<int16_t>(std::clamp(value, int{kLowestDrillNote}, int{kHighestDrillNote}));
}

// The + 1 makes the high end reachable: for 60 to 72 the draw is RandomBelow(13), giving 60 + 0 up
// to 60 + 12.
int RandomInRange(const NoteRange& range) {
  return range.low + RandomBelow(range.high - range.low + 1);
}

}  // namespace

int16_t StepNote(const OptionSet& options, int16_t previous, int16_t maxStep) {
  const NoteRange range = DrillRange(options);
  if (range.low == range.high) return DrillTonic(options);
  const bool leap = RandomBelow(16) == 0;
  int candidate = previous;
  for (int times = 1; times <= 3; ++times) {
    // With maxStep 7 the steps reach 7, then 14, then 21 notes from previous, not from the last
    // rejected candidate.
    const int width = maxStep * times;
    for (int tries = 0; tries < kStepTriesPerWidth; ++tries) {
      if (leap) {
        candidate = RandomInRange(range);
      } else if (stepDirection == StepDirection::Up) {
        candidate = previous + RandomBelow(width) + 1;
      } else {
        candidate = previous - RandomBelow(width) - 1;
      }
      if (candidate >= kLowestDrillNote && candidate <= kHighestDrillNote &&
          IsDrillNote(options, previous, static_cast<int16_t>(candidate))) {
        return static_cast<int16_t>(candidate);
      }
    }
    // One turn per call: the first width keeps the old direction, and both wider searches use the
    // new one. A failed leap turns it too.
    if (times == 1) {
      stepDirection = stepDirection == StepDirection::Up ? StepDirection::Down : StepDirection::Up;
    }
  }
  return AsDrillNote(candidate);
}

int16_t RandomRangeNote(const OptionSet& options, int16_t previous) {
  const NoteRange range = DrillRange(options);
  if (range.low == range.high) return DrillTonic(options);
  int16_t candidate = previous;
  for (int draw = 0; draw < kRandomRangeDraws; ++draw) {
    candidate = static_cast<int16_t>(RandomInRange(range));
    if (IsDrillNote(options, previous, candidate)) break;
  }
  return candidate;
}

int16_t PickFirstNote(const OptionSet& options, NoteSequence& drill) {
  NoteSequence* old = SequenceNamed("old sequence");
  int16_t reference = old != nullptr ? old->entries[0].note : int16_t{0};
  if (IsDrillNote(options, DrillTonic(options), reference) == 0) {
    reference = DrillRange(options).low;
    if (old != nullptr) old->entries[0].note = reference;
  }
  const int16_t note = globalSettings.randomSingleNotes != 0 ? RandomRangeNote(options, reference)
                                                             : StepNote(options, reference, 7);
  drill.entries[0].note = note;
  return note;
}

}  // namespace qlt
