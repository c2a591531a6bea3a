// A window display on SDL's dummy video driver for the display tests: the SDL window found by
// id, a 640x350 screen presented once, and events pushed into SDL's queue as a desktop would
// deliver them. The driver setting is put back afterwards.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/framebuffer.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/window_geometry.h"

namespace pc::window_test {

class DummyWindowFixture : public ::testing::Test {
 protected:
  // Opens the display titled `title` and presents `frame` on it (call from SetUp).
  void Open(const char* title, FrameBuffer frame) {
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) saved_driver_ = old;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    display_ = MakeWindowDisplay(title);
    ASSERT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the dummy driver must give a window display";
    for (Uint32 id = 1; id < 1000 && window_ == nullptr; ++id) window_ = SDL_GetWindowFromID(id);
    ASSERT_NE(window_, nullptr);
    frame_ = std::move(frame);
    mouse_.SetScreen(frame_.width(), frame_.height());
    MouseRegisters reset{};
    mouse_.Interrupt(reset);
    display_->ModeChanged(frame_);
    display_->Present(frame_, mouse_);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    display_.reset();
    if (saved_driver_) {
      setenv("SDL_VIDEODRIVER", saved_driver_->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }

  void PushButton(Point window, Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = window.x;
    e.button.y = window.y;
    SDL_PushEvent(&e);
  }
  void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = SDL_PRESSED;
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  std::optional<std::string> saved_driver_;
  std::unique_ptr<Display> display_;
  SDL_Window* window_ = nullptr;
  FrameBuffer frame_;
  MouseDriver mouse_{true};
  Keyboard keyboard_;
};

}  // namespace pc::window_test
