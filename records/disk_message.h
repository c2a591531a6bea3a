// The message of a save that did not reach the disk.
#pragma once

namespace qlt {

// The OK panel " Sorry... an error occured while saving your information ... ".
void ShowDiskMessage();

}  // namespace qlt
