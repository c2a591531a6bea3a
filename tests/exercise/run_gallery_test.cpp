// Pictures of exercise runs in progress (piano and guitar, every display kind: a melody with a
// wrong note shown and its replay half answered; an identity run's answer menu) and of the
// selectors, written to the build folder's gallery/ for people to look at.
#include <gtest/gtest.h>

#include <string>

#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/answer_menu.h"
#include "instruments/instrument_switch.h"
#include "options/checklist.h"
#include "options/option_set.h"
#include "options/scale_dialog.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "tests/exercise/run_script.h"
#include "tests/support/gallery.h"
#include "tests/toolkit/toolkit_screen.h"
#include "theory/formula_tables.h"

namespace qlt {
namespace {

using testing::JudgedLog;
using testing::MidiNote;
using testing::RunQltScripted;

// One display kind to photograph. The click that starts a run is kept with the option because
// START doesn't stand at the same place on every layout.
struct Screen {
  const char* word;  // the display option
  const char* tag;
  const char* start;  // START on this layout
};

// The two-colour row "C" has START at y 78, where the other four have it at 181, so a new row
// needs its own check of the position.
const Screen kScreens[] = {{"H", "kind0", "click 36 181\n"},
                           {"C", "kind1", "click 36 78\n"},
                           {"E", "kind2", "click 36 181\n"},
                           {"EM", "kind3", "click 36 181\n"},
                           {"B", "kind2_bw", "click 36 181\n"}};

// Set by the test and read in SwitchAtFirstAnswer, whose only parameter is the counters.
bool guitar = false;
// One mistake and nothing correct is the state just after the script's first, wrong answer, so the
// guitar replaces the piano there, before the replay is answered.
int16_t SwitchAtFirstAnswer(const RunCounts& counters) {
  if (guitar && counters.mistakes == 1 && counters.correct == 0) SwitchInstrument(0);
  return 0;
}

// Each picture takes two runs: the first finds out which melody the drill plays, the second
// repeats the same script and adds that melody's first note. This relies on both runs drawing the
// same melody.
TEST(RunGallery, AMelodyInProgressOnEveryDisplayAndInstrument) {
  for (const Screen& screen : kScreens) {
    for (bool onGuitar : {false, true}) {
      SCOPED_TRACE(std::string(screen.tag) + (onGuitar ? " guitar" : " piano"));
      const std::string start = std::string(screen.start) + testing::kCountdownAndDrill +
                                "heard +1\n" + testing::kNextDrill;
      // The first melody, kept after the wrong answer.
      std::array<int16_t, kMaxSequenceNotes> melody{};
      {
        // The inner block ends the log before switchAtFirst is made for the second run.
        JudgedLog log(1);
        RunQltScripted({"U", screen.word}, start);
        ASSERT_EQ(log.entries().size(), 1u);
        melody = log.entries()[0].drill;
      }
      // Set only after the ASSERT above, which leaves the test on failure, so a failed first run
      // can't leave it true.
      guitar = onGuitar;
      const testing::EndOfRunStepForRuns switchAtFirst(SwitchAtFirstAnswer);
      const std::string name =
          std::string("run_melody_") + (onGuitar ? "guitar_" : "piano_") + screen.tag;
      // Only melody[0] is played, so the replay is still waiting for its other notes when the
      // picture is taken.
      RunQltScripted({"U", screen.word}, start + MidiNote(melody[0]) + "wait 300\n", {},
                     [&](pc::Machine& machine) { testing::SnapGallery(machine.screen(), name); });
      guitar = false;
    }
  }
}

TEST(RunGallery, AnIdentityRunShowsItsAnswerMenuOverTheInstrument) {
  for (const Screen& screen : kScreens) {
    if (std::string(screen.word) == "C") continue;  // the menus of the two-colour layout differ
    SCOPED_TRACE(screen.tag);
    // The script stops once the drill has sounded and picks nothing, which keeps the menu open for
    // the picture.
    RunQltScripted(
        {"U", screen.word}, testing::ChooseKind(11) + screen.start + testing::kCountdownAndDrill,
        {}, [&](pc::Machine& machine) {
          testing::SnapGallery(machine.screen(), std::string("run_identity_") + screen.tag);
        });
  }
}

TEST(RunGallery, TheSelectors) {
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    SCOPED_TRACE(display.tag);
    testing::ToolkitScreen screen(display);
    gfx::SetFillSolid(screen.scheme()->deskColour);
    gfx::Bar(0, 0, screen.maxX(), screen.maxY());
    auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options});
    // One flag per semitone above the root: the ones at 0, 2, 3, 5, 7, 8 and 10 make the scale.
    // They are set before the dialog is created, as its create message carries no degrees.
    options->scaleDegrees = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0};  // natural minor
    auto* dialog = Send(ScaleDialogProc, msg::kCreate, "opt scales", 4, 4, screen.scheme(), nullptr)
                       .As<ScaleDialog>();
    Send(ScaleDialogProc, msg::kShow, dialog);
    const int16_t flags[] = {1, 0, 1, 1};
    const char* const inversions[] = {InversionLabels[0], InversionLabels[1], InversionLabels[2],
                                      InversionLabels[3], nullptr};
    auto* list = Send(ChecklistProc, msg::kCreate, "included inversions", dialog->x + dialog->w + 6,
                      4, inversions, flags, screen.scheme(), nullptr)
                     .As<Checklist>();
    Send(ChecklistProc, msg::kShow, list);
    std::vector<const char*> labels;
    for (const FormulaRow& row : SeventhTable.rows) labels.push_back(row.label);
    labels.push_back(nullptr);
    // One flag per row, all on; the closing null in labels is not a row, hence the minus one.
    const std::vector<int16_t> all(labels.size() - 1, 1);
    auto* menu = Send(AnswerMenuProc, msg::kCreate, "chord id", list->x, list->y + list->h + 6, 104,
                      screen.scheme(), all.data(), labels.data(), nullptr, nullptr)
                     .As<AnswerMenu>();
    Send(AnswerMenuProc, msg::kShow, menu);
    // Sent straight to the third item, so it is drawn as chosen without any click; the table must
    // have at least three rows.
    Send(ChoiceButtonProc, msg::kShowOn, menu->items[2]);
    screen.Snap(std::string("selectors_") + display.tag);
    Send(AnswerMenuProc, msg::kDestroy, menu);
    Send(ChecklistProc, msg::kDestroy, list);
    Send(ScaleDialogProc, msg::kDestroy, dialog);
    Send(OptionSetProc, msg::kDestroy, options);
  }
}

}  // namespace
}  // namespace qlt
