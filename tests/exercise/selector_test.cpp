// The selectors: the answer menu's columns and the row its items report, the scale dialog's
// presets lighting in pairs with the degree editor, OK, CANCEL and the played scale, and the
// checklist refusing an emptied selection unless it may be empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/answer_menu.h"
#include "options/checklist.h"
#include "options/option_set.h"
#include "options/scale_dialog.h"
#include "platform/program_exit.h"
#include "sound/mpu_port.h"
#include "tests/toolkit/toolkit_screen.h"
#include "theory/formula_tables.h"

namespace qlt {
namespace {

using testing::ToolkitScreen;

std::string ClickAt(const Object* o, int dx = 0, int dy = 0) {
  return "click " + std::to_string(o->x + o->w / 2 + dx) + " " +
         std::to_string(o->y + o->h / 2 + dy) + "\n";
}

std::vector<const char*> LabelsOf(const FormulaTable& table) {
  std::vector<const char*> labels;
  for (const FormulaRow& row : table.rows) labels.push_back(row.label);
  labels.push_back(nullptr);
  return labels;
}

int16_t lastRow = -1;
int16_t RememberRow(int16_t row) {
  lastRow = row;
  return 1;
}

TEST(AnswerMenu, FillsColumnsByTheNumberOfIncludedRows) {
  struct Case {
    const FormulaTable* table;
    int included;  // the first rows of the table
    int columns;
    int rows;
  };
  const Case cases[] = {{&IntervalTable, 12, 2, 6},
                        {&SeventhTable, 10, 2, 5},
                        {&TriadTable, 3, 1, 3},
                        {&TriadTable, 4, 2, 2},
                        {&ScaleTable, 14, 3, 6}};
  ToolkitScreen screen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table->name);
    const std::vector<const char*> labels = LabelsOf(*c.table);
    std::vector<int16_t> flags(c.table->rows.size(), 0);
    std::fill(flags.begin(), flags.begin() + c.included, 1);
    // An instrument of 104 pixels holds six items of the scale menu in a column.
    auto* menu = Send(AnswerMenuProc, msg::kCreate, "chord id", 20, 30, 104, screen.scheme(),
                      flags.data(), labels.data(), RememberRow, nullptr)
                     .As<AnswerMenu>();
    const int n = c.included;
    ASSERT_EQ(menu->count, n);
    const ChoiceButton* first = menu->items[0];
    int columns = 0;
    for (int i = 0; i < n; ++i) {
      const ChoiceButton* item = menu->items[static_cast<size_t>(i)];
      EXPECT_EQ(item->x, first->x + (i / c.rows) * first->w) << i;
      EXPECT_EQ(item->y, first->y + (i % c.rows) * (first->h - 1)) << i;
      columns = std::max(columns, i / c.rows + 1);
    }
    EXPECT_EQ(columns, c.columns);
    EXPECT_EQ(menu->w, c.columns * first->w + 8);
    EXPECT_EQ(menu->h, c.rows * (first->h - 1) + 8);
    Send(AnswerMenuProc, msg::kDestroy, menu);
  }
}

// More than twelve rows: as many to a column as the instrument's height holds inside the
// menu's border and gap, the gap being 1 on the two-colour screen.
TEST(AnswerMenu, ManyRowsFillTheInstrumentsHeightInsideBorderAndGap) {
  const std::vector<const char*> labels = LabelsOf(ScaleTable);
  const std::vector<int16_t> flags(ScaleTable.rows.size(), 1);
  constexpr int kInstrumentH = 66;
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    auto* menu = Send(AnswerMenuProc, msg::kCreate, "chord id", 20, 30, kInstrumentH,
                      screen.scheme(), flags.data(), labels.data(), RememberRow, nullptr)
                     .As<AnswerMenu>();
    const int gap = display.kind == 1 ? 1 : 2;
    EXPECT_EQ(menu->rowsPerColumn, (kInstrumentH - 2 * (2 + gap)) / menu->items[0]->h);
    EXPECT_LE(menu->h, kInstrumentH);
    Send(AnswerMenuProc, msg::kDestroy, menu);
  }
}

TEST(AnswerMenu, OffersOnlyIncludedRowsAndReportsTheRowPicked) {
  ToolkitScreen screen;
  const std::vector<const char*> labels = LabelsOf(TriadTable);
  const int16_t flags[] = {1, 0, 1, 0, 1};
  auto* menu = Send(AnswerMenuProc, msg::kCreate, "chord id", 20, 30, 104, screen.scheme(), flags,
                    labels.data(), RememberRow, nullptr)
                   .As<AnswerMenu>();
  ASSERT_EQ(menu->count, 3);
  EXPECT_EQ(menu->items[1]->label, TriadTable.rows[2].label);
  Send(AnswerMenuProc, msg::kShow, menu);
  const ChoiceButton* second = menu->items[1];
  screen.SetPointer(second->x + 5, second->y + 3);
  lastRow = -1;
  EXPECT_EQ(Send(AnswerMenuProc, msg::kAct, menu).value(), 2);
  EXPECT_EQ(lastRow, 2);
  EXPECT_EQ(AnswerMenuItemOfRow(menu, 4), menu->items[2]);
  EXPECT_EQ(AnswerMenuItemOfRow(menu, 1), nullptr);
  screen.SetPointer(menu->x + menu->w - 2, menu->y + menu->h - 3);  // the frame, no item
  EXPECT_EQ(Send(AnswerMenuProc, msg::kAct, menu).value(), -1);
  EXPECT_EQ(Send(AnswerMenuProc, msg::kDestroy, menu).value(), 1);
}

// A screen with the option set "config" and the colour scheme registered, as the option items
// find them.
struct OptionsScreen {
  // Without a script of its own the screen's script is a comment: the first wait for input ends
  // the test machine's program (ProgramExit) instead of waiting for ever.
  explicit OptionsScreen(const std::string& script = "# no input\n") : screen({}, script) {
    SetHandle("color map", Handle{ColorSchemeProc, screen.scheme()});
    options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options});
    options->scaleDegrees = {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1};  // major
    options->rootNote = 60;
    options->duration = 10;
  }
  ~OptionsScreen() { Send(OptionSetProc, msg::kDestroy, options); }
  ToolkitScreen screen;
  OptionSet* options = nullptr;
};

// The dialog as PickScale lays it out at (40, 40): positions for a script.
struct DialogLayout {
  std::array<std::string, kScalePresetCount> preset;
  std::array<std::string, 12> degree;
  std::string play, ok, cancel, outside;
};

DialogLayout LayOut() {
  OptionsScreen probe;
  probe.screen.SetPointer(40, 40);
  auto* dialog =
      Send(ScaleDialogProc, msg::kCreate, "opt scales", 40, 40, probe.screen.scheme(), nullptr)
          .As<ScaleDialog>();
  DialogLayout layout;
  for (int i = 0; i < kScalePresetCount; ++i) {
    layout.preset[static_cast<size_t>(i)] = ClickAt(dialog->presets->items[static_cast<size_t>(i)]);
  }
  for (int d = 0; d < 12; ++d) {
    layout.degree[static_cast<size_t>(d)] = ClickAt(dialog->editor->items[static_cast<size_t>(d)]);
  }
  layout.play = ClickAt(dialog->play);
  layout.ok = ClickAt(dialog->pair->okButton);
  layout.cancel = ClickAt(dialog->pair->cancelButton);
  layout.outside = "click 600 330\n";
  Send(ScaleDialogProc, msg::kDestroy, dialog);
  return layout;
}

// Runs PickScale with the script from the dialog's corner.
void PickWith(OptionsScreen& s) {
  s.screen.SetPointer(40, 40);
  try {
    PickScale();
  } catch (const pc::ProgramExit&) {
    ADD_FAILURE() << "the script ended before the dialog closed";
  }
}

TEST(ScaleDialog, APresetAndOkSetExactlyItsDegrees) {
  const DialogLayout at = LayOut();
  OptionsScreen s(at.preset[4] + at.ok);  // pentatonic
  PickWith(s);
  const std::array<int16_t, 12> pentatonic = {1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 0};
  EXPECT_EQ(s.options->scaleDegrees, pentatonic);
}

TEST(ScaleDialog, CancelKeepsTheScaleWhateverWasChanged) {
  const DialogLayout at = LayOut();
  OptionsScreen s(at.preset[6] + at.degree[3] + at.cancel);
  const auto before = s.options->scaleDegrees;
  PickWith(s);
  EXPECT_EQ(s.options->scaleDegrees, before);
}

TEST(ScaleDialog, PresetsLightInPairsAndADegreeToggledUnlightsThem) {
  OptionsScreen s;
  s.options->scaleDegrees = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0};  // natural minor
  auto* dialog =
      Send(ScaleDialogProc, msg::kCreate, "opt scales", 40, 40, s.screen.scheme(), nullptr)
          .As<ScaleDialog>();
  Send(ScaleDialogProc, msg::kShow, dialog);
  const auto lit = [&] {
    std::vector<int> rows;
    for (int i = 0; i < kScalePresetCount; ++i) {
      if (dialog->presets->items[static_cast<size_t>(i)]->state == 1) rows.push_back(i);
    }
    return rows;
  };
  EXPECT_EQ(lit(), (std::vector<int>{1, 12}));

  // " b3  " off: no preset holds these degrees.
  const ToggleButton* b3 = dialog->editor->items[3];
  ASSERT_STREQ(b3->label.c_str(), " b3  ");
  s.screen.SetPointer(b3->x + 3, b3->y + 3);
  // One round of the dialog's loop: the press is handled, then the script (empty) ends.
  EXPECT_THROW(Send(ScaleDialogProc, msg::kAct, dialog), pc::ProgramExit);
  EXPECT_EQ(dialog->working[3], 0);
  EXPECT_TRUE(lit().empty());

  // "major" lights "ionian mode" with it, and the editor follows.
  const CheckBox* major = dialog->presets->items[0];
  s.screen.SetPointer(major->x + 3, major->y + 3);
  EXPECT_THROW(Send(ScaleDialogProc, msg::kAct, dialog), pc::ProgramExit);
  EXPECT_EQ(lit(), (std::vector<int>{0, 7}));
  for (int d = 0; d < 12; ++d) {
    EXPECT_EQ(dialog->editor->items[static_cast<size_t>(d)]->state,
              ScalePresets[0].degrees[static_cast<size_t>(d)])
        << d;
  }
  EXPECT_EQ(s.options->scaleDegrees[3], 1);  // nothing written before OK
  Send(ScaleDialogProc, msg::kDestroy, dialog);
}

TEST(ScaleDialog, PlaysTheScaleUpFromTheTonicClosedWithTheOctave) {
  const DialogLayout at = LayOut();
  OptionsScreen s(at.preset[4] + at.play + "wait 2000\n" + at.ok);
  ASSERT_EQ(MpuCommand(0x3F), 0xFE);  // UART mode: the notes go to the MIDI interface
  globalSettings.mpuActive = 1;
  PickWith(s);
  std::vector<int> notes;
  for (const std::string& line : s.screen.machine().trace().lines()) {
    if (line.find(" mpu ") == std::string::npos) continue;
    notes.push_back(std::stoi(line.substr(line.rfind(' ') + 1), nullptr, 16));
  }
  // Note-on, note, velocity ... note-off: take the byte after each 0x90.
  std::vector<int> started;
  for (size_t i = 0; i + 1 < notes.size(); ++i) {
    if (notes[i] == 0x90 && i + 2 < notes.size() && notes[i + 2] != 0)
      started.push_back(notes[i + 1]);
  }
  EXPECT_EQ(started, (std::vector<int>{60, 62, 64, 67, 69, 72}));
}

TEST(Checklist, RefusesAnEmptiedSelectionUnlessItMayBeEmpty) {
  const char* const labels[] = {" one   ", " two   ", " three ", nullptr};
  for (int16_t required : {1, 0}) {
    SCOPED_TRACE(required);
    std::string script;
    {
      ToolkitScreen probe;
      const int16_t flags[] = {1, 0, 1};
      auto* list = Send(ChecklistProc, msg::kCreate, "included triads", 50, 40, labels, flags,
                        probe.scheme(), nullptr)
                       .As<Checklist>();
      script = ClickAt(list->items[2]) + ClickAt(list->pair->okButton) + "click 600 330\n";
      Send(ChecklistProc, msg::kDestroy, list);
    }
    ToolkitScreen screen({}, script);
    int16_t flags[] = {1, 0, 1};
    auto* list = Send(ChecklistProc, msg::kCreate, "included triads", 50, 40, labels, flags,
                      screen.scheme(), nullptr)
                     .As<Checklist>();
    Send(ChecklistProc, msg::kAtLeastOne, list, required);
    Send(ChecklistProc, msg::kShow, list);
    // Item 0 is switched off by hand, item 2 by the script: nothing is left.
    screen.SetPointer(list->items[0]->x + 3, list->items[0]->y + 3);
    int16_t answer = 0;
    try {
      answer = Send(ChecklistProc, msg::kAct, list, flags).word();
    } catch (const pc::ProgramExit&) {
      ADD_FAILURE() << "the checklist did not close";
    }
    EXPECT_EQ(answer, 1);
    if (required == 1) {
      EXPECT_EQ(flags[0], 1);
      EXPECT_EQ(flags[2], 1);
    } else {
      EXPECT_EQ(flags[0], 0);
      EXPECT_EQ(flags[2], 0);
    }
    Send(ChecklistProc, msg::kDestroy, list);
  }
}

// The selectors' parts stand 2 pixels apart, and 1 pixel apart on the two-colour screen (its
// largest y is 199), where the scale dialog only just fits.
TEST(Selectors, StandOnePixelApartOnTheTwoColourScreen) {
  const char* const labels[] = {" one              ", " two              ", nullptr};
  const int16_t flags[] = {1, 0};
  for (const testing::DisplayCase& display : testing::AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    SetHandle("config", Handle{OptionSetProc, options});
    const int gap = display.kind == 1 ? 1 : 2;
    auto* list = Send(ChecklistProc, msg::kCreate, "included triads", 20, 20, labels, flags,
                      screen.scheme(), nullptr)
                     .As<Checklist>();
    EXPECT_EQ(list->items[0]->x, list->x + 1 + gap);
    EXPECT_EQ(list->items[0]->y, list->y + 1 + gap);
    const CheckBox* last = list->items[1];
    EXPECT_EQ(list->pair->y, last->y + last->h + gap);
    EXPECT_EQ(list->h, 2 * (last->h - 1) + list->pair->h + 2 + 3 * gap + 1);
    Send(ChecklistProc, msg::kDestroy, list);

    auto* dialog = Send(ScaleDialogProc, msg::kCreate, "opt scales", 4, 4, screen.scheme(), nullptr)
                       .As<ScaleDialog>();
    EXPECT_EQ(dialog->presets->x, dialog->x + 2 + gap);
    EXPECT_EQ(dialog->presets->items[0]->x, dialog->presets->x + 1 + gap);
    EXPECT_EQ(dialog->editor->x, dialog->presets->x + dialog->presets->w + gap);
    EXPECT_EQ(dialog->pair->y, dialog->presets->y + dialog->presets->h + gap);
    EXPECT_LT(dialog->y + dialog->h, screen.maxY()) << "on the screen";
    Send(ScaleDialogProc, msg::kDestroy, dialog);
    Send(OptionSetProc, msg::kDestroy, options);
  }
}

}  // namespace
}  // namespace qlt
