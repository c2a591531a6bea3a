// The drill state as the program holds it, without a machine: "config" with its defaults, the
// three drill sequences, the drill state and the settings at their start values. NextDrill makes
// a drill as an exercise run does.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/exercise_kind.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "core/note_sequence.h"
#include "exercise/drill_state.h"
#include "exercise/exercise_kinds.h"
#include "exercise/note_sequence_proc.h"
#include "options/option_set.h"

namespace qlt::testing {

// Keeps whatever handles and settings are there (a test screen's), adds its own objects, and
// at the end destroys them and empties the handle table.
class DrillRig {
 public:
  DrillRig() {
    ResetDrillState();
    options_ = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options_});
    CreateDrillSequences();
    main_ = SequenceNamed("main sequence");
    old_ = SequenceNamed("old sequence");
    guesses_ = SequenceNamed("guesses");
  }
  ~DrillRig() {
    for (NoteSequence* seq : {main_, old_, guesses_}) Send(NoteSequenceProc, msg::kDestroy, seq);
    Send(OptionSetProc, msg::kDestroy, options_);
    ClearHandles();
    ResetDrillState();
  }
  DrillRig(const DrillRig&) = delete;
  DrillRig& operator=(const DrillRig&) = delete;

  OptionSet& options() { return *options_; }
  NoteSequence& main() { return *main_; }
  NoteSequence& old() { return *old_; }
  NoteSequence& guesses() { return *guesses_; }

  void Choose(ExerciseKind kind) { ExerciseSetups[static_cast<size_t>(kind)](); }

  // A new drill as the run makes one: the main sequence emptied, made from the old one, and
  // copied into it.
  void NextDrill() {
    Send(NoteSequenceProc, msg::kReset, main_);
    Send(NoteSequenceProc, msg::kGen, main_, old_);
    Send(NoteSequenceProc, msg::kCopy, old_, main_);
  }

  // The drill's notes, as many as the count.
  std::vector<int16_t> Drill() const { return Notes(*main_); }
  static std::vector<int16_t> Notes(const NoteSequence& seq) {
    std::vector<int16_t> notes;
    for (int i = 0; i < seq.count; ++i) notes.push_back(seq.entries[i].note);
    return notes;
  }

 private:
  OptionSet* options_ = nullptr;
  NoteSequence* main_ = nullptr;
  NoteSequence* old_ = nullptr;
  NoteSequence* guesses_ = nullptr;
};

// Settings at their start values and no handles, before a rig is built on them.
struct CleanSlate {
  CleanSlate() {
    ResetGlobalSettings();
    ClearHandles();
  }
  ~CleanSlate() { ResetGlobalSettings(); }
};

class DrillFixture : public ::testing::Test, public CleanSlate, public DrillRig {};

}  // namespace qlt::testing
