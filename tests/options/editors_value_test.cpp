// The value editors: a value at a limit neither moves nor calls the change action, the
// exercise length moves in tens within 10-1000, OK and CANCEL, presses that are not left clicks,
// the held-arrow repeat on the virtual clock, and the MIDI channel preview on the interface and
// on the Sound Blaster's FM programs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_settings.h"
#include "options/editor_entries.h"
#include "options/value_editor.h"
#include "platform/machine.h"
#include "platform/opl_chip.h"
#include "platform/sound_system.h"
#include "sound/notes.h"
#include "sound/sound_devices.h"
#include "tests/options/editors_screen.h"

namespace qlt {
namespace {

using testing::ClickOn;
using testing::DisplayCase;
using testing::EditorScreen;
using testing::RightClickOn;

constexpr int kValueX = 100;
constexpr int kValueY = 100;

// Where the parts of an editor at (kValueX, kValueY) lie: measured on a screen of its own, so that
// a script can be written before the editor's screen exists.
struct ValueEditorLayout {
  Object left, right, ok, cancel;
};
ValueEditorLayout Measure(int16_t value, int16_t minimum, int16_t maximum) {
  EditorScreen probe;
  auto* e = Send(ValueEditorProc, msg::kCreate, "length", kValueX, kValueY, value, minimum, maximum,
                 probe.scheme(), nullptr)
                .As<ValueEditor>();
  ValueEditorLayout layout{*e->leftArrow, *e->rightArrow, *e->bar->okButton, *e->bar->cancelButton};
  Send(ValueEditorProc, msg::kDestroy, e);
  return layout;
}

struct Change {
  int16_t value;
  int time_cs;
};
std::vector<Change> changes;
int16_t RecordChange(int16_t value) {
  changes.push_back({value, static_cast<int>(pc::Machine::Current().clock().now_us() / 10000)});
  return value;
}
std::vector<int16_t> ChangedValues() {
  std::vector<int16_t> values;
  for (const Change& c : changes) values.push_back(c.value);
  return values;
}

// Opens an editor at (kValueX, kValueY) over the script's presses and answers its "ACT".
int16_t RunEditor(const std::string& script, int16_t value, int16_t minimum, int16_t maximum,
                  int16_t step = 1) {
  changes.clear();
  EditorScreen s(DisplayCase{}, script);
  auto* e = Send(ValueEditorProc, msg::kCreate, "length", kValueX, kValueY, value, minimum, maximum,
                 s.scheme(), RecordChange)
                .As<ValueEditor>();
  e->step = step;
  Send(ValueEditorProc, msg::kShow, e);
  Send(InputObjectProc, msg::kAct, s.screen().input());
  EXPECT_NE(Send(ValueEditorProc, msg::kActiveQ, e).value(), 0);
  const int16_t answer = Send(ValueEditorProc, msg::kAct, e).word();
  Send(ValueEditorProc, msg::kDestroy, e);
  return answer;
}

std::string Times(const std::string& line, int n) {
  std::string lines;
  for (int i = 0; i < n; ++i) lines += line;
  return lines;
}

TEST(ValueEditorTest, AValueAtItsLimitMovesNothingAndCallsNothing) {
  const ValueEditorLayout at = Measure(16, 2, 16);
  EXPECT_EQ(RunEditor(ClickOn(&at.right) + ClickOn(&at.ok), 16, 2, 16), 16);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(RunEditor(ClickOn(&at.left) + ClickOn(&at.left) + ClickOn(&at.ok), 3, 2, 16), 2);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{2}));
  EXPECT_EQ(RunEditor(ClickOn(&at.left) + ClickOn(&at.right) + ClickOn(&at.ok), 16, 2, 16), 16);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{15, 16}));
}

TEST(ValueEditorTest, TheExerciseLengthMovesInTensAndNeverLeavesTenToAThousand) {
  const ValueEditorLayout at = Measure(10, 10, 1000);
  EXPECT_EQ(RunEditor(Times(ClickOn(&at.right), 3) + Times(ClickOn(&at.left), 5) + ClickOn(&at.ok),
                      10, 10, 1000, 10),
            10);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{20, 30, 40, 30, 20, 10}));
  EXPECT_EQ(RunEditor(Times(ClickOn(&at.right), 2) + ClickOn(&at.ok), 990, 10, 1000, 10), 1000);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{1000}));
}

TEST(ValueEditorTest, CancelAnswersTheValueItWasGiven) {
  const ValueEditorLayout at = Measure(3, 0, 10);
  EXPECT_EQ(RunEditor(Times(ClickOn(&at.right), 4) + ClickOn(&at.cancel), 3, 0, 10), 3);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{4, 5, 6, 7}));
}

// Right clicks and keys leave the pointer's last position on an arrow: they must not step.
TEST(ValueEditorTest, OnlyLeftClicksStepTheValue) {
  const ValueEditorLayout at = Measure(5, 0, 10);
  const std::string script = ClickOn(&at.right) + RightClickOn(&at.right) + "key Right\n" +
                             "key Enter\nclick 5 5\n" + ClickOn(&at.ok);
  EXPECT_EQ(RunEditor(script, 5, 0, 10), 6);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{6}));
}

std::string Press(const Object& o, int hold_ms) {
  return "press " + std::to_string(o.x + o.w / 2) + " " + std::to_string(o.y + o.h / 2) +
         "\nwait " + std::to_string(hold_ms) + "\nrelease\n";
}

TEST(ValueEditorTest, AHeldArrowStepsAtOnceAfterThreeTenthsAndThenEveryTenth) {
  const ValueEditorLayout at = Measure(0, 0, 1000);
  const int16_t answer = RunEditor(Press(at.right, 1000) + ClickOn(&at.ok), 0, 0, 1000);
  EXPECT_EQ(answer, static_cast<int16_t>(changes.size()));
  ASSERT_GE(changes.size(), 7u);
  // Each step is the arrow's 10 ms pressed look, then the pause.
  EXPECT_NEAR(changes[1].time_cs - changes[0].time_cs, 30 + 1, 2);
  for (size_t i = 2; i < changes.size(); ++i) {
    EXPECT_NEAR(changes[i].time_cs - changes[i - 1].time_cs, 10 + 1, 2) << "step " << i;
  }
}

// A minute's hold on the countdown: up to 10 and no further, no change call at the limit, and
// the release leaves no steps to come: the OK right after it sees 10.
TEST(ValueEditorTest, AMinutesHoldStopsAtTheLimitWithNoBacklog) {
  const ValueEditorLayout at = Measure(0, 0, 10);
  EXPECT_EQ(RunEditor(Press(at.right, 60000) + ClickOn(&at.left) + ClickOn(&at.ok), 0, 0, 10), 9);
  EXPECT_EQ(ChangedValues(), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9}));
  EXPECT_GE(changes.back().time_cs - changes.front().time_cs, 6000);
}

// The MIDI channel entry: each change sounds the root once on the new channel; CANCEL leaves
// the channel as it was.
TEST(MidiChannelEditorTest, EachChangeSoundsTheRootOnTheNewChannelAndCancelKeepsTheChannel) {
  const ValueEditorLayout at = Measure(1, 1, 16);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "CANCEL");
    // Each click waits for the note before it: a click during a note cuts it short.
    EditorScreen s(DisplayCase{}, ClickOn(&at.right) + "wait 400\n" + ClickOn(&at.right) +
                                      "wait 400\n" + ClickOn(ok ? &at.ok : &at.cancel));
    s.options().rootNote = 62;
    s.screen().SetPointer(kValueX, kValueY);
    EditMidiChannel();
    const std::vector<testing::SoundedNote> notes = s.Sounded();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].channel, 2);
    EXPECT_EQ(notes[1].channel, 3);
    EXPECT_EQ(notes[0].note, 62);
    EXPECT_EQ(notes[1].note, 62);
    EXPECT_GE(notes[1].time_cs - notes[0].time_cs, 30) << "30 hundredths each";
    EXPECT_EQ(s.options().midiChannel, ok ? 3 : 1);
  }
}

// Holding the right arrow runs through every channel: the root sounds once on each (none at the
// top, where the value stops), and CANCEL keeps channel 1.
TEST(MidiChannelEditorTest, AHeldArrowPreviewsEveryChannelOnce) {
  const ValueEditorLayout at = Measure(1, 1, 16);
  EditorScreen s(DisplayCase{}, Press(at.right, 10000) + ClickOn(&at.cancel));
  s.screen().SetPointer(kValueX, kValueY);
  EditMidiChannel();
  std::vector<int> channels;
  for (const testing::SoundedNote& n : s.Sounded()) channels.push_back(n.channel);
  std::vector<int> every;
  for (int channel = 2; channel <= 16; ++channel) every.push_back(channel);
  EXPECT_EQ(channels, every);
  EXPECT_EQ(s.options().midiChannel, 1);
}

// The FM voice 0 registers an instrument record fills.
std::vector<int> Voice0Timbre() {
  const pc::OplChip& chip = *pc::Machine::Current().sound().fm_chip();
  return {chip.reg(0x20), chip.reg(0x23), chip.reg(0xC0)};
}
std::vector<int> Record(int program) {
  return {FmInstrumentBank[program][0], FmInstrumentBank[program][1],
          FmInstrumentBank[program][10] & 0x0F};
}

// With the Sound Blaster the preview plays each channel's FM program; afterwards the programs
// follow the stored channel again.
TEST(MidiChannelEditorTest, WithTheSoundBlasterThePreviewUsesTheChannelsFmProgram) {
  const ValueEditorLayout at = Measure(1, 1, 16);
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "CANCEL");
    EditorScreen s(DisplayCase{}, ClickOn(&at.right) + "wait 400\n" + ClickOn(&at.right) +
                                      "wait 400\n" + ClickOn(ok ? &at.ok : &at.cancel));
    ASSERT_EQ(ProbeSoundBlasterFm(0), 1);
    globalSettings.sbActive = 1;
    s.Forget();
    s.screen().SetPointer(kValueX, kValueY);
    EditMidiChannel();
    int fmNotes = 0;
    for (const std::string& line : s.machine().trace().lines()) {
      if (line.find(" fm on ") != std::string::npos) ++fmNotes;
    }
    EXPECT_EQ(fmNotes, 2);
    EXPECT_EQ(Voice0Timbre(), Record(2)) << "the last preview played channel 3's program";
    PlayNoteSteady(60, 1, 0);
    EXPECT_EQ(Voice0Timbre(), Record(ok ? 2 : 0)) << "the stored channel's program";
  }
}

}  // namespace
}  // namespace qlt
