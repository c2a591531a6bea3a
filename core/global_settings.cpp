// The global settings record.
#include "core/global_settings.h"

namespace qlt {

GlobalSettings globalSettings;

void ResetGlobalSettings() { globalSettings = GlobalSettings{}; }

}  // namespace qlt
