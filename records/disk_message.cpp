// The disk message.
#include "records/disk_message.h"

#include "toolkit/message_panels.h"

namespace qlt {

// Hands ShowMessage five lines padded with spaces to one width, the first and the last of them
// blank.
void ShowDiskMessage() {
  ShowMessage({"                                   ", " Sorry... an error occured while   ",
               " saving your information. Have you ", " run out of room on your disk?     ",
               "                                   "});
}

}  // namespace qlt
