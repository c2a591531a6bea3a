// The staff pictures: each note's picture at its step over the lines, sharps on the way up and
// flats on the way down, moves that leave the lines whole, the clef lines level with the staff
// lines, and the note picker's arrows with their held repeat on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instruments/clef_column.h"
#include "instruments/clef_pictures.h"
#include "instruments/note_picker.h"
#include "instruments/staff_lines.h"
#include "instruments/staff_note_pictures.h"
#include "instruments/staff_view.h"
#include "platform/program_exit.h"
#include "tests/options/editors_screen.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::EditorScreen;

constexpr int kStaffX = 100;
constexpr int kStaffY = 40;

StaffView* MakeStaff(EditorScreen& s, int note, int x = kStaffX, int y = kStaffY) {
  return Send(StaffViewProc, msg::kCreate, "staff", x, y, note, s.scheme(), nullptr)
      .As<StaffView>();
}

bool PictureBit(const NotePicture& p, int row, int column) {
  return (p.bits[row * kNotePictureRowBytes + column / 8] >> (7 - column % 8)) & 1;
}

// True on the rows of the ten staff lines of a staff at y: y + 24 + 8 i, i = 0 .. 4, 7 .. 11.
bool OnStaffLine(int y, int py) {
  const int row = py - y - 24;
  return row >= 0 && row % 8 == 0 && row / 8 != 5 && row / 8 != 6 && row / 8 <= 11;
}

// What a shown staff at (x, y) holds at a pixel without its note: the frame, the paper, and the
// lines from x + 1 to x + 51.
int BareStaffPixel(const ColorScheme& c, int x, int y, int px, int py) {
  if (OnStaffLine(y, py) && px >= x + 1 && px <= x + kStaffWidth - 1) return c.staffLineColour;
  const bool inner = px > x && px < x + kStaffWidth - 1 && py > y && py < y + kStaffHeight - 1;
  return inner ? c.staffPaperColour : c.panelBc;
}

// Every pixel of the staff: the bare staff, with the picture's set bits in the line colour at
// (x + 6, y + 4 + 4 step).
void ExpectStaffShows(EditorScreen& s, const NotePicture& picture, int x = kStaffX,
                      int y = kStaffY) {
  const ColorScheme& c = *s.scheme();
  const int px = x + 6;
  const int py = y + 4 + 4 * picture.step;
  int wrong = 0;
  for (int row = y; row < y + kStaffHeight; ++row) {
    for (int column = x; column < x + kStaffWidth; ++column) {
      const bool inPicture =
          column >= px && column < px + picture.w && row >= py && row < py + picture.h;
      int want = BareStaffPixel(c, x, y, column, row);
      if (inPicture && PictureBit(picture, row - py, column - px)) want = c.staffLineColour;
      if (s.Pixel(column, row) != want && ++wrong <= 3) {
        ADD_FAILURE() << "pixel (" << column << ", " << row << ") is " << s.Pixel(column, row)
                      << ", wanted " << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

const NotePicture& Sharp(int note) { return NotePictureTable[note - kStaffLowestNote].sharp; }
const NotePicture& Flat(int note) { return NotePictureTable[note - kStaffLowestNote].flat; }

TEST(StaffLinesTest, TenLinesWithTheTwoPlacesBetweenTheStavesEmpty) {
  EditorScreen s;
  gfx::SetFillSolid(5);
  gfx::Bar(0, 0, 200, 200);
  StaffLines(10, 10, 23, 50, 136, 0, 15);
  for (int i = 0; i < 12; ++i) {
    const int want = (i == 5 || i == 6) ? 15 : 0;
    SCOPED_TRACE("line place " + std::to_string(i));
    EXPECT_EQ(s.Pixel(10, 33 + 8 * i), want);
    EXPECT_EQ(s.Pixel(60, 33 + 8 * i), want == 0 ? 0 : 5) << "lines run to x + w";
    EXPECT_EQ(s.Pixel(35, 34 + 8 * i), 15) << "paper between the lines";
  }
  EXPECT_EQ(s.Pixel(61, 33), 5);
  EXPECT_EQ(s.Pixel(59, 145), 15);
  EXPECT_EQ(s.Pixel(59, 146), 5);
}

// The notes that stand out (the lowest, the highest, the sharps and flats at the staff lines), each
// checked pixel by pixel and at the pixels that make it.
TEST(StaffViewTest, EachNoteIsDrawnAtItsStepOverTheLines) {
  struct Case {
    int note;
    int step;
    int headRow;  // the screen row through the middle of the head, y + 8 + 4 step
    bool ledger;  // a ledger line through the head
  };
  const Case cases[] = {
      {60, 14, kStaffY + 64, true},    // middle C on the ledger below the treble staff
      {59, 17, kStaffY + 76, false},   // B3 in the space above the bass staff, 12 pixels lower
      {65, 11, kStaffY + 52, false},   // F4, the lowest space of the treble staff
      {77, 4, kStaffY + 24, false},    // F5 on the top line
      {81, 2, kStaffY + 16, true},     // A5 on its ledger
      {40, 28, kStaffY + 120, true},   // E2 on its ledger
      {43, 26, kStaffY + 112, false},  // G2 on the bottom line
  };
  for (const DisplayCase& display : AllDisplays()) {
    EditorScreen s(display);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(display.tag) + " note " + std::to_string(c.note));
      StaffView* staff = MakeStaff(s, c.note);
      Send(StaffViewProc, msg::kShow, staff);
      EXPECT_EQ(Sharp(c.note).step, c.step);
      ExpectStaffShows(s, Sharp(c.note));
      const int line = s.scheme()->staffLineColour;
      const int paper = s.scheme()->staffPaperColour;
      // The head's outline: its widest row has columns 9-10 and 22-23 set, its middle open.
      EXPECT_EQ(s.Pixel(kStaffX + 6 + 9, c.headRow), line);
      EXPECT_EQ(s.Pixel(kStaffX + 6 + 23, c.headRow), line);
      const bool onStaffLine = OnStaffLine(kStaffY, c.headRow);
      EXPECT_EQ(s.Pixel(kStaffX + 6 + 16, c.headRow), (c.ledger || onStaffLine) ? line : paper);
      EXPECT_EQ(s.Pixel(kStaffX + 6 + 8, c.headRow), (c.ledger || onStaffLine) ? line : paper);
      EXPECT_EQ(s.Pixel(kStaffX + 6 + 3, c.headRow), (onStaffLine) ? line : paper) << "no sign";
      Send(StaffViewProc, msg::kDestroy, staff);
    }
  }
}

TEST(StaffViewTest, NotesOutsideTheStaffAreShownAtItsEnds) {
  EditorScreen s;
  for (auto [given, shown] : {std::pair{20, 36}, {35, 36}, {85, 84}, {127, 84}, {-5, 36}}) {
    StaffView* staff = MakeStaff(s, given);
    EXPECT_EQ(staff->index + kStaffLowestNote, shown) << given;
    Send(StaffViewProc, msg::kDestroy, staff);
  }
}

// C#4 written both ways: up from C4 a sharp before the head on the middle-C ledger; down from D4
// a flat before a D4 head one step higher. Each move leaves exactly what a fresh staff shows.
TEST(StaffViewTest, ASharpOnTheWayUpAndAFlatOnTheWayDown) {
  EditorScreen s;
  StaffView* staff = MakeStaff(s, 60);
  Send(StaffViewProc, msg::kShow, staff);
  const int line = s.scheme()->staffLineColour;

  EXPECT_EQ(Send(StaffViewProc, msg::kAct, staff, 0).word(), 61);
  ExpectStaffShows(s, Sharp(61));
  EXPECT_EQ(Sharp(61).step, 14);
  EXPECT_EQ(s.Pixel(kStaffX + 6 + 1, kStaffY + 64 + 2), line)
      << "the sharp's cross bar below the ledger";
  s.screen().Snap("staff_c_sharp_up");

  EXPECT_EQ(Send(StaffViewProc, msg::kAct, staff, 0).word(), 62);
  ExpectStaffShows(s, Sharp(62));
  EXPECT_EQ(Send(StaffViewProc, msg::kAct, staff, 1).word(), 61);
  ExpectStaffShows(s, Flat(61));
  EXPECT_EQ(Flat(61).step, 13);
  EXPECT_EQ(s.Pixel(kStaffX + 6 + 1, kStaffY + 4 + 4 * 13), line) << "the flat's stem";
  EXPECT_EQ(s.Pixel(kStaffX + 6 + 16, kStaffY + 64), s.scheme()->staffPaperColour)
      << "the middle-C ledger went with the C sharp";
  s.screen().Snap("staff_d_flat_down");
  EXPECT_EQ(s.SoundedNotes(), (std::vector<int>{61, 62, 61}));
  Send(StaffViewProc, msg::kDestroy, staff);
}

TEST(StaffViewTest, UpdateRaisesWithASharpLowersWithAFlatAndIgnoresNotesOffTheStaff) {
  struct Case {
    int from, note, mode;
    int shown;
    bool flat;
  };
  const Case cases[] = {
      {60, 65, 0, 65, false},  // F4, a plain head in the lowest treble space
      {70, 63, 1, 63, true},   // E flat 4: a flat before an E4 head
      {60, 63, 0, 63, false},  // D sharp 4
      {60, 90, 0, 60, false},  // off the staff: nothing moves
      {60, 30, 1, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("update " + std::to_string(c.from) + " to " + std::to_string(c.note));
    EditorScreen s;
    StaffView* staff = MakeStaff(s, c.from);
    Send(StaffViewProc, msg::kShow, staff);
    s.Forget();
    EXPECT_EQ(Send(StaffViewProc, msg::kUpdate, staff, c.note, c.mode).word(), c.shown);
    ExpectStaffShows(s, c.flat ? Flat(c.shown) : Sharp(c.shown));
    EXPECT_EQ(s.SoundedNotes(), std::vector<int>{c.shown}) << "sounded either way";
    Send(StaffViewProc, msg::kDestroy, staff);
  }
}

TEST(StaffViewTest, AtTheEndsAMoveChangesNothingButStillSounds) {
  EditorScreen s;
  for (auto [note, direction] : {std::pair{84, 0}, {36, 1}}) {
    StaffView* staff = MakeStaff(s, note);
    Send(StaffViewProc, msg::kShow, staff);
    const std::vector<uint8_t> before = s.Area(kStaffX, kStaffY, kStaffWidth, kStaffHeight);
    s.Forget();
    EXPECT_EQ(Send(StaffViewProc, msg::kAct, staff, direction).word(), note);
    EXPECT_EQ(s.Area(kStaffX, kStaffY, kStaffWidth, kStaffHeight), before);
    const std::vector<testing::SoundedNote> sounded = s.Sounded();
    ASSERT_EQ(sounded.size(), 1u);
    EXPECT_EQ(sounded[0].note, note);
    Send(StaffViewProc, msg::kDestroy, staff);
  }
}

// Walking the whole staff up and down again: after every move the staff is exactly a freshly
// drawn staff with that note, so the saved background never loses a line.
TEST(StaffViewTest, EveryMoveLeavesTheLinesWhole) {
  EditorScreen s;
  StaffView* staff = MakeStaff(s, 36);
  Send(StaffViewProc, msg::kShow, staff);
  for (int note = 37; note <= 84; ++note) {
    Send(StaffViewProc, msg::kAct, staff, 0);
    ExpectStaffShows(s, Sharp(note));
    if (HasFailure()) return;
  }
  for (int note = 83; note >= 36; --note) {
    Send(StaffViewProc, msg::kAct, staff, 1);
    ExpectStaffShows(s, Flat(note));
    if (HasFailure()) return;
  }
  Send(StaffViewProc, msg::kDestroy, staff);
}

TEST(StaffViewTest, AdjacentNaturalsAreOneStepApartExceptAroundMiddleC) {
  const int naturals[] = {36, 38, 40, 41, 43, 45, 47, 48, 50, 52, 53, 55, 57, 59, 60,
                          62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83, 84};
  for (size_t i = 1; i < std::size(naturals); ++i) {
    const int lower = naturals[i - 1];
    const int higher = naturals[i];
    const int apart = Sharp(lower).step - Sharp(higher).step;
    if (lower == 36) {
      EXPECT_EQ(apart, 0) << "C2 and D2 share a step";
      EXPECT_NE(Sharp(36).bits, Sharp(38).bits);
    } else if (lower == 59) {
      EXPECT_EQ(apart, 3) << "B3 to C4: 12 pixels";
    } else {
      EXPECT_EQ(apart, 1) << lower << " to " << higher;
    }
  }
}

// The clef column beside a staff at the same height: the five lines of each clef picture lie on
// the staff's line rows, and between them both show paper at the column's right edge.
TEST(ClefColumnTest, TheClefLinesAreLevelWithTheStaffLines) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    EditorScreen s(display);
    auto* clefs = Send(ClefColumnProc, msg::kCreate, "clefs", 10, kStaffY, s.scheme(), nullptr)
                      .As<ClefColumn>();
    EXPECT_EQ(clefs->w, 42);
    EXPECT_EQ(clefs->h, 138);
    StaffView* staff = MakeStaff(s, 60, 10 + clefs->w, kStaffY);
    Send(ClefColumnProc, msg::kShow, clefs);
    Send(StaffViewProc, msg::kShow, staff);
    const int line = s.scheme()->staffLineColour;
    const int paper = s.scheme()->staffPaperColour;
    for (int row = kStaffY + 1; row < kStaffY + kStaffHeight - 1; ++row) {
      const int r = row - kStaffY - 24;
      const int want = OnStaffLine(kStaffY, row) ? line : paper;
      EXPECT_EQ(s.Pixel(10 + 40, row), want) << "clef column, row " << row;
      EXPECT_EQ(s.Pixel(10 + clefs->w + 40, row), want) << "staff, row " << row;
      EXPECT_EQ(s.Pixel(10 + 1, row), paper) << "column 0 of the pictures is clear";
      const bool bar = (r >= 0 && r <= 32) || (r >= 56 && r <= 88);
      EXPECT_EQ(s.Pixel(10 + 2, row), bar ? line : paper) << "the closing bar, row " << row;
    }
    // The bass clef's dots on either side of the F line (y + 88).
    for (int dotRow : {kStaffY + 73 + 10, kStaffY + 73 + 17}) {
      EXPECT_EQ(s.Pixel(10 + 1 + 28, dotRow + 1), line);
    }
    s.screen().Snap(std::string("staff_clefs_") + display.tag);
    Send(ClefColumnProc, msg::kDestroy, clefs);
    Send(StaffViewProc, msg::kDestroy, staff);
  }
}

}  // namespace
}  // namespace qlt
