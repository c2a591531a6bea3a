// The included-item check lists.
#include "options/included_sets.h"

#include <array>
#include <tuple>

#include "core/handles.h"
#include "core/option_set_record.h"
#include "options/checklist.h"
#include "options/editor_pop_up.h"
#include "toolkit/color_scheme.h"

namespace qlt {

// Lets the user mark entries in a check list and stores the marks in one of the option set's flag
// arrays. A label's position in its table is the index of its flag, so the order of the labels is
// part of the data. The parameterless entry functions name a table and an array, EditArray finds
// that array in the current option set, and EditIncludedSet creates the list, opens it and lets it
// write the flags. Labels within a table are padded with blanks to one width, 18 characters in
// this one.
const char* const kInversionLabels[] = {" Root             ", " First            ",
                                        " Second           ", " Third (7ths)     ", nullptr};
// Flag i stands for an interval of i + 1 semitones: entry 0 is the minor 2nd (1), entry 6 the
// perfect 5th (7) and entry 11 the octave (12). Padded to 21 characters.
const char* const kIntervalLabels[] = {" minor 2nd           ",
                                       " major 2nd           ",
                                       " minor 3rd           ",
                                       " major 3rd/dim 4th   ",
                                       " perfect 4th         ",
                                       " aug4/dim5 (tritone) ",
                                       " perfect 5th         ",
                                       " aug 5th/minor 6th   ",
                                       " major 6th/dim 7th   ",
                                       " minor 7th           ",
                                       " major 7th           ",
                                       " octave              ",
                                       nullptr};
const char* const kTriadLabels[] = {" major            ", " minor            ",
                                    " diminished       ", " augmented        ",
                                    " suspended fourth ", nullptr};
// Ten chord types, so ten flags; moving a label without moving its flag would change what a stored
// selection means.
const char* const kSeventhLabels[] = {" major            ",
                                      " minor            ",
                                      " dominant         ",
                                      " augmented        ",
                                      " diminished       ",
                                      " half-diminished  ",
                                      " 7 (flat 5)       ",
                                      " minor/major      ",
                                      " maj7 (flat 5)    ",
                                      " maj7 (#5)        ",
                                      nullptr};
const char* const kNinthLabels[] = {" maj9             ", " 9                ",
                                    " m9               ", " 7 (flat 9)       ",
                                    " 7 (aug 9)        ", nullptr};
const char* const kEleventhLabels[] = {" maj11            ", " 11               ",
                                       " m11              ", " maj9 (#11)       ",
                                       " 9 (#11)          ", nullptr};
const char* const kThirteenthLabels[] = {" maj13               ",
                                         " 13                  ",
                                         " m13                 ",
                                         " 13 (flat 9)         ",
                                         " 7 (flat 9, flat 13) ",
                                         " 7 (#9, flat 13)     ",
                                         nullptr};
// "\x18" is the upward arrow of the display font: the ascending melodic minor.
const char* const kScaleLabels[] = {
    " Ionian (major)    ", " Dorian            ", " Phrygian          ",
    " Lydian            ", " Mixolydian        ", " Aeolian (nat min) ",
    " Locrian           ", " Harmonic minor    ", " Melodic minor \x18   ",
    " Whole tone        ", " Diminished        ", " Overtone          ",
    " Altered           ", " Enigmatic         ", nullptr};
// One switch per family, not per chord type: entry 1 covers the triads as a whole.
const char* const kArpeggiationLabels[] = {" Intervals        ",
                                           " Triads           ",
                                           " 7ths             ",
                                           " 9ths             ",
                                           " 11ths            ",
                                           " 13ths            ",
                                           nullptr};
// The first six families stand in the same order as in kArpeggiationLabels; scales and melodies
// follow as flags 6 and 7.
const char* const kMovingRootLabels[] = {
    " Intervals        ", " Triads           ", " 7ths             ",
    " 9ths             ", " 11ths            ", " 13ths            ",
    " Scales           ", " Melodies         ", nullptr};

// One label per flag of the array each list edits.
template <class Array, size_t Labels>
constexpr bool OneLabelPerFlag(const char* const (&)[Labels]) {
  // The extra one is the closing nullptr: kInversionLabels has 5 entries, so it fits an array of 4
  // flags. The table's length is deduced from its definition above, which the unsized declarations
  // in the header could not give.
  return Labels == std::tuple_size_v<Array> + 1;
}
// These checks stop the build when a label is added without its flag, or the reverse. They have to
// be made here, because EditIncludedSet receives bare pointers and cannot compare the lengths.
static_assert(OneLabelPerFlag<decltype(OptionSet::inversions)>(kInversionLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::intervals)>(kIntervalLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::triads)>(kTriadLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::sevenths)>(kSeventhLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::ninths)>(kNinthLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::elevenths)>(kEleventhLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::thirteenths)>(kThirteenthLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::scales)>(kScaleLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::arpeggiate)>(kArpeggiationLabels));
static_assert(OneLabelPerFlag<decltype(OptionSet::movingRoot)>(kMovingRootLabels));

namespace {

// Values for the list's "at least one" message: 1 demands a marked entry, 0 accepts a list with
// none.
constexpr int16_t kRequired = 1;
constexpr int16_t kMayBeEmpty = 0;

// Runs the list on one of the option set's arrays (one flag per label, checked above).
template <size_t N>
int16_t EditArray(const char* name, const char* const* labels,
                  std::array<int16_t, N> OptionSet::*field, int16_t required) {
  // The option set is looked up at each call, so the list edits whichever set is current when it
  // opens. Without one there is no array to edit, and the answer is still 1.
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  // The array's length is lost in data(); from here on the nullptr that ends the labels marks the
  // end of the list.
  return EditIncludedSet(name, labels, (options->*field).data(), required);
}

}  // namespace

int16_t EditIncludedSet(const char* name, const char* const* labels, int16_t* flags,
                        int16_t required) {
  const Object* place = ClickPlace();
  // Creation gets the flags as read-only. The writable pointer goes out only with the "ACT"
  // message below, so a click that misses the list leaves the option set as it was.
  Object* list = Send(ChecklistProc, msg::kCreate, name, place->x, place->y, labels,
                      static_cast<const int16_t*>(flags), ColorMap(), nullptr)
                     .instance();
  // Must come before OpenEditor, which shows and runs the list and has closed and destroyed it by
  // the time it returns; `list` may not be used after that call.
  Send(ChecklistProc, msg::kAtLeastOne, list, required);
  OpenEditor(ChecklistProc, list, [&] { Send(ChecklistProc, msg::kAct, list, flags); });
  // OpenEditor's answer is dropped, so the caller gets 1 whether the list acted or the click
  // missed it.
  return 1;
}

int16_t EditIncludedInversions() {
  return EditArray("included inversions", kInversionLabels, &OptionSet::inversions, kRequired);
}
int16_t EditIncludedIntervals() {
  return EditArray("included intervals", kIntervalLabels, &OptionSet::intervals, kRequired);
}
int16_t EditIncludedTriads() {
  return EditArray("included triads", kTriadLabels, &OptionSet::triads, kRequired);
}
int16_t EditIncludedSevenths() {
  return EditArray("included 7ths", kSeventhLabels, &OptionSet::sevenths, kRequired);
}
int16_t EditIncludedNinths() {
  return EditArray("included 9ths", kNinthLabels, &OptionSet::ninths, kRequired);
}
int16_t EditIncludedElevenths() {
  return EditArray("included 11ths", kEleventhLabels, &OptionSet::elevenths, kRequired);
}
int16_t EditIncludedThirteenths() {
  return EditArray("included 13ths", kThirteenthLabels, &OptionSet::thirteenths, kRequired);
}
int16_t EditIncludedScales() {
  return EditArray("included scales", kScaleLabels, &OptionSet::scales, kRequired);
}
// May end with every flag off, unlike the included-item lists: these are switches for whole
// families, and so are those of EditArpeggiation.
int16_t EditMovingRoots() {
  return EditArray("moving roots", kMovingRootLabels, &OptionSet::movingRoot, kMayBeEmpty);
}
int16_t EditArpeggiation() {
  return EditArray("arpeggiation", kArpeggiationLabels, &OptionSet::arpeggiate, kMayBeEmpty);
}

}  // namespace qlt
