// The global settings record.
#include "app/global_settings.h"

namespace qlt {

GlobalSettings globalSettings;

void ResetGlobalSettings() { globalSettings = GlobalSettings{}; }

}  // namespace qlt
