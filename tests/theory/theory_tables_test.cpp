// The theory tables and the note tests: label widths, formulas, voicings and degrees.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "theory/chord_notes.h"
#include "theory/families.h"
#include "theory/formula_tables.h"
#include "theory/scale_degrees.h"

namespace qlt {
namespace {

// Checks the theory tables and the functions that read them: row shapes and label widths, then
// chord voicings, scale degrees, the drill's range and the counting of included rows. Larger
// checks loop over a local table of cases and put the case into the failure message. The helper
// here cuts a fixed-size voicing down to its first `count` entries so that it compares with a
// vector; `count` must not exceed the voicing's size.
std::vector<int16_t> Notes(const ChordVoicing& voicing, int count) {
  return std::vector<int16_t>(voicing.begin(), voicing.begin() + count);
}

TEST(FormulaTablesTest, EveryRowHasTheTablesWidthAndNoteCountAndRisesFromTheRoot) {
  struct Case {
    const FormulaTable* table;
    size_t rows;
    int16_t notes;
    int16_t width;
  };
  // Each entry gives the table, its number of rows, the notes in a row and the label width. Adding
  // a row to a table means changing its count here.
  const Case cases[] = {
      {&IntervalTable, 12, 2, 21}, {&TriadTable, 5, 3, 18},    {&SeventhTable, 10, 4, 18},
      {&NinthTable, 5, 5, 18},     {&EleventhTable, 5, 6, 18}, {&ThirteenthTable, 6, 7, 21},
      {&ScaleTable, 14, 8, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table->name);
    EXPECT_EQ(c.table->rows.size(), c.rows);
    EXPECT_EQ(c.table->notes, c.notes);
    EXPECT_EQ(c.table->labelWidth, c.width);
    for (const FormulaRow& row : c.table->rows) {
      EXPECT_EQ(std::strlen(row.label), static_cast<size_t>(c.width)) << '"' << row.label << '"';
      EXPECT_EQ(row.offsets[0], 0) << row.label;
      // Goes through every slot, not just the used ones. In a triad row, offsets 1 and 2 must rise
      // and those from 3 on must be 0.
      for (int i = 1; i < kMaxFormulaNotes; ++i) {
        if (i < c.notes) {
          EXPECT_GT(row.offsets[i], row.offsets[i - 1]) << row.label << " offset " << i;
        } else {
          EXPECT_EQ(row.offsets[i], 0) << row.label << ": more offsets than the table's notes";
        }
      }
    }
  }
  // Intervals are 1 to 12 semitones in row order: the included flags are indexed that way.
  for (int row = 0; row < 12; ++row) EXPECT_EQ(IntervalTable.rows[row].offsets[1], row + 1);
  // The space after \x18 ends the hex escape, so it counts as one character and the label is 19
  // long, the width of the scale table.
  EXPECT_STREQ(ScaleTable.rows[8].label, " Melodic minor \x18   ");
}

TEST(FormulaTablesTest, SmallLabelTablesHaveTheirWidths) {
  for (const char* label : InversionLabels) EXPECT_EQ(std::strlen(label), 18u) << label;
  for (const char* label : DegreeLabels) EXPECT_EQ(std::strlen(label), 5u) << label;
  for (const char* label : ChordFamilyLabels) EXPECT_EQ(std::strlen(label), 8u) << label;
  EXPECT_STREQ(DegreeLabels[6], "#4/b5");
  EXPECT_STREQ(InversionLabels[kThirdInversion], " Third (7ths)     ");
}

TEST(ChordNotesTest, InversionsMoveTheLowestOffsetsUpAnOctave) {
  struct Case {
    const FormulaRow* row;
    int16_t root, count, inversion;
    std::vector<int16_t> expected;
  };
  const FormulaRow& major = TriadTable.rows[0];
  const FormulaRow& dominant = SeventhTable.rows[2];
  // A major triad has offsets 0, 4, 7. Inversion 1 lifts the 0 to 12, giving 4, 7, 12 and from
  // root 60 the notes 64, 67, 72. The dominant row has 0, 4, 7, 10; inversion 3 lifts three of
  // them to give 10, 12, 16, 19, so root 48 yields 58, 60, 64, 67.
  const Case cases[] = {
      {&major, 60, 3, 0, {60, 64, 67}},
      {&major, 60, 3, 1, {64, 67, 72}},
      {&major, 60, 3, 2, {67, 72, 76}},
      {&dominant, 48, 4, 3, {58, 60, 64, 67}},
      {&dominant, 60, 4, 3, {70, 72, 76, 79}},
      {&ScaleTable.rows[9], 60, 8, 0, {60, 62, 64, 66, 68, 70, 72, 74}},
      {&IntervalTable.rows[11], 60, 2, 0, {60, 72}},
      // A wild inversion (a run-time field from a file) is root position, never a read past the
      // formula; a wild count is kept to the formula's eight offsets.
      {&major, 60, 3, 3, {60, 64, 67}},
      {&major, 60, 3, -1, {60, 64, 67}},
      {&ScaleTable.rows[0], 60, 40, 0, {60, 62, 64, 65, 67, 69, 71, 72}},
  };
  for (const Case& c : cases) {
    const ChordVoicing notes = ChordNotes(c.root, *c.row, c.count, c.inversion);
    const int n = static_cast<int>(c.expected.size());
    EXPECT_EQ(Notes(notes, n), c.expected) << c.row->label << " inversion " << c.inversion;
    // Slots after the last note must be 0, so no leftover offsets or bare roots show up there.
    for (int i = n; i < kMaxFormulaNotes; ++i) EXPECT_EQ(notes[i], 0);
  }
  EXPECT_EQ(Notes(ChordNotes(60, major, 0, 0), 8), std::vector<int16_t>(8, 0));
}

TEST(ScaleDegreesTest, DegreesCountUpFromTheTonicBothSidesOfIt) {
  EXPECT_EQ(DegreeOf(59, 60), 11);
  EXPECT_EQ(DegreeOf(60, 60), 0);
  EXPECT_EQ(DegreeOf(72, 60), 0);
  // The difference is -59; adding 60, five octaves, brings it into 0 to 11 as 1.
  EXPECT_EQ(DegreeOf(1, 60), 1);
  EXPECT_EQ(DegreeOf(66, 61), 5);
  // The difference is -65535, too large for 16 bits. Its remainder by 12 is -3, which wraps up to
  // 9.
  EXPECT_EQ(DegreeOf(-32768, 32767), 9) << "a wild tonic never overflows the difference";
}

TEST(ScaleDegreesTest, DrillNotesAreNewInTheScaleAndInTheRange) {
  OptionSet o;
  o.rootNote = 60;
  o.lowNote = 55;
  o.highNote = 76;
  // Degrees are semitones above the tonic, so with root 60 these three flags admit 60, 64 and 67
  // in every octave.
  o.scaleDegrees[0] = o.scaleDegrees[4] = o.scaleDegrees[7] = 1;
  for (int16_t note : {60, 64, 67, 72}) EXPECT_NE(InScale(o, note), 0) << note;
  EXPECT_EQ(InScale(o, 62), 0);
  EXPECT_NE(InScale(o, 55), 0);  // below the tonic: degree 7

  struct Case {
    int16_t previous, candidate, expected;
  };
  // 52 and 76 are both degree 4 and 79 is degree 7, so only the range 55 to 76 decides between
  // them.
  const Case cases[] = {
      {60, 64, 1}, {64, 64, 0},  // the previous note is no new drill
      {60, 62, 0},               // out of the scale
      {60, 55, 1}, {60, 76, 1},  // the range's ends belong to it
      {60, 52, 0}, {60, 79, 0},  // in the scale but out of the range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDrillNote(o, c.previous, c.candidate), c.expected)
        << c.previous << " -> " << c.candidate;
  }
}

TEST(ScaleDegreesTest, AWildRangeIsTakenBetweenItsEndsWithinMidiNotes) {
  struct Case {
    int16_t low, high, root;
    NoteRange expected;
    int16_t tonic;
  };
  // Ends given in the wrong order are swapped, and each end and the tonic are kept within 1 to
  // 127. So -500..900 becomes 1..127, 200..300 shrinks to the single note 127, and a root of -3
  // becomes 1.
  const Case cases[] = {
      {60, 72, 60, {60, 72}, 60},       {72, 60, 60, {60, 72}, 60},    {0, 127, 0, {1, 127}, 1},
      {-500, 900, 4000, {1, 127}, 127}, {200, 300, -3, {127, 127}, 1}, {64, 64, 64, {64, 64}, 64},
  };
  for (const Case& c : cases) {
    OptionSet o;
    o.lowNote = c.low;
    o.highNote = c.high;
    o.rootNote = c.root;
    const NoteRange range = DrillRange(o);
    EXPECT_EQ(range.low, c.expected.low) << c.low << ".." << c.high;
    EXPECT_EQ(range.high, c.expected.high) << c.low << ".." << c.high;
    EXPECT_EQ(DrillTonic(o), c.tonic);
  }
  OptionSet all;
  // With every degree included and the widest range asked for, only the rule about note 0 can
  // refuse a candidate.
  all.scaleDegrees.fill(1);
  all.lowNote = 0;
  all.highNote = 127;
  EXPECT_EQ(IsDrillNote(all, 5, 0), 0) << "note 0 means no note";
  EXPECT_EQ(IsDrillNote(all, 5, 1), 1);
}

TEST(FamiliesTest, IncludedRowsAreCountedInTableOrder) {
  OptionSet o;
  for (int f = 0; f < kFamilyCount; ++f) {
    const Family family = static_cast<Family>(f);
    // One flag per table row, so a row number found in the flags also indexes the table.
    EXPECT_EQ(IncludedFlags(o, family).size(), InfoOf(family).table->rows.size())
        << InfoOf(family).table->name;
  }
  o.sevenths = {0, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  const auto flags = IncludedFlags(std::as_const(o), Family::Sevenths);
  EXPECT_EQ(CountIncluded(flags), 3);
  // The second argument counts included rows from 0. Rows 1, 4 and 9 are set, so 0, 1 and 2 find
  // them; 3 and -1 find nothing and answer -1.
  EXPECT_EQ(NthIncludedRow(flags, 0), 1);
  EXPECT_EQ(NthIncludedRow(flags, 1), 4);
  EXPECT_EQ(NthIncludedRow(flags, 2), 9);
  EXPECT_EQ(NthIncludedRow(flags, 3), -1);
  EXPECT_EQ(NthIncludedRow(flags, -1), -1);
  EXPECT_EQ(InfoOf(Family::Triads).inversions, 3);
  EXPECT_EQ(InfoOf(Family::Sevenths).inversions, 4);
  EXPECT_EQ(InfoOf(Family::Scales).arpeggiateFlag, -1);
  EXPECT_EQ(InfoOf(Family::Scales).movingRootFlag, 6);
}

}  // namespace
}  // namespace qlt
