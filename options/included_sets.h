// The check lists of included items (intervals, inversions, the chord families, scales) and of
// the per-family switches (moving roots, arpeggiation): each opens at the last click on the
// option set's flag array; OK with every entry off keeps the old selection where one is needed.
#pragma once

#include <cstdint>

namespace qlt {

// Opens the check list `name` with the labels (ended by nullptr) on the flag array; `required`
// 1: at least one entry must stay marked. Answers 1.
int16_t EditIncludedSet(const char* name, const char* const* labels, int16_t* flags,
                        int16_t required);

int16_t EditIncludedInversions();
int16_t EditIncludedIntervals();
int16_t EditIncludedTriads();
int16_t EditIncludedSevenths();
int16_t EditIncludedNinths();
int16_t EditIncludedElevenths();
int16_t EditIncludedThirteenths();
int16_t EditIncludedScales();
int16_t EditMovingRoots();
int16_t EditArpeggiation();

// The labels of the lists, in array order, each ended by nullptr.
extern const char* const kInversionLabels[];
extern const char* const kIntervalLabels[];
extern const char* const kTriadLabels[];
extern const char* const kSeventhLabels[];
extern const char* const kNinthLabels[];
extern const char* const kEleventhLabels[];
extern const char* const kThirteenthLabels[];
extern const char* const kScaleLabels[];
extern const char* const kArpeggiationLabels[];
extern const char* const kMovingRootLabels[];

}  // namespace qlt
