// The notes each on-screen instrument can play and judge.
#pragma once

#include <cstdint>
#include <optional>

#include "theory/scale_degrees.h"

namespace qlt {

// The piano's keys 36-84, the guitar's open strings and frets 40-78; none for an instrument
// kind (the option set's `instrument`) that shows no instrument.
std::optional<NoteRange> InstrumentRange(int16_t instrument);

}  // namespace qlt
