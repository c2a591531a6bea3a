// The window title service: forwards to the current machine.
#include "platform/window_title.h"

#include "platform/machine.h"

namespace pc {

void SetWindowTitle(const std::string& title) { Machine::Current().SetWindowTitle(title); }

}  // namespace pc
