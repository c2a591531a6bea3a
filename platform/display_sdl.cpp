// The host window of the virtual PC (SDL2): the frame buffer scaled to a centred 4:3 picture with
// the mouse arrow drawn over it, and the window's mouse and key events turned into the PC's input.
// The picture is scaled sharp: enlarged by whole multiples first (every pixel a block of one size),
// then interpolated the rest of the way, so pixel edges stay crisp and no row or column is
// doubled where its neighbour is not, at any window size.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop_full_screen.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/window_geometry.h"

namespace pc {

namespace {

// The mouse arrow, drawn in screen pixels (square ones: its height follows the horizontal scale).
// '#' outline, '.' body, ' ' transparent; the hot spot is the top-left corner.
// How long after a host event the waits stay bounded, for SDL's own deferred handling.
constexpr Uint32 kEventAftermath_ms = 300;

constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = 16;
constexpr const char* kArrow[kArrowHeight] = {
    "#          ",  //
    "##         ",  //
    "#.#        ",  //
    "#..#       ",  //
    "#...#      ",  //
    "#....#     ",  //
    "#.....#    ",  //
    "#......#   ",  //
    "#.......#  ",  //
    "#........# ",  //
    "#.....#####",  //
    "#..#..#    ",  //
    "#.# #..#   ",  //
    "##  #..#   ",  //
    "#    #..#  ",  //
    "      ##   ",  //
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Keeps the SDL subsystems this display uses alive for its lifetime.
class SdlVideo {
 public:
  static constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  SdlVideo() : ok_(SDL_InitSubSystem(kSubsystems) == 0) {}
  ~SdlVideo() {
    if (ok_) SDL_QuitSubSystem(kSubsystems);
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

struct PointerState {
  bool visible = false;
  int x = 0;
  int y = 0;
};

// Decodes UTF-8 text (as SDL delivers typed text) into code points; malformed bytes are skipped.
std::u32string DecodeUtf8(const char* text) {
  std::u32string out;
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  while (*s != 0) {
    unsigned char lead = *s++;
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    if (extra < 0) continue;
    char32_t c = extra == 0 ? lead : char32_t(lead & (0x3F >> extra));
    bool good = true;
    for (int i = 0; i < extra; ++i) {
      if ((*s & 0xC0) != 0x80) {
        good = false;
        break;
      }
      c = (c << 6) | (*s++ & 0x3F);
    }
    if (good) out.push_back(c);
  }
  return out;
}

// The BIOS key for a key that types no text: Enter, Esc, Backspace, Tab, Ctrl+letter, and the
// extended keys (character 0 and the scan code). False for keys the PC would not report this way.
bool KeyToBios(const SDL_Keysym& key, KeyStroke& out) {
  const bool numlock = (key.mod & KMOD_NUM) != 0;
  auto extended = [&out](uint8_t scan_code) {
    out = {0, scan_code};
    return true;
  };
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: out = {13, 28}; return true;
    case SDLK_ESCAPE: out = {27, 1}; return true;
    case SDLK_BACKSPACE: out = {8, 14}; return true;
    case SDLK_TAB: out = {9, 15}; return true;
    case SDLK_HOME: return extended(scan::kHome);
    case SDLK_UP: return extended(scan::kUp);
    case SDLK_PAGEUP: return extended(scan::kPageUp);
    case SDLK_LEFT: return extended(scan::kLeft);
    case SDLK_RIGHT: return extended(scan::kRight);
    case SDLK_END: return extended(scan::kEnd);
    case SDLK_DOWN: return extended(scan::kDown);
    case SDLK_PAGEDOWN: return extended(scan::kPageDown);
    case SDLK_INSERT: return extended(scan::kInsert);
    case SDLK_DELETE: return extended(scan::kDelete);
    default: break;
  }
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F10) {
    return extended(uint8_t(scan::kF1 + (key.sym - SDLK_F1)));
  }
  // The keypad without Num Lock is the cursor block; with it, its digits arrive as text.
  if (!numlock) {
    switch (key.sym) {
      case SDLK_KP_7: return extended(scan::kHome);
      case SDLK_KP_8: return extended(scan::kUp);
      case SDLK_KP_9: return extended(scan::kPageUp);
      case SDLK_KP_4: return extended(scan::kLeft);
      case SDLK_KP_6: return extended(scan::kRight);
      case SDLK_KP_1: return extended(scan::kEnd);
      case SDLK_KP_2: return extended(scan::kDown);
      case SDLK_KP_3: return extended(scan::kPageDown);
      case SDLK_KP_0: return extended(scan::kInsert);
      case SDLK_KP_PERIOD: return extended(scan::kDelete);
      default: break;
    }
  }
  // Ctrl with a letter gives the control codes 1-26; the host types no text for it.
  if ((key.mod & KMOD_CTRL) && !(key.mod & KMOD_ALT) && key.sym >= SDLK_a && key.sym <= SDLK_z) {
    out = {uint8_t(key.sym - SDLK_a + 1), 0};
    return true;
  }
  return false;
}

// Alt+Enter switches between the window and full screen; the program never sees it.
bool IsFullScreenToggle(const SDL_Keysym& key) {
  return (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && (key.mod & KMOD_ALT) &&
         !(key.mod & (KMOD_CTRL | KMOD_SHIFT | KMOD_GUI));
}

class SdlDisplay final : public Display {
 public:
  // Answers nullptr and the reason when there is no usable video device.
  static std::unique_ptr<SdlDisplay> Open(const std::string& title, std::string& error);
  ~SdlDisplay() override = default;

  void Present(const FrameBuffer& frame, const MouseDriver& mouse) override;
  bool PumpEvents(MouseDriver& mouse, Keyboard& keyboard) override;
  void WaitForEvent(int timeout_ms) override;
  void Wake() override;
  void WarpPointer(int x, int y) override;
  void ModeChanged(const FrameBuffer& frame) override;
  void SetTitle(const std::string& title) override;

 private:
  SdlDisplay() = default;

  WindowGeometry MouseGeometry() const;   // in window coordinates, as mouse events give them
  WindowGeometry OutputGeometry() const;  // in renderer pixels (differ on high-density screens)
  Point ComfortableSize(int mode_width, int mode_height) const;
  Point FittingScale(Point scale) const;
  bool CreateFrameTexture(Point scale);
  bool CreateArrowTexture(int scale);
  void UploadFrame();
  void Render();
  void HandleEvent(const SDL_Event& event, MouseDriver& mouse, Keyboard& keyboard);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleMouseMotion(const SDL_MouseMotionEvent& event, MouseDriver& mouse);
  void HandleMouseButton(const SDL_MouseButtonEvent& event, MouseDriver& mouse);
  void HandleTextInput(const SDL_TextInputEvent& event, Keyboard& keyboard);
  void HandleKeyDown(const SDL_KeyboardEvent& event, Keyboard& keyboard);
  bool IsFullScreen() const;
  void ToggleFullScreen();

  std::unique_ptr<SdlVideo> video_;  // destroyed last
  WindowPtr window_;
  RendererPtr renderer_;
  // The frame enlarged by whole multiples (frame_scale_), drawn to the window interpolated; the
  // arrow likewise, square, by arrow_scale_.
  TexturePtr frame_texture_;
  Point frame_scale_;
  bool frame_stale_ = true;  // rgb_ changed since the texture was filled
  TexturePtr arrow_texture_;
  int arrow_scale_ = 0;
  Uint32 wake_event_ = 0;
  std::atomic<bool> wake_pending_{false};
  int screen_w_ = 640;
  int screen_h_ = 350;
  std::vector<uint32_t> rgb_;  // the last presented frame, to repaint and to rebuild lost textures
  // Which frame rgb_ holds: a present that only moved the pointer skips the conversion.
  uint64_t rgb_generation_ = 0;
  const uint8_t* rgb_source_ = nullptr;
  PointerState pointer_;       // as the last present drew it
  bool repaint_ = false;       // the window needs the last picture again (exposed, resized)
  bool pending_warp_ = false;  // the motion event that our own warp causes is not user input
  Point warp_target_;
  bool closed_ = false;
  std::optional<SDL_Event> held_;  // taken by a wait, handled by the next pump
  Uint32 last_event_ticks_ = 0;    // when the last host event was handled
  Point windowed_size_;            // the window's size before it went full screen
  Point windowed_position_;
  bool own_full_screen_ = false;  // the screen's size made by us, for a desktop that grants none
};

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const std::string& title, std::string& error) {
  std::unique_ptr<SdlDisplay> display(new SdlDisplay());
  // A click that gives the window the focus is a click for the program too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Each texture sets its own sampling (the enlarged frame and arrow: linear).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  display->video_ = std::make_unique<SdlVideo>();
  if (!display->video_->ok()) {
    error = SDL_GetError();
    return nullptr;
  }
  Point size = display->ComfortableSize(display->screen_w_, display->screen_h_);
  display->window_.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!display->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  display->renderer_.reset(
      SDL_CreateRenderer(display->window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!display->renderer_) {
    display->renderer_.reset(SDL_CreateRenderer(display->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!display->renderer_ || !display->CreateArrowTexture(1)) {
    error = SDL_GetError();
    return nullptr;
  }
  // Shown only now: making a renderer may replace the window (to give it an OpenGL context), and
  // a window mapped before that would flash on the desktop and go.
  SDL_ShowWindow(display->window_.get());
  display->wake_event_ = SDL_RegisterEvents(1);
  // The program draws its own pointer; the host's would be a second one.
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  display->Render();
  return display;
}

WindowGeometry SdlDisplay::MouseGeometry() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  return WindowGeometry(w, h, screen_w_, screen_h_);
}

WindowGeometry SdlDisplay::OutputGeometry() const {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) {
    SDL_GetWindowSize(window_.get(), &w, &h);
  }
  return WindowGeometry(w, h, screen_w_, screen_h_);
}

Point SdlDisplay::ComfortableSize(int mode_width, int mode_height) const {
  int display_index = window_ ? std::max(SDL_GetWindowDisplayIndex(window_.get()), 0) : 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display_index, &usable) != 0) usable = {0, 0, 0, 0};
  // Leave room for the desktop's panels and the window frame.
  return ComfortableWindowSize(mode_width, mode_height, usable.w * 9 / 10, usable.h * 9 / 10);
}

Point SdlDisplay::FittingScale(Point scale) const {
  // A renderer that cannot hold the texture gets the largest multiple it can.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    while (scale.x > 1 && info.max_texture_width > 0 &&
           scale.x * screen_w_ > info.max_texture_width) {
      --scale.x;
    }
    while (scale.y > 1 && info.max_texture_height > 0 &&
           scale.y * screen_h_ > info.max_texture_height) {
      --scale.y;
    }
  }
  return scale;
}

bool SdlDisplay::CreateFrameTexture(Point scale) {
  frame_scale_ = scale;
  frame_stale_ = true;
  frame_texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                         SDL_TEXTUREACCESS_STREAMING, screen_w_ * scale.x,
                                         screen_h_ * scale.y));
  if (!frame_texture_) return false;
  SDL_SetTextureScaleMode(frame_texture_.get(), SDL_ScaleModeLinear);
  return true;
}

bool SdlDisplay::CreateArrowTexture(int scale) {
  const int w = kArrowWidth * scale;
  const int h = kArrowHeight * scale;
  std::vector<uint32_t> argb(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      char c = kArrow[y / scale][x / scale];
      if (c == '#') argb[size_t(y) * w + x] = 0xFF000000u;
      if (c == '.') argb[size_t(y) * w + x] = 0xFFFFFFFFu;
    }
  }
  arrow_scale_ = scale;
  arrow_texture_.reset(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h));
  if (!arrow_texture_) return false;
  SDL_SetTextureScaleMode(arrow_texture_.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(arrow_texture_.get(), SDL_BLENDMODE_BLEND);
  return SDL_UpdateTexture(arrow_texture_.get(), nullptr, argb.data(), w * int(sizeof(uint32_t))) ==
         0;
}

void SdlDisplay::UploadFrame() {
  if (!frame_texture_ || rgb_.size() != size_t(screen_w_) * screen_h_) return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(frame_texture_.get(), nullptr, &pixels, &pitch) != 0) return;
  // Every pixel a block of frame_scale_: a row widened once, then repeated.
  const int fx = frame_scale_.x;
  const int fy = frame_scale_.y;
  auto row_at = [&](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * pitch);
  };
  for (int y = 0; y < screen_h_; ++y) {
    uint32_t* first = row_at(y * fy);
    const uint32_t* source = &rgb_[size_t(y) * screen_w_];
    for (int x = 0; x < screen_w_; ++x) std::fill_n(first + size_t(x) * fx, fx, source[x]);
    for (int k = 1; k < fy; ++k) std::copy_n(first, size_t(screen_w_) * fx, row_at(y * fy + k));
  }
  SDL_UnlockTexture(frame_texture_.get());
  frame_stale_ = false;
}

void SdlDisplay::Render() {
  SDL_Renderer* r = renderer_.get();
  WindowGeometry geometry = OutputGeometry();
  const Rect& draw = geometry.draw_rect();
  SDL_Rect dst{draw.x, draw.y, draw.w, draw.h};
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  if (!rgb_.empty()) {
    // The enlargement follows the window: made anew when the window's whole multiple changes.
    const Point scale = FittingScale(geometry.IntegerScale());
    if (!frame_texture_ || !(scale == frame_scale_)) CreateFrameTexture(scale);
    if (frame_stale_) UploadFrame();
    if (frame_texture_) SDL_RenderCopy(r, frame_texture_.get(), nullptr, &dst);
  }
  if (pointer_.visible) {
    // The arrow's pixels are square, as wide as the screen's; it is clipped at the screen's edge
    // as the PC's own pointer is.
    const int scale = std::max(1, draw.w / screen_w_);
    if (!arrow_texture_ || scale != arrow_scale_) CreateArrowTexture(scale);
    Point corner = geometry.ScreenCornerToWindow(pointer_.x, pointer_.y);
    int w = std::max(1, int((int64_t(kArrowWidth) * draw.w + screen_w_ / 2) / screen_w_));
    int h = std::max(1, int((int64_t(kArrowHeight) * draw.w + screen_w_ / 2) / screen_w_));
    SDL_Rect arrow{corner.x, corner.y, w, h};
    SDL_RenderSetClipRect(r, &dst);
    if (arrow_texture_) SDL_RenderCopy(r, arrow_texture_.get(), nullptr, &arrow);
    SDL_RenderSetClipRect(r, nullptr);
  }
  SDL_RenderPresent(r);
  repaint_ = false;
}

void SdlDisplay::Present(const FrameBuffer& frame, const MouseDriver& mouse) {
  if (frame.empty()) return;
  if (frame.width() != screen_w_ || frame.height() != screen_h_) {
    screen_w_ = frame.width();
    screen_h_ = frame.height();
    frame_texture_.reset();
    rgb_.clear();
  }
  const std::vector<uint8_t>& pixels = frame.pixels();
  if (rgb_.empty() || frame.generation() != rgb_generation_ || pixels.data() != rgb_source_) {
    uint32_t palette[16];
    for (int c = 0; c < 16; ++c) palette[c] = ColourToRgb(uint8_t(c), frame.monochrome());
    rgb_.resize(pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i) rgb_[i] = palette[pixels[i] & 15];
    rgb_generation_ = frame.generation();
    rgb_source_ = pixels.data();
    frame_stale_ = true;
  }
  pointer_ = {mouse.cursor_visible(), mouse.x(), mouse.y()};
  Render();
}

void SdlDisplay::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: repaint_ = true; break;
    default: break;
  }
}

void SdlDisplay::HandleMouseMotion(const SDL_MouseMotionEvent& event, MouseDriver& mouse) {
  if (pending_warp_ && event.x == warp_target_.x && event.y == warp_target_.y) {
    pending_warp_ = false;
    return;
  }
  pending_warp_ = false;
  Point p = MouseGeometry().WindowToScreen(event.x, event.y);
  mouse.HostMove(p.x, p.y);
}

void SdlDisplay::HandleMouseButton(const SDL_MouseButtonEvent& event, MouseDriver& mouse) {
  int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : -1;
  if (button < 0) return;
  // The press is recorded where the button went down, not where the last motion left it.
  Point p = MouseGeometry().WindowToScreen(event.x, event.y);
  mouse.HostMove(p.x, p.y);
  mouse.HostButton(button, event.type == SDL_MOUSEBUTTONDOWN);
}

void SdlDisplay::HandleTextInput(const SDL_TextInputEvent& event, Keyboard& keyboard) {
  for (char32_t c : DecodeUtf8(event.text)) {
    uint8_t code = UnicodeToCp437(c);
    if (code >= 32 && code != 127) keyboard.Push({code, 0});
  }
}

void SdlDisplay::HandleKeyDown(const SDL_KeyboardEvent& event, Keyboard& keyboard) {
  if (IsFullScreenToggle(event.keysym)) {
    if (event.repeat == 0) ToggleFullScreen();
    return;
  }
  KeyStroke key;
  if (KeyToBios(event.keysym, key)) keyboard.Push(key);
}

void SdlDisplay::HandleEvent(const SDL_Event& event, MouseDriver& mouse, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: HandleMouseMotion(event.motion, mouse); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button, mouse); break;
    case SDL_TEXTINPUT: HandleTextInput(event.text, keyboard); break;
    case SDL_KEYDOWN: HandleKeyDown(event.key, keyboard); break;
    case SDL_RENDER_TARGETS_RESET: repaint_ = true; break;
    case SDL_RENDER_DEVICE_RESET:
      // The textures are gone with the device: the next picture rebuilds them from the kept
      // frame.
      frame_texture_.reset();
      arrow_texture_.reset();
      repaint_ = true;
      break;
    default:
      if (wake_event_ != 0 && event.type == wake_event_) wake_pending_.store(false);
      break;
  }
}

bool SdlDisplay::PumpEvents(MouseDriver& mouse, Keyboard& keyboard) {
  auto take = [&](const SDL_Event& event) {
    HandleEvent(event, mouse, keyboard);
    if (event.type != wake_event_) last_event_ticks_ = SDL_GetTicks();
  };
  if (held_) {
    const SDL_Event event = *held_;
    held_.reset();
    take(event);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) take(event);
  // A moved pointer is drawn by the next present, which the machine makes when it sees the move.
  if (repaint_ && !closed_) Render();
  return !closed_;
}

void SdlDisplay::WaitForEvent(int timeout_ms) {
  if (closed_ || timeout_ms == 0) return;
  // SDL finishes some events later in a pump of its own (a focus change settles for 200 ms): for
  // a while after the last event the wait is bounded so that pump comes.
  const Uint32 since_event_ms = SDL_GetTicks() - last_event_ticks_;
  if (since_event_ms < kEventAftermath_ms) {
    const int left_ms = static_cast<int>(kEventAftermath_ms - since_event_ms);
    if (timeout_ms < 0 || timeout_ms > left_ms) timeout_ms = left_ms;
  }
  // The event that ends the wait is taken and held for the next pump.
  if (held_) return;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout_ms < 0 ? -1 : timeout_ms) == 1) held_ = event;
}

void SdlDisplay::Wake() {
  // One wake event in the queue is enough; later wakes until it is taken add nothing.
  if (wake_event_ == 0 || wake_pending_.exchange(true)) return;
  SDL_Event event{};
  event.type = wake_event_;
  if (SDL_PushEvent(&event) != 1) wake_pending_.store(false);
}

void SdlDisplay::WarpPointer(int x, int y) {
  // Only a pointer that is over our window, or in it by focus, is ours to move.
  Uint32 flags = SDL_GetWindowFlags(window_.get());
  if (!(flags & (SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS))) return;
  Point p = MouseGeometry().ScreenToWindow(x, y);
  warp_target_ = p;
  pending_warp_ = true;
  SDL_WarpMouseInWindow(window_.get(), p.x, p.y);
}

void SdlDisplay::ModeChanged(const FrameBuffer& frame) {
  if (frame.empty()) return;
  // A window still at the size we chose for the old mode gets the size for the new one; a size
  // the user chose is kept.
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_.get(), &w, &h);
  Point old_size = ComfortableSize(screen_w_, screen_h_);
  Point new_size = ComfortableSize(frame.width(), frame.height());
  if (!IsFullScreen() && w == old_size.x && h == old_size.y && !(old_size == new_size)) {
    SDL_SetWindowSize(window_.get(), new_size.x, new_size.y);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  screen_w_ = frame.width();
  screen_h_ = frame.height();
  rgb_.clear();
  frame_texture_.reset();
  Render();
}

void SdlDisplay::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_.get(), title.c_str());
}

bool SdlDisplay::IsFullScreen() const {
  return own_full_screen_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlDisplay::ToggleFullScreen() {
  // The desktop's own mode: no mode switch, the picture is letterboxed to the screen's shape and
  // the pointer mapping follows the new window size like any resize.
  SDL_Window* window = window_.get();
  const bool leaving = IsFullScreen();
  if (!leaving) {
    SDL_GetWindowSize(window, &windowed_size_.x, &windowed_size_.y);
    SDL_GetWindowPosition(window, &windowed_position_.x, &windowed_position_.y);
  }
  if (leaving && own_full_screen_) {
    own_full_screen_ = false;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowPosition(window, windowed_position_.x, windowed_position_.y);
  } else if (!leaving && !DesktopGrantsFullScreen(window)) {
    // Nobody would grant the request (a bare X server): the window, without its frame, covers
    // the screen it is on.
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds) != 0) {
      std::fprintf(stderr, "QLT: cannot switch full screen: %s\n", SDL_GetError());
      return;
    }
    own_full_screen_ = true;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_RaiseWindow(window);
  } else if (SDL_SetWindowFullscreen(window, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    std::fprintf(stderr, "QLT: cannot switch full screen: %s\n", SDL_GetError());
    return;
  }
  // Back in a window: the size it had, whatever the desktop did meanwhile.
  if (leaving && windowed_size_.x > 0) {
    SDL_SetWindowSize(window, windowed_size_.x, windowed_size_.y);
  }
  repaint_ = true;
}

}  // namespace

std::unique_ptr<Display> MakeWindowDisplay(const std::string& title) {
  auto no_display = [](const std::string& reason) {
    std::fprintf(stderr, "QLT: no display available (%s); running without a window\n",
                 reason.c_str());
    return MakeHeadlessDisplay();
  };
  const bool has_desktop = std::getenv("DISPLAY") != nullptr ||
                           std::getenv("WAYLAND_DISPLAY") != nullptr ||
                           std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!has_desktop) return no_display("neither DISPLAY nor WAYLAND_DISPLAY is set");
  std::string error;
  std::unique_ptr<SdlDisplay> display = SdlDisplay::Open(title, error);
  if (!display) return no_display(error.empty() ? "no video device" : error);
  return display;
}

}  // namespace pc
