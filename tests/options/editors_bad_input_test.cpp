// Option records with values outside the editors' ranges (from a damaged settings file): every
// editor opens without a crash or a hang, shows a value inside its range, and the first change
// followed by OK brings the field back into range.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "options/editor_entries.h"
#include "options/range_editor.h"
#include "options/value_editor.h"
#include "platform/program_exit.h"
#include "tests/options/editors_screen.h"

namespace qlt {
namespace {

using testing::ClickOn;
using testing::DisplayCase;
using testing::EditorScreen;

constexpr int kX = 100;
constexpr int kY = 60;

struct BadRecord {
  const char* what;
  int16_t melodyLength, drills, countdown, channel, low, root, high;
};

const BadRecord kBadRecords[] = {
    {"a low note above the high note", 4, 10, 3, 1, 80, 60, 50},
    {"MIDI channel 0", 4, 10, 3, 0, 48, 60, 72},
    {"MIDI channel 40", 4, 10, 3, 40, 48, 60, 72},
    {"an exercise length of 7", 4, 7, 3, 1, 48, 60, 72},
    {"an exercise length off the step", 4, 15, 3, 1, 48, 60, 72},
    {"melody length 99, countdown -4", 99, 10, -4, 1, 48, 60, 72},
    {"notes off the staff", 4, 10, 3, 1, -20, 300, 1000},
    {"every word at its extreme", -32768, 32767, 32767, -32768, 32767, -32768, 32767},
};

struct Editor {
  const char* name;
  ValueLimits limits;
  int16_t OptionSet::*field;
  int16_t (*entry)();
};
const Editor kValueEditors[] = {
    {"length", kMelodyLengthLimits, &OptionSet::melodyLength, EditMelodyLength},
    {"length", kExerciseLengthLimits, &OptionSet::drillsPerExercise, EditExerciseLength},
    {"countdown", kCountdownLimits, &OptionSet::countdown, EditCountdown},
    {"midi channel", kMidiChannelLimits, &OptionSet::midiChannel, EditMidiChannel},
};

// The editor's right arrow and OK button when it opens at (kX, kY), measured on a screen of
// its own; the layout follows from the limits only.
std::string RightThenOk(const ValueLimits& limits) {
  EditorScreen probe;
  auto* e = Send(ValueEditorProc, msg::kCreate, "probe", kX, kY, limits.minimum, limits.minimum,
                 limits.maximum, probe.scheme(), nullptr)
                .As<ValueEditor>();
  // The OK waits for the MIDI channel's preview note to end: a click during it would cut it short.
  const std::string clicks = ClickOn(e->rightArrow) + "wait 400\n" + ClickOn(e->bar->okButton);
  Send(ValueEditorProc, msg::kDestroy, e);
  return clicks;
}

std::string LowUpThenOk() {
  EditorScreen probe;
  auto* e = Send(RangeEditorProc, msg::kCreate, "range", kX, kY, probe.scheme(), nullptr)
                .As<RangeEditor>();
  const std::string clicks = ClickOn(e->low->upArrow) + ClickOn(e->bar->okButton);
  Send(RangeEditorProc, msg::kDestroy, e);
  return clicks;
}

void Load(OptionSet& o, const BadRecord& r) {
  o.melodyLength = r.melodyLength;
  o.drillsPerExercise = r.drills;
  o.countdown = r.countdown;
  o.midiChannel = r.channel;
  o.lowNote = r.low;
  o.rootNote = r.root;
  o.highNote = r.high;
}

TEST(EditorsBadInputTest, EveryEditorShowsASaneValueAtOpening) {
  for (const BadRecord& r : kBadRecords) {
    SCOPED_TRACE(r.what);
    EditorScreen s;
    Load(s.options(), r);
    for (const Editor& editor : kValueEditors) {
      const int16_t given = s.options().*editor.field;
      auto* e = Send(ValueEditorProc, msg::kCreate, editor.name, kX, kY, given,
                     editor.limits.minimum, editor.limits.maximum, s.scheme(), nullptr)
                    .As<ValueEditor>();
      EXPECT_GE(e->display->value, editor.limits.minimum) << editor.name;
      EXPECT_LE(e->display->value, editor.limits.maximum) << editor.name;
      Send(ValueEditorProc, msg::kDestroy, e);
    }
    auto* range =
        Send(RangeEditorProc, msg::kCreate, "range", kX, kY, s.scheme(), nullptr).As<RangeEditor>();
    EXPECT_GE(range->low->note, 36);
    EXPECT_LE(range->low->note, range->root->note);
    EXPECT_LE(range->root->note, range->high->note);
    EXPECT_LE(range->high->note, 84);
    Send(RangeEditorProc, msg::kDestroy, range);
  }
}

TEST(EditorsBadInputTest, TheFirstChangeBringsEachFieldBackIntoRange) {
  std::string script;
  for (const Editor& editor : kValueEditors) script += RightThenOk(editor.limits);
  script += LowUpThenOk();
  for (const BadRecord& r : kBadRecords) {
    SCOPED_TRACE(r.what);
    EditorScreen s(DisplayCase{}, script);
    OptionSet& o = s.options();
    Load(o, r);
    try {
      for (const Editor& editor : kValueEditors) {
        s.screen().SetPointer(kX, kY);
        editor.entry();
        EXPECT_GE(o.*editor.field, editor.limits.minimum) << editor.name;
        EXPECT_LE(o.*editor.field, editor.limits.maximum) << editor.name;
      }
      s.screen().SetPointer(kX, kY);
      EditRange();
    } catch (const pc::ProgramExit&) {
      ADD_FAILURE() << "an editor waited for input the script did not give";
    }
    EXPECT_GE(o.lowNote, 36);
    EXPECT_LE(o.lowNote, o.rootNote);
    EXPECT_LE(o.rootNote, o.highNote);
    EXPECT_LE(o.highNote, 84);
  }
}

}  // namespace
}  // namespace qlt
