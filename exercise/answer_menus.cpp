// The identity exercises' answer menus and their judges.
#include "exercise/answer_menus.h"

#include <array>
#include <memory>

#include "core/handles.h"
#include "core/note_sequence.h"
#include "core/option_set_record.h"
#include "exercise/note_sequence_proc.h"
#include "instruments/answer_mark.h"
#include "theory/chord_notes.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"

namespace qlt {
namespace {

// The screen under the open menu (the menu itself is the handle "chord id").
std::unique_ptr<SavedScreen> under;

using LabelList = std::array<const char*, AnswerMenu::kMaxRows + 1>;

// The family's row labels as a list ended by a null entry.
const LabelList& LabelsOf(Family family) {
  // The lists start out all null and are filled on the first request for a family, so a null first
  // entry means not yet filled. Each list is one entry longer than the row limit, so even 24
  // labels leave entry 24 null as the end mark. Being static, a list outlives the menus that keep
  // a reference to it.
  static std::array<LabelList, kFamilyCount> lists{};
  LabelList& list = lists[static_cast<size_t>(family)];
  if (list[0] == nullptr) {
    const FormulaTable& table = *InfoOf(family).table;
    for (size_t row = 0; row < table.rows.size() && row < AnswerMenu::kMaxRows; ++row) {
      list[row] = table.rows[row].label;
    }
  }
  return list;
}

// Indexed by the numeric value of Family, so the order here must follow that enum.
constexpr ChoiceActionProc kJudges[kFamilyCount] = {
    JudgeIntervalAnswer, JudgeTriadAnswer,      JudgeSeventhAnswer, JudgeNinthAnswer,
    JudgeEleventhAnswer, JudgeThirteenthAnswer, JudgeScaleAnswer};

// The colour scheme is needed only while the menu is created and is destroyed straight after. The
// flags and labels are different: the menu refers to them, so they must stay in place as long as
// it lives.
AnswerMenu* MakeMenu(Family family, int x, int y, int maxHeight, const OptionSet& options) {
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "options color map").As<ColorScheme>();
  auto* menu = Send(AnswerMenuProc, msg::kCreate, "chord id", x, y, maxHeight, scheme,
                    IncludedFlags(options, family).data(), LabelsOf(family).data(),
                    kJudges[static_cast<size_t>(family)], nullptr)
                   .As<AnswerMenu>();
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  return menu;
}

// Answers 1 even when the options or the instrument are absent and no menu is made, so the answer
// does not tell whether one is open.
int16_t CreateAnswerMenu(Family family) {
  const OptionSet* options = CurrentOptions();
  const Handle instrument = GetHandle("instrument");
  if (options == nullptr || !instrument) return 1;
  // One handle and one saved screen serve all families, so an open menu must go first, or its
  // instance and the picture under it would be lost.
  DestroyAnswerMenu();
  const Object* inst = instrument.instance;
  // Made once to learn its size, then again centred over the instrument.
  AnswerMenu* probe = MakeMenu(family, 0, 0, inst->h, *options);
  // The size is copied out because the next message frees the probe.
  const int w = probe->w;
  const int h = probe->h;
  Send(AnswerMenuProc, msg::kDestroy, probe);
  // Half the spare room goes on each side: an instrument at x 100, 400 wide, with a menu 120 wide
  // puts the menu at 100 + 280 / 2 = 240.
  AnswerMenu* menu =
      MakeMenu(family, inst->x + (inst->w - w) / 2, inst->y + (inst->h - h) / 2, inst->h, *options);
  // The screen must be saved before the menu is shown, or the picture put back later would contain
  // the menu itself.
  under.reset(SaveUnder(menu->x, menu->y, menu->w, menu->h));
  SetHandle("chord id", Handle{AnswerMenuProc, menu});
  Send(AnswerMenuProc, msg::kShow, menu);
  return 1;
}

NoteSequence* Sequence(const char* name) { return Lookup<NoteSequence>(name); }

}  // namespace

int16_t IntervalAnswerMenu() { return CreateAnswerMenu(Family::Intervals); }
int16_t TriadAnswerMenu() { return CreateAnswerMenu(Family::Triads); }
int16_t SeventhAnswerMenu() { return CreateAnswerMenu(Family::Sevenths); }
int16_t NinthAnswerMenu() { return CreateAnswerMenu(Family::Ninths); }
int16_t EleventhAnswerMenu() { return CreateAnswerMenu(Family::Elevenths); }
int16_t ThirteenthAnswerMenu() { return CreateAnswerMenu(Family::Thirteenths); }
int16_t ScaleAnswerMenu() { return CreateAnswerMenu(Family::Scales); }

// The switch names each family without a default, so a compiler can warn when a new one is added;
// a value outside the enum gets nullptr.
IdentityAnswerProc AnswerMenuOf(Family family) {
  switch (family) {
    case Family::Intervals: return IntervalAnswerMenu;
    case Family::Triads: return TriadAnswerMenu;
    case Family::Sevenths: return SeventhAnswerMenu;
    case Family::Ninths: return NinthAnswerMenu;
    case Family::Elevenths: return EleventhAnswerMenu;
    case Family::Thirteenths: return ThirteenthAnswerMenu;
    case Family::Scales: return ScaleAnswerMenu;
  }
  return nullptr;
}

AnswerMenu* OpenAnswerMenu() { return Lookup<AnswerMenu>("chord id"); }

// The order matters: the position is read while the menu still exists, and the handle is cleared
// before the instance is freed, so a lookup cannot find a dead menu. The release leaves the saved
// screen pointer null, ready for the next menu.
int16_t DestroyAnswerMenu() {
  AnswerMenu* menu = OpenAnswerMenu();
  if (menu == nullptr) return 1;
  RestoreUnder(menu->x, menu->y, under.release());
  SetHandle("chord id", Handle{});
  Send(AnswerMenuProc, msg::kDestroy, menu);
  return 1;
}

// In an inversion the root stands just after the notes left below it. The triad 60 64 67 in first
// inversion is 64 67 72, so note(3 - 1) is 72 and the root 72 - 12 = 60; in second inversion, 67
// 72 76, it is note(1). Sevenths have one note more, hence 4 - inversion.
int16_t DrillRoot(Family family, const NoteSequence& drill, int16_t inversion) {
  const auto note = [&](int i) { return drill.entries[static_cast<size_t>(i)].note; };
  if (family == Family::Triads && inversion >= 1 && inversion <= 2) {
    return static_cast<int16_t>(note(3 - inversion) - 12);
  }
  if (family == Family::Sevenths && inversion >= 1 && inversion <= 3) {
    return static_cast<int16_t>(note(4 - inversion) - 12);
  }
  // Root position, the other families and inversions out of range all take the lowest entry as it
  // is.
  return note(0);
}

int16_t JudgeMenuAnswer(Family family, int16_t row) {
  NoteSequence* drill = Sequence("main sequence");
  NoteSequence* answer = Sequence("guesses");
  const OptionSet* options = CurrentOptions();
  const FormulaTable& table = *InfoOf(family).table;
  // The row is checked against the table here, before it is used as an index below.
  if (drill == nullptr || answer == nullptr || options == nullptr || row < 0 ||
      static_cast<size_t>(row) >= table.rows.size()) {
    return 1;
  }
  const int16_t inversion = options->currentInversion;
  // The number of notes comes from the guesses, whose count must already be set, and is capped so
  // that the voicing is not read past its end.
  const int16_t count = std::min<int16_t>(answer->count, kMaxFormulaNotes);
  const ChordVoicing notes = ChordNotes(DrillRoot(family, *drill, inversion),
                                        table.rows[static_cast<size_t>(row)], count, inversion);
  // The picked row is turned into played notes, so a menu answer goes through the same comparison
  // as any other sequence.
  for (int16_t i = 0; i < count; ++i) {
    answer->entries[static_cast<size_t>(i)].note = notes[static_cast<size_t>(i)];
  }
  const int16_t right = Send(NoteSequenceProc, msg::kEval, drill, answer).word() != 0 ? 1 : 0;
  ShowAnswerMark(1, right);
  return 1;
}

// A menu item passes on only its row, so each family has its own judge to supply the family.
int16_t JudgeIntervalAnswer(int16_t row) { return JudgeMenuAnswer(Family::Intervals, row); }
int16_t JudgeTriadAnswer(int16_t row) { return JudgeMenuAnswer(Family::Triads, row); }
int16_t JudgeSeventhAnswer(int16_t row) { return JudgeMenuAnswer(Family::Sevenths, row); }
int16_t JudgeNinthAnswer(int16_t row) { return JudgeMenuAnswer(Family::Ninths, row); }
int16_t JudgeEleventhAnswer(int16_t row) { return JudgeMenuAnswer(Family::Elevenths, row); }
int16_t JudgeThirteenthAnswer(int16_t row) { return JudgeMenuAnswer(Family::Thirteenths, row); }
int16_t JudgeScaleAnswer(int16_t row) { return JudgeMenuAnswer(Family::Scales, row); }

}  // namespace qlt
