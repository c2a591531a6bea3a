// The options menus: the instrument switch (and nothing redrawn when the choice is the shown
// instrument), the Interface questions' effect on the option set and on the sound hardware,
// the exercise set up again when the Options menu closes, the Interface menu's place on the
// two-colour layout, and the whole path from the menu bar to the guitar in a program run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/background_panel.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "instruments/instrument_panel.h"
#include "options/editor_entries.h"
#include "options/instrument_choice.h"
#include "options/option_questions.h"
#include "options/options_menus.h"
#include "options/range_editor.h"
#include "options/value_editor.h"
#include "sound/notes.h"
#include "sound/sound_select.h"
#include "tests/options/editors_screen.h"
#include "tests/support/qlt_run.h"
#include "toolkit/list_menu.h"
#include "toolkit/ok_cancel_bar.h"
#include "toolkit/text_button.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::ClickAt;
using testing::ClickOn;
using testing::DisplayCase;
using testing::EditorScreen;

struct Spot {
  int x = 0;
  int y = 0;
};

// The main screen's instrument and the background that clears its area, as at start.
struct InstrumentScreen {
  explicit InstrumentScreen(EditorScreen& s, int16_t kind) {
    s.options().instrument = kind;
    instrument = Send(InstrumentPanelProc, msg::kCreate, "instrument", kind).instance();
    SetHandle("instrument", Handle{InstrumentPanelProc, instrument});
    background = Send(BackgroundPanelProc, msg::kCreate, "background", 0, 0, s.screen().maxX(),
                      s.screen().maxY(), nullptr, 0, 0, 5, 200, s.screen().maxX() - 10, 140,
                      s.scheme(), nullptr)
                     .instance();
    SetHandle("background", Handle{BackgroundPanelProc, background});
    Send(InstrumentPanelProc, msg::kShow, instrument);
  }
  ~InstrumentScreen() {
    SetHandle("instrument", Handle{});
    SetHandle("background", Handle{});
    Send(InstrumentPanelProc, msg::kDestroy, instrument);
    Send(BackgroundPanelProc, msg::kDestroy, background);
  }
  int16_t kind() const { return static_cast<const InstrumentPanel*>(instrument)->kind; }
  Object* instrument = nullptr;
  Object* background = nullptr;
};

TEST(InstrumentChoiceTest, TheShownInstrumentRedrawsNothingAndTheOtherSwitchesAtOnce) {
  for (const int16_t shown : {kPiano, kGuitar}) {
    SCOPED_TRACE(shown == kPiano ? "piano shown" : "guitar shown");
    EditorScreen s;
    InstrumentScreen main(s, shown);
    const std::vector<uint8_t> before = s.screen().Pixels();
    ChooseInstrument(shown);
    EXPECT_EQ(s.screen().Pixels(), before) << "nothing redrawn";
    EXPECT_EQ(main.kind(), shown);
    const int16_t other = shown == kPiano ? kGuitar : kPiano;
    ChooseInstrument(other);
    EXPECT_EQ(main.kind(), other);
    EXPECT_EQ(s.options().instrument, other);
    EXPECT_NE(s.screen().Pixels(), before);
  }
}

// The middle of item `index` of a list with these labels opened at (x, y), measured on a
// screen of the display kind.
Spot ItemMiddle(const char* const* labels, const ActionProc* actions, int x, int y, int index,
                DisplayCase display = {}) {
  EditorScreen probe(display);
  auto* list = Send(ListMenuProc, msg::kCreate, "probe", x, y, probe.scheme(), labels, actions)
                   .As<ListMenu>();
  const Object* item = list->items[static_cast<size_t>(index)];
  const Spot middle{item->x + item->w / 2, item->y + item->h / 2};
  Send(ListMenuProc, msg::kDestroy, list);
  return middle;
}

TEST(InstrumentChoiceTest, TheInstrumentMenuClosesAfterTheChoice) {
  const Spot guitar = ItemMiddle(kInstrumentMenuLabels, kInstrumentMenuActions, 200, 120, 0);
  EditorScreen s(DisplayCase{}, ClickAt(guitar.x, guitar.y));
  InstrumentScreen main(s, kPiano);
  s.screen().SetPointer(200, 120);
  EXPECT_EQ(InstrumentMenu(), 1);
  EXPECT_EQ(main.kind(), kGuitar);
}

// The middle of YES or NO of a question opened at (x, y).
Spot AnswerSpot(const char* const* lines, int x, int y, bool yes) {
  EditorScreen probe;
  auto* panel =
      Send(YesNoPanelProc, msg::kCreate, "warning", x, y, lines, 1, probe.scheme(), nullptr)
          .As<YesNoPanel>();
  const auto* pair = static_cast<const OkCancelBar*>(panel->pair);
  const Object* button = yes ? static_cast<Object*>(pair->okButton) : pair->cancelButton;
  const Spot middle{button->x + button->w / 2, button->y + button->h / 2};
  Send(YesNoPanelProc, msg::kDestroy, panel);
  return middle;
}

// The fm device's events in the trace, without the time.
std::vector<std::string> FmTraced(pc::Machine& machine) {
  std::vector<std::string> events;
  for (const std::string& line : machine.trace().lines()) {
    const size_t at = line.find(" fm ");
    if (at != std::string::npos) events.push_back(line.substr(at + 4));
  }
  return events;
}

TEST(InterfaceQuestionsTest, TheAnswersSetTheFlagsAndTheSpeakerQuestionReselectsEitherWay) {
  struct Case {
    bool yes;
    int16_t flag;
  };
  for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.yes ? "YES" : "NO");
    {
      const Spot at = AnswerSpot(kShowFirstNoteQuestion, 300, 100, c.yes);
      EditorScreen s(DisplayCase{}, ClickAt(at.x, at.y));
      s.options().showFirstNote = static_cast<int16_t>(1 - c.flag);
      s.screen().SetPointer(300, 100);
      EXPECT_EQ(AskShowFirstNote(), 1);
      EXPECT_EQ(s.options().showFirstNote, c.flag);
    }
    {
      const Spot at = AnswerSpot(kUseInternalSpeakerQuestion, 300, 100, c.yes);
      EditorScreen s(DisplayCase{}, ClickAt(at.x, at.y));
      // The Sound Blaster's FM chip chosen, and a note sounding on it when the question opens.
      s.options().useInternalSpeaker = 0;
      globalSettings.mpuMode = 0;
      SelectSoundHardware();
      ASSERT_EQ(globalSettings.sbActive, 1);
      NoteOn(60, 0);
      s.options().useInternalSpeaker = static_cast<int16_t>(1 - c.flag);
      s.machine().trace().Clear();
      s.screen().SetPointer(300, 100);
      EXPECT_EQ(AskUseInternalSpeaker(), 1);
      EXPECT_EQ(s.options().useInternalSpeaker, c.flag);
      const std::vector<std::string> fm = FmTraced(s.machine());
      ASSERT_FALSE(fm.empty());
      EXPECT_EQ(fm.front(), "off 0") << "the note is silenced before the question";
      // The hardware is chosen again with the answer: the speaker alone, or the FM chip again.
      EXPECT_EQ(globalSettings.sbActive, c.yes ? 0 : 1);
      EXPECT_EQ(globalSettings.mpuActive, 0);
      EXPECT_EQ(globalSettings.fmCardActive, 0);
    }
  }
}

int menuSetups = 0;
void CountSetup() { ++menuSetups; }

TEST(OptionsMenuTest, ClosingTheMenuSetsTheExerciseUpAgainEvenWithoutAChange) {
  EditorScreen s(DisplayCase{}, ClickAt(600, 300));
  s.options().exerciseSetup = CountSetup;
  menuSetups = 0;
  const std::vector<uint8_t> before = s.screen().Pixels();
  EXPECT_EQ(OptionsMenu(109, 46, kOptionsMenuActions), 1);
  EXPECT_EQ(menuSetups, 1);
  EXPECT_EQ(s.screen().Pixels(), before) << "the screen under the menu is back";
}

// The Melody Length entry through the menu: the editor opens at the click on the entry, OK
// stores the new length, the menu stays open until a click misses it, and then the exercise is
// set up again once.
TEST(OptionsMenuTest, AnEntryEditsItsFieldAndTheMenuStaysOpen) {
  const Spot entry = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 3);
  Object right, ok;
  {
    EditorScreen probe;
    auto* e = Send(ValueEditorProc, msg::kCreate, "length", entry.x, entry.y, 3, 2, 16,
                   probe.scheme(), nullptr)
                  .As<ValueEditor>();
    right = *e->rightArrow;
    ok = *e->bar->okButton;
    Send(ValueEditorProc, msg::kDestroy, e);
  }
  EditorScreen s(DisplayCase{}, ClickAt(entry.x, entry.y) + ClickOn(&right) + ClickOn(&right) +
                                    ClickOn(&ok) + ClickAt(600, 300));
  s.options().melodyLength = 3;
  s.options().exerciseSetup = CountSetup;
  menuSetups = 0;
  EXPECT_EQ(OptionsMenu(109, 46, kOptionsMenuActions), 1);
  EXPECT_EQ(s.options().melodyLength, 5);
  EXPECT_EQ(menuSetups, 1);
}

// The click that closes a sub-menu or an editor is not lost: the Options menu sees it next.
// One click outside closes the whole cascade; a click on another Options entry beside the open
// Interface menu runs that entry at once.
TEST(OptionsMenuTest, TheClickThatClosesASubMenuReachesTheOptionsMenu) {
  const Spot interface = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 0);
  const Spot length = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 3);
  // Left of the Interface menu, which opens at the click on its entry.
  const Spot besideInterface{120, length.y};
  ASSERT_LT(besideInterface.x, interface.x);
  Object right, ok;
  {
    EditorScreen probe;
    auto* e = Send(ValueEditorProc, msg::kCreate, "length", besideInterface.x, besideInterface.y, 3,
                   2, 16, probe.scheme(), nullptr)
                  .As<ValueEditor>();
    right = *e->rightArrow;
    ok = *e->bar->okButton;
    Send(ValueEditorProc, msg::kDestroy, e);
  }
  struct Case {
    const char* name;
    std::string script;
    int16_t length;
  };
  const Case cases[] = {
      {"one click outside closes both menus", ClickAt(interface.x, interface.y) + ClickAt(600, 300),
       3},
      {"a click on Melody Length beside the Interface menu opens its editor",
       ClickAt(interface.x, interface.y) + ClickAt(besideInterface.x, besideInterface.y) +
           ClickOn(&right) + ClickOn(&ok) + ClickAt(600, 300),
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorScreen s(DisplayCase{}, c.script);
    s.options().melodyLength = 3;
    s.options().exerciseSetup = CountSetup;
    menuSetups = 0;
    const std::vector<uint8_t> before = s.screen().Pixels();
    int16_t answer = 0;
    EXPECT_NO_THROW(answer = OptionsMenu(109, 46, kOptionsMenuActions))
        << "still open when the script ran out";
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(s.options().melodyLength, c.length);
    EXPECT_EQ(menuSetups, 1);
    EXPECT_EQ(s.screen().Pixels(), before);
  }
}

// A key closes the Instrument menu and is dropped: it is no click on the Interface menu's
// Instrument entry (where the last click was), so the Instrument menu does not open again, and
// the next click at the Guitar's place lands on the Interface menu (Exercise Length).
TEST(OptionsMenuTest, AKeyThatClosesASubMenuRunsNothingBelowIt) {
  const Spot interface = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 0);
  const Spot instrument =
      ItemMiddle(kInterfaceMenuLabels, kInterfaceMenuActions, interface.x, interface.y, 0);
  const Spot guitar =
      ItemMiddle(kInstrumentMenuLabels, kInstrumentMenuActions, instrument.x, instrument.y, 0);
  EditorScreen s(DisplayCase{}, ClickAt(interface.x, interface.y) +
                                    ClickAt(instrument.x, instrument.y) +
                                    "wait 200\nkey a\nwait 200\n" + ClickAt(guitar.x, guitar.y) +
                                    ClickAt(600, 300));
  InstrumentScreen main(s, kPiano);
  int16_t answer = 0;
  EXPECT_NO_THROW(answer = OptionsMenu(109, 46, kOptionsMenuActions));
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(main.kind(), kPiano);
}

TEST(OptionsMenuTest, TheInterfaceMenuTopIsTheMenuBarsBottomOnTheTwoColourLayout) {
  for (const DisplayCase& display : {DisplayCase{1}, DisplayCase{2}}) {
    SCOPED_TRACE(display.kind);
    // A click at y 120 on its first item only when the menu opens there; on the two-colour
    // layout it opens at y 46 and the same click misses it.
    const int click_y = display.kind == kTwoColour ? 46 : 120;
    const Spot first =
        ItemMiddle(kInterfaceMenuLabels, kInterfaceMenuActions, 150, click_y, 3, display);
    const Spot yes = AnswerSpot(kShowFirstNoteQuestion, first.x, first.y, true);
    EditorScreen s(display, ClickAt(first.x, first.y) + ClickAt(yes.x, yes.y) + ClickAt(630, 10));
    Object bar;
    bar.x = 1;
    bar.y = 24;
    bar.w = 636;
    bar.h = 22;
    SetHandle("main menu", Handle{nullptr, &bar});
    s.options().showFirstNote = 0;
    s.screen().SetPointer(150, 120);
    EXPECT_EQ(InterfaceMenu(), 1);
    EXPECT_EQ(s.options().showFirstNote, 1) << "the click reached Show First Note";
    SetHandle("main menu", Handle{});
  }
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

// The screen below the exercise panel after a run that chose an instrument through the menu
// bar's Options, Interface and Instrument menus (choice -1: no menu opened at all).
std::vector<uint8_t> InstrumentAreaAfter(int choice) {
  std::string script = "wait 1\n";
  if (choice >= 0) {
    const Spot options = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 0);
    const Spot interface =
        ItemMiddle(kInterfaceMenuLabels, kInterfaceMenuActions, options.x, options.y, 0);
    const Spot instrument =
        ItemMiddle(kInstrumentMenuLabels, kInstrumentMenuActions, interface.x, interface.y, choice);
    script += ClickAt(160, 34) + ClickAt(options.x, options.y) + ClickAt(interface.x, interface.y) +
              ClickAt(instrument.x, instrument.y) + ClickAt(630, 340) + ClickAt(630, 340) +
              "wait 1\n";
  }
  std::vector<uint8_t> area;
  const auto result = testing::RunQltScripted({"U"}, script, {}, [&](pc::Machine& machine) {
    const std::vector<uint8_t>& pixels = machine.screen().pixels();
    area.assign(pixels.begin() + 230 * 640, pixels.end());
  });
  EXPECT_EQ(result.status, 3);
  return area;
}

TEST(OptionsMenuTest, TheGuitarChosenInTheProgramReplacesThePianoAtOnce) {
  const std::vector<uint8_t> untouched = InstrumentAreaAfter(-1);
  EXPECT_EQ(InstrumentAreaAfter(1), untouched) << "the piano again: nothing changes";
  EXPECT_NE(InstrumentAreaAfter(0), untouched) << "the guitar";
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

// Use Internal Speaker answered YES in a program run: the sound hardware is chosen again, and
// the range editor's next step sounds on the PC speaker instead of the MIDI interface.
TEST(OptionsMenuTest, TheInternalSpeakerIsUsedAtOnceAfterYes) {
  const Spot interface = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 0);
  const Spot speaker =
      ItemMiddle(kInterfaceMenuLabels, kInterfaceMenuActions, interface.x, interface.y, 6);
  const Spot yes = AnswerSpot(kUseInternalSpeakerQuestion, speaker.x, speaker.y, true);
  const Spot range = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 1);
  Object lowUp, ok;
  {
    EditorScreen probe;
    auto* e =
        Send(RangeEditorProc, msg::kCreate, "range", range.x, range.y, probe.scheme(), nullptr)
            .As<RangeEditor>();
    lowUp = *e->low->upArrow;
    ok = *e->bar->okButton;
    Send(RangeEditorProc, msg::kDestroy, e);
  }
  // The range editor: one step of the low note (which drags the root along), then OK.
  const std::string openRange =
      ClickAt(160, 34) + ClickAt(range.x, range.y) + ClickOn(&lowUp) + ClickOn(&ok);
  const std::string script = "wait 1\n" + openRange + ClickAt(630, 340) + ClickAt(630, 340) +
                             ClickAt(160, 34) + ClickAt(interface.x, interface.y) +
                             ClickAt(speaker.x, speaker.y) + ClickAt(yes.x, yes.y) +
                             ClickAt(630, 340) + ClickAt(630, 340) + openRange;
  const auto result = testing::RunQltScripted({"U"}, script);
  EXPECT_EQ(result.status, 3);
  // The step before the question sounds on the interface, the one after it on the speaker.
  std::vector<std::string> devices;
  for (const std::string& line : result.trace) {
    if (line.find(" mpu 90") != std::string::npos) devices.push_back("mpu");
    if (line.find(" speaker on") != std::string::npos) devices.push_back("speaker");
  }
  EXPECT_EQ(devices, (std::vector<std::string>{"mpu", "mpu", "mpu", "mpu", "speaker", "speaker"}))
      << "two notes on and off on the interface, then two notes on the speaker";
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

// The Melody exercise's " Range " item in the context options panel opens the range editor:
// one step of the low note from C4 drags the root along (both sounded), and nothing else.
TEST(OptionsMenuTest, TheContextOptionsRangeItemOpensTheRangeEditor) {
  // The panel at (458, 76), 171 x 75, four items 16 high one pixel apart: " Range " is second.
  const Spot item{458 + 85, 76 + 1 + 2 + 17 + 8};
  Object lowUp, ok;
  {
    EditorScreen probe;
    auto* e = Send(RangeEditorProc, msg::kCreate, "range", item.x, item.y, probe.scheme(), nullptr)
                  .As<RangeEditor>();
    lowUp = *e->low->upArrow;
    ok = *e->bar->okButton;
    Send(RangeEditorProc, msg::kDestroy, e);
  }
  const auto result = testing::RunQltScripted(
      {"U"}, "wait 1\n" + ClickAt(item.x, item.y) + ClickOn(&lowUp) + ClickOn(&ok) + "wait 1\n");
  EXPECT_EQ(result.status, 3);
  std::vector<int> sounded;
  for (size_t i = 0; i + 2 < result.trace.size(); ++i) {
    const std::string& line = result.trace[i];
    if (line.find(" mpu 90") == std::string::npos) continue;
    const std::string& velocity = result.trace[i + 2];
    if (velocity.substr(velocity.size() - 2) == "00") continue;
    sounded.push_back(
        std::stoi(result.trace[i + 1].substr(result.trace[i + 1].size() - 2), nullptr, 16));
  }
  EXPECT_EQ(sounded, (std::vector<int>{61, 61}));
}

}  // namespace
}  // namespace qlt

namespace qlt {
namespace {

// The value editor of an Options menu entry opened by a click at `at`: two steps up (each
// waiting out the channel preview's note), then OK, then a click away that closes the menu.
std::string TwoUpAndOk(const Spot& at, int16_t value, const ValueLimits& limits) {
  EditorScreen probe;
  auto* e = Send(ValueEditorProc, msg::kCreate, "probe", at.x, at.y, value, limits.minimum,
                 limits.maximum, probe.scheme(), nullptr)
                .As<ValueEditor>();
  const std::string clicks = ClickAt(160, 34) + ClickAt(at.x, at.y) + ClickOn(e->rightArrow) +
                             "wait 400\n" + ClickOn(e->rightArrow) + "wait 400\n" +
                             ClickOn(e->bar->okButton) + ClickAt(630, 340);
  Send(ValueEditorProc, msg::kDestroy, e);
  return clicks;
}

// A change takes effect at once: after the MIDI channel goes to 3 and the melody length to 5
// through the menus, the first drill is five notes on channel 3.
TEST(OptionsMenuTest, TheNextDrillUsesTheChangedOptions) {
  const Spot channel = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 6);
  const Spot length = ItemMiddle(kOptionsMenuLabels, kOptionsMenuActions, 109, 46, 3);
  const std::string script = "wait 1\n" + TwoUpAndOk(channel, 1, kMidiChannelLimits) +
                             TwoUpAndOk(length, 3, kMelodyLengthLimits) + "click 36 181\n" +
                             "wait 9000\n";
  const auto result = testing::RunQltScripted({"U"}, script);
  EXPECT_EQ(result.status, 3);
  // The note-ons (three bytes: status, note, velocity above 0) after START, by channel.
  size_t start = 0;
  for (size_t i = 0; i < result.trace.size(); ++i) {
    if (result.trace[i].find(" input click 36 181") != std::string::npos) start = i;
  }
  ASSERT_GT(start, 0u);
  std::vector<std::string> statuses;
  for (size_t i = start; i + 2 < result.trace.size(); ++i) {
    const std::string& line = result.trace[i];
    const size_t at = line.find(" mpu 9");
    if (at == std::string::npos) continue;
    if (result.trace[i + 2].substr(result.trace[i + 2].size() - 2) == "00") continue;
    statuses.push_back(line.substr(at + 5));
    i += 2;
  }
  EXPECT_EQ(statuses, std::vector<std::string>(5, "92"));
}

}  // namespace
}  // namespace qlt
