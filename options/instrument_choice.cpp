// The Instrument menu's choices.
#include "options/instrument_choice.h"

#include "core/option_set_record.h"
#include "instruments/instrument_panel.h"
#include "instruments/instrument_switch.h"

namespace qlt {

// Calls SwitchInstrument only when an option set exists and holds another instrument; the answer
// is 1 either way, so it does not tell whether a switch took place.
int16_t ChooseInstrument(int16_t kind) {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr || options->instrument == kind) return 1;
  SwitchInstrument(kind);
  return 1;
}

int16_t ChooseGuitar() { return ChooseInstrument(kGuitar); }
int16_t ChoosePiano() { return ChooseInstrument(kPiano); }

}  // namespace qlt
