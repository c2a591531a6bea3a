// The title of the host window the current machine shows its screen in: the program names
// itself (and, later, who is using it) without knowing whether there is a window at all.
#pragma once

#include <string>

namespace pc {

// Sets the title now, or for the window the machine opens with its first display mode.
void SetWindowTitle(const std::string& title);

}  // namespace pc
