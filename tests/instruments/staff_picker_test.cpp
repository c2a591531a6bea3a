// The note picker: its layout, steps by its arrows, the held-arrow repeat measured on the
// virtual clock (first step at once, the next after 0.3 s, then every 0.1 s, each sounded), the
// limits a long hold cannot pass, and the raise and lower updates the range editor sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instruments/note_picker.h"
#include "tests/options/editors_screen.h"

namespace qlt {
namespace {

using testing::DisplayCase;
using testing::EditorScreen;
using testing::SoundedNote;

constexpr int kX = 100;
constexpr int kY = 20;
// The arrows' middles for a picker at (kX, kY): (x + 3, y + 140) and (x + 27, y + 140), 22 x 16.
constexpr int kUpX = kX + 3 + 11;
constexpr int kDownX = kX + 27 + 11;
constexpr int kArrowY = kY + 140 + 8;

NotePicker* MakePicker(EditorScreen& s, int note) {
  return Send(NotePickerProc, msg::kCreate, "root", kX, kY, note, "root", s.scheme(), nullptr)
      .As<NotePicker>();
}

// Takes the script's next press and gives it to the picker, as the range editor does.
int16_t PressOn(EditorScreen& s, NotePicker* picker) {
  Send(InputObjectProc, msg::kAct, s.screen().input());
  EXPECT_NE(Send(NotePickerProc, msg::kActiveQ, picker).value(), 0);
  return Send(NotePickerProc, msg::kAct, picker).word();
}

TEST(NotePickerTest, TheStaffTheArrowsAndTheLabelStandBelowEachOther) {
  EditorScreen s;
  NotePicker* p = MakePicker(s, 60);
  EXPECT_EQ(p->staff->x, kX);
  EXPECT_EQ(p->staff->y, kY);
  EXPECT_EQ(p->upArrow->x, kX + 3);
  EXPECT_EQ(p->upArrow->y, kY + 140);
  EXPECT_EQ(p->upArrow->w, 22);
  EXPECT_EQ(p->upArrow->h, 16);
  EXPECT_EQ(p->downArrow->x, kX + 27);
  EXPECT_EQ(p->downArrow->y, kY + 140);
  EXPECT_EQ(p->labelButton->x, kX + 3);
  EXPECT_EQ(p->labelButton->y, kY + 158);
  EXPECT_EQ(p->labelButton->w, 46);
  EXPECT_EQ(p->labelButton->h, 12) << "the font's text height + 4";
  EXPECT_EQ(p->labelButton->bg, s.scheme()->textBg);
  EXPECT_EQ(p->labelButton->fg, s.scheme()->textFg);
  EXPECT_EQ(p->w, 52);
  EXPECT_EQ(p->h, 170);
  Send(NotePickerProc, msg::kDestroy, p);
}

TEST(NotePickerTest, AClickOnAnArrowStepsOnceAndAClickElsewhereDoesNothing) {
  const std::string script = "click " + std::to_string(kUpX) + " " + std::to_string(kArrowY) +
                             "\nclick " + std::to_string(kDownX) + " " + std::to_string(kArrowY) +
                             "\nclick " + std::to_string(kDownX) + " " + std::to_string(kArrowY) +
                             "\nclick 120 60\nclick 120 180\n";
  EditorScreen s(DisplayCase{}, script);
  NotePicker* p = MakePicker(s, 61);
  Send(NotePickerProc, msg::kShow, p);
  EXPECT_EQ(PressOn(s, p), 62);
  EXPECT_EQ(PressOn(s, p), 61);
  EXPECT_EQ(p->staff->accidental, static_cast<int16_t>(Accidental::Flat));
  EXPECT_EQ(PressOn(s, p), 60);
  s.Forget();
  EXPECT_EQ(PressOn(s, p), 60) << "the staff";
  EXPECT_EQ(PressOn(s, p), 60) << "the label";
  EXPECT_TRUE(s.Sounded().empty());
  Send(NotePickerProc, msg::kDestroy, p);
}

// Times between the note-ons of a hold, in hundredths.
std::vector<int> Gaps(const std::vector<SoundedNote>& notes) {
  std::vector<int> gaps;
  for (size_t i = 1; i < notes.size(); ++i) gaps.push_back(notes[i].time_cs - notes[i - 1].time_cs);
  return gaps;
}

// Each step takes the arrow's 10 ms pressed look and the 5-hundredths note, then the pause.
TEST(NotePickerTest, HoldingAnArrowRepeatsAfterThreeTenthsThenEveryTenthPlusTheNote) {
  const std::string script =
      "press " + std::to_string(kUpX) + " " + std::to_string(kArrowY) + "\nwait 1000\nrelease\n";
  EditorScreen s(DisplayCase{}, script);
  NotePicker* p = MakePicker(s, 60);
  Send(NotePickerProc, msg::kShow, p);
  s.Forget();
  const int16_t answer = PressOn(s, p);
  const std::vector<SoundedNote> notes = s.Sounded();
  ASSERT_GE(notes.size(), 5u);
  for (size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(notes[i].note, 61 + static_cast<int>(i));
  EXPECT_EQ(answer, notes.back().note);
  const std::vector<int> gaps = Gaps(notes);
  EXPECT_NEAR(gaps[0], 30 + 6, 2) << "the first repeat";
  for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], 10 + 6, 2) << "repeat " << i;
  Send(NotePickerProc, msg::kDestroy, p);
}

// A minute's hold runs the note up to C6 and keeps sounding it there; the release ends the steps
// at once, with none left to come.
TEST(NotePickerTest, AMinutesHoldStopsAtTheTopAndLeavesNoStepsAfterTheRelease) {
  const std::string script =
      "press " + std::to_string(kUpX) + " " + std::to_string(kArrowY) + "\nwait 60000\nrelease\n";
  EditorScreen s(DisplayCase{}, script);
  NotePicker* p = MakePicker(s, 60);
  Send(NotePickerProc, msg::kShow, p);
  s.Forget();
  const int start_cs = s.NowCs();
  EXPECT_EQ(PressOn(s, p), 84);
  const int end_cs = s.NowCs();
  EXPECT_GE(end_cs - start_cs, 6000);
  EXPECT_LE(end_cs - start_cs, 6000 + 20) << "the release ends the hold within a step";
  const std::vector<SoundedNote> notes = s.Sounded();
  ASSERT_GT(notes.size(), 24u);
  int highest = 0;
  for (const SoundedNote& n : notes) highest = std::max(highest, n.note);
  EXPECT_EQ(highest, 84);
  EXPECT_EQ(notes.back().note, 84);
  EXPECT_LE(notes.back().time_cs, end_cs);
  EXPECT_EQ(p->staff->index + kStaffLowestNote, 84);
  Send(NotePickerProc, msg::kDestroy, p);
}

TEST(NotePickerTest, UpdateMovesOnlyANoteOnTheWrongSideOfTheBound) {
  struct Case {
    int note, bound, mode;
    int answer;
    bool sounds;
  };
  const Case cases[] = {
      {60, 65, 0, 65, true},   // raised to F4
      {67, 65, 0, 67, false},  // already above: nothing moves, nothing sounds
      {70, 63, 1, 63, true},   // lowered to E flat 4
      {60, 63, 1, 60, false}, {65, 65, 0, 65, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.note) + " bound " + std::to_string(c.bound));
    EditorScreen s;
    NotePicker* p = MakePicker(s, c.note);
    Send(NotePickerProc, msg::kShow, p);
    s.Forget();
    EXPECT_EQ(Send(NotePickerProc, msg::kUpdate, p, c.bound, c.mode).word(), c.answer);
    EXPECT_EQ(s.SoundedNotes(), c.sounds ? std::vector<int>{c.answer} : std::vector<int>{});
    if (c.mode == 1 && c.sounds) {
      EXPECT_EQ(p->staff->accidental, static_cast<int16_t>(Accidental::Flat));
    }
    Send(NotePickerProc, msg::kDestroy, p);
  }
}

}  // namespace
}  // namespace qlt
