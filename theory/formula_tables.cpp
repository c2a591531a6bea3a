// The theory tables' rows. Labels are stored at their menu widths; the tests check every width.
#include "theory/formula_tables.h"

namespace qlt {
namespace {

// Holds each drill family as rows of semitone offsets above a root, then wraps each group in a
// table that adds its note count and label width. The arrays are local to this file, so other code
// reaches the rows through the tables' spans. A row is identified by its position alone: inserting
// or moving one changes which item an existing included-item flag selects. Offsets start at 0 for
// the root and rise strictly, going past 12 where a formula leaves the octave.
const FormulaRow kIntervals[] = {
    {" minor 2nd           ", {0, 1}},  {" major 2nd           ", {0, 2}},
    {" minor 3rd           ", {0, 3}},  {" major 3rd/dim 4th   ", {0, 4}},
    {" perfect 4th         ", {0, 5}},  {" aug4/dim5 (tritone) ", {0, 6}},
    {" perfect 5th         ", {0, 7}},  {" aug 5th/minor 6th   ", {0, 8}},
    {" major 6th/dim 7th   ", {0, 9}},  {" minor 7th           ", {0, 10}},
    {" major 7th           ", {0, 11}}, {" octave              ", {0, 12}},
};

// Three of the eight offsets are filled and the rest stay 0, which would read as the root again.
// Loops must therefore stop at the table's note count, not at the array's size. On root 60 the
// major row gives 60, 64, 67.
const FormulaRow kTriads[] = {
    {" major            ", {0, 4, 7}}, {" minor            ", {0, 3, 7}},
    {" diminished       ", {0, 3, 6}}, {" augmented        ", {0, 4, 8}},
    {" suspended fourth ", {0, 5, 7}},
};

// The augmented row carries the minor seventh (10); its major-seventh counterpart (11) is the
// separate maj7 (#5) row.
const FormulaRow kSevenths[] = {
    {" major            ", {0, 4, 7, 11}}, {" minor            ", {0, 3, 7, 10}},
    {" dominant         ", {0, 4, 7, 10}}, {" augmented        ", {0, 4, 8, 10}},
    {" diminished       ", {0, 3, 6, 9}},  {" half-diminished  ", {0, 3, 6, 10}},
    {" 7 (flat 5)       ", {0, 4, 6, 10}}, {" minor/major      ", {0, 3, 7, 11}},
    {" maj7 (flat 5)    ", {0, 4, 6, 11}}, {" maj7 (#5)        ", {0, 4, 8, 11}},
};

// The last offset is the ninth, an octave plus a second: 12 + 2 = 14, lowered to 13 or raised to
// 15. The three rows built on 0, 4, 7, 10 differ in that note alone.
const FormulaRow kNinths[] = {
    {" maj9             ", {0, 4, 7, 11, 14}}, {" 9                ", {0, 4, 7, 10, 14}},
    {" m9               ", {0, 3, 7, 10, 14}}, {" 7 (flat 9)       ", {0, 4, 7, 10, 13}},
    {" 7 (aug 9)        ", {0, 4, 7, 10, 15}},
};

// The eleventh is 12 + 5 = 17, or 18 when raised; the ninth stays at 14 in every row.
const FormulaRow kElevenths[] = {
    {" maj11            ", {0, 4, 7, 11, 14, 17}}, {" 11               ", {0, 4, 7, 10, 14, 17}},
    {" m11              ", {0, 3, 7, 10, 14, 17}}, {" maj9 (#11)       ", {0, 4, 7, 11, 14, 18}},
    {" 9 (#11)          ", {0, 4, 7, 10, 14, 18}},
};

// The thirteenth is 12 + 9 = 21, or 20 when flat. 21 is the largest offset of all the tables, so a
// root above 106 would take such a chord past note 127.
const FormulaRow kThirteenths[] = {
    {" maj13               ", {0, 4, 7, 11, 14, 17, 21}},
    {" 13                  ", {0, 4, 7, 10, 14, 17, 21}},
    {" m13                 ", {0, 3, 7, 10, 14, 17, 21}},
    {" 13 (flat 9)         ", {0, 4, 7, 10, 13, 17, 21}},
    {" 7 (flat 9, flat 13) ", {0, 4, 7, 10, 13, 17, 20}},
    {" 7 (#9, flat 13)     ", {0, 4, 7, 10, 15, 17, 20}},
};

// Row 8's arrow is the font's character 24 (ascending melodic minor). The whole-tone row climbs
// to the ninth and the diminished row stops at the major seventh: eight notes each.
const FormulaRow kScales[] = {
    {" Ionian (major)    ", {0, 2, 4, 5, 7, 9, 11, 12}},
    {" Dorian            ", {0, 2, 3, 5, 7, 9, 10, 12}},
    {" Phrygian          ", {0, 1, 3, 5, 7, 8, 10, 12}},
    {" Lydian            ", {0, 2, 4, 6, 7, 9, 11, 12}},
    {" Mixolydian        ", {0, 2, 4, 5, 7, 9, 10, 12}},
    {" Aeolian (nat min) ", {0, 2, 3, 5, 7, 8, 10, 12}},
    {" Locrian           ", {0, 1, 3, 5, 6, 8, 10, 12}},
    {" Harmonic minor    ", {0, 2, 3, 5, 7, 8, 11, 12}},
    {" Melodic minor \x18   ", {0, 2, 3, 5, 7, 9, 11, 12}},
    {" Whole tone        ", {0, 2, 4, 6, 8, 10, 12, 14}},
    {" Diminished        ", {0, 2, 3, 5, 6, 8, 9, 11}},
    {" Overtone          ", {0, 2, 4, 6, 7, 9, 10, 12}},
    {" Altered           ", {0, 1, 3, 4, 6, 8, 10, 12}},
    {" Enigmatic         ", {0, 1, 4, 6, 8, 10, 11, 12}},
};

}  // namespace

// Each span takes its row count from the array but does not own it. The note count and label width
// are written by hand and must be changed together with the rows.
const FormulaTable IntervalTable{"intervals", 2, 21, kIntervals};
const FormulaTable TriadTable{"triads", 3, 18, kTriads};
const FormulaTable SeventhTable{"sevenths", 4, 18, kSevenths};
const FormulaTable NinthTable{"ninths", 5, 18, kNinths};
const FormulaTable EleventhTable{"elevenths", 6, 18, kElevenths};
const FormulaTable ThirteenthTable{"thirteenths", 7, 21, kThirteenths};
// Scales fill all kMaxFormulaNotes slots, so a longer row does not compile until that constant
// grows.
const FormulaTable ScaleTable{"scales", 8, 19, kScales};

const std::array<const char*, 4> InversionLabels = {" Root             ", " First            ",
                                                    " Second           ", " Third (7ths)     "};

// Indexed by what DegreeOf returns: note 63 over tonic 60 is degree 3, the flat third.
const std::array<const char*, 12> DegreeLabels = {" 1   ", " b2  ", " 2   ", " b3  ",
                                                  " 3   ", " 4   ", "#4/b5", " 5   ",
                                                  " b6  ", " 6   ", " b7  ", " 7   "};

// Triads are entry 0 here but 1 in Family, so the index is the family's value minus 1.
const std::array<const char*, 5> ChordFamilyLabels = {" Triads ", " 7ths   ", " 9ths   ",
                                                      " 11ths  ", " 13ths  "};

}  // namespace qlt
