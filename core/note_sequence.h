// The note sequence record ("collect" objects): a drill or an answer of up to 20 notes, with the
// procedures that make, sound, collect and judge it installed by the current exercise kind.
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"

namespace qlt {

struct NoteSequence;

// Makes a new drill into the sequence; `previous` is the drill it should not repeat.
using DrillGenProc = void (*)(NoteSequence& drill, const NoteSequence& previous);
// Sounds the sequence; answers where it stopped (the count when every note sounded).
using DrillPlayProc = int16_t (*)(const NoteSequence& drill);
// Gathers the user's answer to the drill: 1 right, 0 wrong, -1 the run ends.
using DrillCollectProc = int16_t (*)(NoteSequence& drill, NoteSequence& answer);
// Judges an answer against the drill: 1 right so far, 0 wrong.
using DrillEvalProc = int16_t (*)(const NoteSequence& drill, const NoteSequence& answer);

// The actions travel in messages and sit in the sequence as references to named records, so a
// test or a trace can tell which is installed. A message whose action has no procedure answers 0.
template <class Proc>
struct DrillAction {
  const char* name = nullptr;
  Proc proc = nullptr;
};
using DrillGenAction = DrillAction<DrillGenProc>;
using DrillPlayAction = DrillAction<DrillPlayProc>;
using DrillCollectAction = DrillAction<DrillCollectProc>;
using DrillEvalAction = DrillAction<DrillEvalProc>;

inline constexpr int16_t kMaxSequenceNotes = 20;
// The two attributes of an entry: 50 and 50 after "CREATE", 50 and 0 after "RESET".
inline constexpr int16_t kEntryAttribute = 50;

struct SequenceEntry {
  int16_t note = 0;  // 0: empty
  int16_t attribute1 = 0;
  int16_t attribute2 = 0;
};

struct NoteSequence : Object {
  int16_t count = 0;  // notes of a drill, 1-20
  const DrillGenAction* gen = nullptr;
  const DrillPlayAction* play = nullptr;
  const DrillCollectAction* collect = nullptr;
  const DrillEvalAction* eval = nullptr;
  std::array<SequenceEntry, kMaxSequenceNotes> entries{};
};

}  // namespace qlt
