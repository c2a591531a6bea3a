// Whether the desktop can put a window in full screen. On X11 that is the window manager's work;
// a bare X server (no window manager) leaves a window at its size whatever the program asks, so
// the display then makes the window the screen's size itself.
#pragma once

struct SDL_Window;

namespace pc {

// True when a window manager runs that takes full-screen requests: on X11 one that announces
// itself on the root window as the desktop standard says (_NET_SUPPORTING_WM_CHECK, checked on
// its own window so a stale announcement of one that has gone does not count); on the other
// video drivers (Wayland, SDL's dummy driver) always.
bool DesktopGrantsFullScreen(SDL_Window* window);

}  // namespace pc
