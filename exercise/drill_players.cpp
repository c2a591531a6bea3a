// Sounding drills through the note operations, on whichever device the selection chose.
#include "exercise/drill_players.h"

#include <algorithm>

#include "core/clock.h"
#include "core/exercise_kind.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/exercise_kinds.h"
#include "platform/dos.h"
#include "sound/notes.h"
#include "theory/scale_degrees.h"

namespace qlt {
namespace {

// Sounds a sequence through PlayNote, or through NoteOn and NoteOff where notes must overlap. MIDI
// and FM output can hold several notes, so the chord and arpeggio players branch on mpuActive and
// FmVoices and otherwise play the notes in turn. The players share globalSettings.drillNoteCount,
// which restarts at 1 even for an empty sequence. Counts are clamped here first, so a bad count
// cannot carry an index past the entries.
int16_t CountOf(const NoteSequence& seq) {
  return std::clamp<int16_t>(seq.count, 0, kMaxSequenceNotes);
}
int16_t NoteAt(const NoteSequence& seq, int16_t i) { return seq.entries[i].note; }
int16_t Duration() { return NoteDuration(DrillOptions()); }
bool ShowFirstNote() { return DrillOptions().showFirstNote != 0; }

bool InputArrived() {
  const Handle input = GetHandle("action");
  return input && input.Send(msg::kActiveQ).value() != 0;
}

void Instrument(Message message, int16_t note) {
  if (const Handle instrument = GetHandle("instrument")) instrument.Send(message, note);
}

void CountNote() { ++globalSettings.drillNoteCount; }

int16_t PlayMelody(const NoteSequence& seq, bool show) {
  globalSettings.drillNoteCount = 1;
  const int16_t count = CountOf(seq);
  if (count == 0) return 0;
  if (show) Instrument(msg::kOnAction, NoteAt(seq, 0));
  PlayNote(NoteAt(seq, 0), Duration(), 0);
  if (show) Instrument(msg::kOffAction, NoteAt(seq, 0));
  // Input is polled from the second note on, after the note has sounded and been counted. Input
  // noticed after the third note (i = 2) returns 2 with drillNoteCount at 3; input during the
  // first note is noticed after the second.
  for (int16_t i = 1; i < count; ++i) {
    PlayNote(NoteAt(seq, i), Duration(), 0);
    CountNote();
    if (InputArrived()) return i;
  }
  return count;
}

bool FmVoices() { return globalSettings.fmCardActive != 0 || globalSettings.sbActive != 0; }

}  // namespace

int16_t PlayMelodyShown(const NoteSequence& seq) {
  // The single-note exercise uses this player too, and showing its first note would give away the
  // whole answer.
  const bool single = CurrentExerciseKind() == ExerciseKind::SingleNote;
  return PlayMelody(seq, ShowFirstNote() && !single);
}

int16_t PlaySequencePlain(const NoteSequence& seq) { return PlayMelody(seq, false); }

int16_t PlayChordTogether(const NoteSequence& seq) {
  globalSettings.drillNoteCount = 1;
  const int16_t count = CountOf(seq);
  if (count == 0) return 0;
  if (globalSettings.mpuActive != 0 || FmVoices()) {
    // On the MIDI interface every note is on voice 0; on FM note i has voice i and note 0, started
    // last, the voice after them.
    const bool fm = globalSettings.mpuActive == 0;
    for (int16_t i = 1; i < count; ++i) {
      NoteOn(NoteAt(seq, i), fm ? i : int16_t{0});
      dos::Delay(kChordNoteGap_ms);
      CountNote();
    }
    PlayNote(NoteAt(seq, 0), Duration(), fm ? count : int16_t{0});
    // The voice numbers must match those given to NoteOn above. Note 0 is left out because
    // PlayNote received its duration.
    for (int16_t i = 1; i < count; ++i) NoteOff(NoteAt(seq, i), fm ? i : int16_t{0});
    return count;
  }
  for (int16_t i = 0; i < count; ++i) {
    PlayNote(NoteAt(seq, i), Duration(), 0);
    if (i > 0) CountNote();
  }
  return count;
}

int16_t PlayChordShown(const NoteSequence& seq) {
  // The count is tested here because PlayChordTogether checks it too late for the instrument
  // message, which would otherwise show a leftover entry of an empty sequence.
  const bool show = ShowFirstNote() && CountOf(seq) > 0;
  if (show) Instrument(msg::kOnAction, NoteAt(seq, 0));
  PlayChordTogether(seq);
  if (show) Instrument(msg::kOffAction, NoteAt(seq, 0));
  return CountOf(seq);
}

int16_t PlayArpeggioShown(const NoteSequence& seq) {
  globalSettings.drillNoteCount = 1;
  const int16_t count = CountOf(seq);
  if (count == 0) return 0;
  const ExerciseKind kind = CurrentExerciseKind();
  // Identity kinds share this player when arpeggiated, so the kind has to be tested here to keep
  // their first note hidden.
  const bool show = ShowFirstNote() && !IsIdentityKind(kind);
  if (show) Instrument(msg::kOnAction, NoteAt(seq, 0));
  if (globalSettings.mpuActive != 0 || FmVoices()) {
    const bool fm = globalSettings.mpuActive == 0;
    NoteOn(NoteAt(seq, 0), 0);
    WaitOrInput(Duration());
    for (int16_t i = 1; i < count; ++i) {
      // This leaves the loop and not the function, so the notes already held still reach the
      // NoteOff loop.
      if (InputArrived()) break;
      NoteOn(NoteAt(seq, i), fm ? i : int16_t{0});
      WaitOrInput(Duration());
      CountNote();
    }
    // Runs over the full count even after an early break: with five notes and input after two,
    // notes 2 to 4 get a NoteOff as well.
    for (int16_t i = 0; i < count; ++i) NoteOff(NoteAt(seq, i), fm ? i : int16_t{0});
  } else {
    // This restarts drillNoteCount and counts for itself. Its stopping index is dropped, so the
    // arpeggio answers the full count even when cut short.
    PlaySequencePlain(seq);
  }
  if (show) Instrument(msg::kOffAction, NoteAt(seq, 0));
  return count;
}

const DrillPlayAction kPlayMelodyShown{"PlayMelodyShown", PlayMelodyShown};
const DrillPlayAction kPlaySequencePlain{"PlaySequencePlain", PlaySequencePlain};
const DrillPlayAction kPlayChordTogether{"PlayChordTogether", PlayChordTogether};
const DrillPlayAction kPlayChordShown{"PlayChordShown", PlayChordShown};
const DrillPlayAction kPlayArpeggioShown{"PlayArpeggioShown", PlayArpeggioShown};

}  // namespace qlt
