// Where the frame buffer is shown: a host window, or nothing (headless). The display also brings
// the host's input in: it turns window events into mouse and keyboard events of the virtual PC.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/framebuffer.h"

namespace pc {

class MouseDriver;
class Keyboard;

class Display {
 public:
  virtual ~Display() = default;
  // Shows the frame with the mouse pointer drawn over it (never into the frame buffer).
  virtual void Present(const FrameBuffer& frame, const MouseDriver& mouse) = 0;
  // Takes the host's pending events; answers false when the user closed the window.
  virtual bool PumpEvents(MouseDriver& mouse, Keyboard& keyboard) = 0;
  // Waits up to timeout_ms (negative: no limit) for a host event or a Wake; a Wake that came
  // since the last wait ends it at once. Headless displays just sleep.
  virtual void WaitForEvent(int timeout_ms) = 0;
  // Thread-safe: ends a WaitForEvent early (host MIDI input arrived).
  virtual void Wake() = 0;
  // Moves the host pointer to a screen pixel (the program moved the mouse).
  virtual void WarpPointer(int x, int y) = 0;
  // A new display mode was opened (size and aspect change).
  virtual void ModeChanged(const FrameBuffer& frame) = 0;
  // The host window's title; a display without a window has none.
  virtual void SetTitle(const std::string& title) {}
};

std::unique_ptr<Display> MakeHeadlessDisplay();
// A window on the host desktop; falls back to headless with one message when there is none.
std::unique_ptr<Display> MakeWindowDisplay(const std::string& title);

// Writes the frame as a PNG file; answers false (and leaves no file, `why` saying why) when it
// cannot. Only a regular file or a new name is written: a device, a link or a pipe is refused.
bool WritePng(const FrameBuffer& frame, const std::string& path, std::string* why = nullptr);

}  // namespace pc
