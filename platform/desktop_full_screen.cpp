// The window manager check behind full screen, through Xlib on the window's own X connection.
#include "platform/desktop_full_screen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(QLT_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace pc {

#if defined(QLT_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
namespace {

// A window that went away between the two reads gives an X error; it only means "no manager".
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

// The window named by `window`'s _NET_SUPPORTING_WM_CHECK property, or 0.
Window SupportingWindow(Display* display, Window window, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  Window named = 0;
  if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                         &after, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return named;
}

bool X11WindowManagerRuns(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window root = DefaultRootWindow(display);
  XSync(display, False);
  int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler(IgnoreXError);
  const Window manager = SupportingWindow(display, root, check);
  const bool runs = manager != 0 && SupportingWindow(display, manager, check) == manager;
  XSync(display, False);
  XSetErrorHandler(previous);
  return runs;
}

}  // namespace
#endif

bool DesktopGrantsFullScreen(SDL_Window* window) {
#if defined(QLT_HAVE_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr) {
    return X11WindowManagerRuns(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return true;
}

}  // namespace pc
