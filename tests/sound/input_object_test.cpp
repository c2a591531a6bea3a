// The input object: which source gives the event, extended keys, a held event until "RESET",
// "ACT" leaving MIDI alone, the settle pause, the polling tick and the button state.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/global_settings.h"
#include "platform/keyboard.h"
#include "sound/input_object.h"
#include "tests/sound/sound_fixture.h"
#include "tests/support/qlt_run.h"

namespace qlt {
namespace {

using testing::SoundFixture;
using testing::SoundRig;

// Cases fill this by position: kind, value, x, y. The value is a key code, a button number or a
// MIDI note, depending on the kind.
struct Expected {
  int16_t kind;
  int16_t value;
  int16_t x;
  int16_t y;
};

// Demands a held event, for which pending is 0 (-1 means none), and only reads the state. The
// event stays held afterwards, so a caller that wants a fresh start must send kReset itself.
void ExpectEvent(const InputState& state, const Expected& e) {
  EXPECT_EQ(state.pending, 0);
  EXPECT_EQ(state.kind, e.kind);
  EXPECT_EQ(state.value, e.value);
  EXPECT_EQ(state.x, e.x);
  EXPECT_EQ(state.y, e.y);
}

TEST_F(SoundFixture, CreateHoldsNoEvent) {
  EXPECT_STREQ(state().name, "action");
  EXPECT_EQ(state().pending, -1);
  EXPECT_EQ(Input(msg::kActiveQ), 0);
  EXPECT_EQ(Input(Message{"act"}), 0) << "messages are compared exactly";
}

TEST(InputObject, EachSourceGivesItsEvent) {
  struct SourceCase {
    const char* name;
    std::function<void(SoundRig&)> arrange;
    Message message;
    Expected event;
  };
  const SourceCase cases[] = {
      {"character key",
       [](SoundRig& r) {
         r.machine().keyboard().Push({'a', 30});
       },
       msg::kAct,
       {kKeyPress, 'a', 0, 0}},
      {"Esc",
       [](SoundRig& r) {
         r.machine().keyboard().Push({27, 1});
       },
       msg::kActiveQ,
       {kKeyPress, 27, 0, 0}},
      {"F1",
       [](SoundRig& r) {
         // An extended key arrives as character 0 plus a scan code, and its value is 127 plus that
         // code: F1 has scan code 59, so 127 + 59 = 186.
         r.machine().keyboard().Push({0, pc::scan::kF1});
       },
       msg::kAct,
       {kKeyPress, 186, 0, 0}},
      {"Delete",
       [](SoundRig& r) {
         r.machine().keyboard().Push({0, pc::scan::kDelete});
       },
       msg::kActiveQ,
       {kKeyPress, 127 + 83, 0, 0}},
      {"left press", [](SoundRig& r) { r.Click(0, 50, 60); }, msg::kAct, {kMousePress, 0, 50, 60}},
      {"right press",
       [](SoundRig& r) { r.Click(1, 30, 40); },
       msg::kActiveQ,
       {kMousePress, 1, 30, 40}},
      {"MIDI interface note",
       [](SoundRig& r) {
         // The interface is polled only while this flag is set. The status 0x93 is a note-on on
         // the fourth channel; the event keeps just the note, 0x3C = 60.
         globalSettings.mpuActive = 1;
         r.Midi({0x93, 0x3C, 0x40});
       },
       msg::kActMidi,
       {kMidiNote, 60, 0, 0}},
      {"Sound Blaster note",
       [](SoundRig& r) {
         globalSettings.sbMidiMode = 1;
         r.Midi({0x90, 0x3E, 0x40});
       },
       msg::kActiveQ,
       {kMidiNote, 62, 0, 0}},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoundRig rig;
    c.arrange(rig);
    const Answer answer = rig.Input(c.message);
    // Only "ACTIVE?" reports the event in its answer. The other messages answer 0 even when they
    // took one, so the state has to be checked as well.
    EXPECT_EQ(answer, c.message == msg::kActiveQ ? 1 : 0);
    ExpectEvent(rig.state(), c.event);
  }
}

TEST_F(SoundFixture, KeysComeFirstThenRightThenLeftPressesThenMidi) {
  globalSettings.mpuActive = 1;
  globalSettings.inputSettleDelay = 0;
  // Input is queued in the reverse of the expected order, so taking events by arrival would fail
  // the test.
  Midi({0x90, 0x45, 0x40});
  Click(0, 10, 20);
  Click(1, 30, 40);
  machine().keyboard().Push({'q', 16});
  const Expected order[] = {
      {kKeyPress, 'q', 0, 0},
      {kMousePress, 1, 30, 40},
      {kMousePress, 0, 10, 20},
      {kMidiNote, 69, 10, 20},  // key and MIDI events leave the position alone
  };
  for (const Expected& e : order) {
    // kActMidi rather than kAct, which would leave the note of the last round unread.
    Input(msg::kActMidi);
    ExpectEvent(state(), e);
    // Without the reset after the last round, the closing "ACTIVE?" would answer 1 for the note
    // still held.
    Input(msg::kReset);
  }
  EXPECT_EQ(Input(msg::kActiveQ), 0);
}

TEST_F(SoundFixture, NoMidiPollWithoutAMidiDevice) {
  Midi({0x90, 0x3C, 0x40});
  EXPECT_EQ(Input(msg::kActiveQ), 0);
  // The first poll left the bytes waiting, so setting the flag is enough for the same note to be
  // found, with nothing delivered again.
  globalSettings.mpuActive = 1;
  EXPECT_EQ(Input(msg::kActiveQ), 1);
  EXPECT_EQ(state().value, 60);
}

TEST_F(SoundFixture, ActiveKeepsAHeldEventWhileActTakesANewerOne) {
  Click(0, 10, 20);
  EXPECT_EQ(Input(msg::kActiveQ), 1);
  Click(1, 30, 40);
  machine().keyboard().Push({'x', 45});
  EXPECT_EQ(Input(msg::kActiveQ), 1);
  ExpectEvent(state(), {kMousePress, 0, 10, 20});  // "ACTIVE?" does not look further
  Input(msg::kActMidi);
  ExpectEvent(state(), {kKeyPress, 'x', 10, 20});  // the key comes first among new events
  // The right press has waited in the mouse driver since before the key was taken; kAct now
  // replaces the held key with it.
  Input(msg::kAct);
  ExpectEvent(state(), {kMousePress, 1, 30, 40});
  Input(msg::kAct);  // nothing new: the held event ends the wait again
  ExpectEvent(state(), {kMousePress, 1, 30, 40});
  EXPECT_EQ(state().pending, 0);
  EXPECT_EQ(Input(msg::kReset), 0);
  EXPECT_EQ(state().pending, -1);
}

TEST(InputObject, ActLeavesMidiInTheInterface) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  // kAct goes on waiting past the MIDI note, so a scripted click 50 ms in has to end the wait.
  config.script_path = testing::WriteTempFile("click.script", "wait 50\nclick 5 6\nwait 100000\n");
  SoundRig rig(config);
  globalSettings.mpuActive = 1;
  rig.Midi({0x90, 0x3C, 0x40});
  rig.Input(msg::kAct);
  ExpectEvent(rig.state(), {kMousePress, 0, 5, 6});
  rig.Input(msg::kReset);
  rig.Input(msg::kActMidi);
  ExpectEvent(rig.state(), {kMidiNote, 60, 5, 6});
}

TEST(InputObject, EveryPollEndsWithTheSettlePause) {
  for (const int16_t delay_ms : {0, 20, 50}) {
    SCOPED_TRACE(delay_ms);
    SoundRig rig;
    globalSettings.inputSettleDelay = delay_ms;
    int64_t start_us = rig.NowUs();
    EXPECT_EQ(rig.Input(msg::kActiveQ), 0);
    int64_t took_us = rig.NowUs() - start_us;
    EXPECT_GE(took_us, delay_ms * 1000);
    // For a delay of 20 the poll must take at least 20000 and less than 30000 microseconds.
    EXPECT_LT(took_us, (delay_ms + 10) * 1000);  // the idle polls cost a millisecond each

    // The click is queued first so that kAct finds it on its first pass and the time measured is
    // one pause, not a wait for input.
    rig.Click(0, 1, 2);
    start_us = rig.NowUs();
    rig.Input(msg::kAct);
    took_us = rig.NowUs() - start_us;
    EXPECT_GE(took_us, delay_ms * 1000);
    EXPECT_LT(took_us, (delay_ms + 10) * 1000);
  }
}

TEST_F(SoundFixture, PollTickSoundsThreeHundredHertzOnEveryPassOfAct) {
  globalSettings.pollTick = 1;
  // With no settle pause, the 15 ms measured below can only come from the tick.
  globalSettings.inputSettleDelay = 0;
  machine().keyboard().Push({'k', 37});
  const int64_t start_us = NowUs();
  Input(msg::kAct);
  EXPECT_GE(NowUs() - start_us, 15000);  // 10 ms of tone, 5 ms of silence
  const std::vector<std::string> tick{"on 300.0", "off"};
  EXPECT_EQ(Traced("speaker"), tick);

  // A held event ends the next wait at once, but its pass still ticks; "ACTIVE?" never does.
  Input(msg::kActMidi);
  EXPECT_EQ(Traced("speaker").size(), 2 * tick.size());
  // Dropping the held key makes the following "ACTIVE?" really poll the sources, so its silence is
  // not just the shortcut for a held event.
  Input(msg::kReset);
  EXPECT_EQ(Input(msg::kActiveQ), 0);
  EXPECT_EQ(Traced("speaker").size(), 2 * tick.size());
}

TEST_F(SoundFixture, ButtonDownAsksForEitherButton) {
  EXPECT_EQ(Input(msg::kButtonDown), 0);
  for (const int button : {0, 1}) {
    // The button is held down across the query; the rig's Click would release it before the
    // question is asked.
    machine().mouse().HostButton(button, true);
    EXPECT_EQ(Input(msg::kButtonDown), 1) << button;
    machine().mouse().HostButton(button, false);
    EXPECT_EQ(Input(msg::kButtonDown), 0) << button;
  }
  EXPECT_EQ(state().pending, -1) << "the button state is no event";
}

}  // namespace
}  // namespace qlt
