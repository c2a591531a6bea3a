// The instruments' ranges, from their own tables.
#include "instruments/instrument_range.h"

#include "instruments/guitar_tables.h"
#include "instruments/instrument_panel.h"
#include "instruments/piano_keyboard.h"

namespace qlt {

// Turns an instrument kind into the lowest and highest note that instrument's own constants give,
// and answers an empty optional for every other value.
std::optional<NoteRange> InstrumentRange(int16_t instrument) {
  switch (instrument) {
    case kPiano: return NoteRange{kPianoLowNote, kPianoHighNote};
    case kGuitar: return NoteRange{kGuitarLowNote, kGuitarHighNote};
    default: return std::nullopt;
  }
}

}  // namespace qlt
