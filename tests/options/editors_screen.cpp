// The editor test screen.
#include "tests/options/editors_screen.h"

#include <array>
#include <cstdlib>

#include "core/global_settings.h"
#include "core/handles.h"
#include "options/checklist.h"
#include "options/option_set.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "sound/mpu_port.h"
#include "toolkit/ok_cancel_bar.h"

namespace qlt::testing {

// Builds a screen whose notes can be read back as data, and writes the click scripts that drive
// it. The constructor publishes the scheme and the option set through global handles, which the
// destructor empties again. Sounded decodes the machine's trace from the line count that Forget
// last stored, so the trace itself is never cut. The script helpers only build text, so a script
// can be ready before the screen that runs it.
EditorScreen::EditorScreen(DisplayCase display, const std::string& script)
    : screen_(display, script) {
  SetHandle("color map", Handle{ColorSchemeProc, screen_.scheme()});
  options_ = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  SetHandle("config", Handle{OptionSetProc, options_});
  // The interface in UART mode takes the notes as the sound selection would leave it.
  if (MpuCommand(kMpuUartMode) == kMpuAcknowledge) globalSettings.mpuActive = 1;
  Forget();
}

std::string ClickAt(int x, int y) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Halves round down: x 40 with width 15 clicks at 47.
std::string ClickOn(const Object* o) { return ClickAt(o->x + o->w / 2, o->y + o->h / 2); }

std::string RightClickOn(const Object* o) {
  return "rclick " + std::to_string(o->x + o->w / 2) + " " + std::to_string(o->y + o->h / 2) + "\n";
}

std::string ChecklistClicks(int x, int y, const char* const* labels, const std::vector<int>& items,
                            bool ok) {
  // The probe's destructor empties the global handles, so call this before creating the screen
  // that will run the script.
  EditorScreen probe;
  const std::array<int16_t, 24> flags{};
  auto* list = Send(ChecklistProc, msg::kCreate, "probe", x, y, labels, flags.data(),
                    probe.scheme(), nullptr)
                   .As<Checklist>();
  std::string script;
  for (int i : items) script += ClickOn(list->items[static_cast<size_t>(i)]);
  script += ClickOn(ok ? static_cast<Object*>(list->pair->okButton) : list->pair->cancelButton);
  Send(ChecklistProc, msg::kDestroy, list);
  return script;
}

// The handles are emptied first, so neither name leads to the option set once it is destroyed.
EditorScreen::~EditorScreen() {
  SetHandle("config", Handle{});
  SetHandle("color map", Handle{});
  Send(OptionSetProc, msg::kDestroy, options_);
}

std::vector<SoundedNote> EditorScreen::Sounded() {
  // Every message carries its status byte, so a note-on is three lines: 9n, note, velocity.
  std::vector<std::pair<int, int>> bytes;  // time, byte
  const std::vector<std::string>& lines = machine().trace().lines();
  for (size_t i = forgotten_; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t at = line.find(" mpu ");
    if (at == std::string::npos) continue;
    // The line starts with its time; the 5 skips " mpu " to reach the byte in hex.
    bytes.emplace_back(std::atoi(line.c_str()),
                       static_cast<int>(std::strtol(line.c_str() + at + 5, nullptr, 16)));
  }
  std::vector<SoundedNote> notes;
  for (size_t i = 0; i + 2 < bytes.size(); ++i) {
    const int status = bytes[i].second;
    // Velocity 0 ends a note, so it is not counted. Bytes 92 3E 40 give channel 3, note 62.
    if ((status & 0xF0) != 0x90 || bytes[i + 2].second == 0) continue;
    notes.push_back({bytes[i].first, (status & 0x0F) + 1, bytes[i + 1].second});
    // With the loop's own step this passes all three bytes.
    i += 2;
  }
  return notes;
}

std::vector<int> EditorScreen::SoundedNotes() {
  std::vector<int> notes;
  for (const SoundedNote& n : Sounded()) notes.push_back(n.note);
  return notes;
}

void EditorScreen::Forget() { forgotten_ = machine().trace().lines().size(); }

int EditorScreen::NowCs() { return static_cast<int>(machine().clock().now_us() / 10000); }

int EditorScreen::Pixel(int x, int y) { return gfx::GetPixel(x, y); }

std::vector<uint8_t> EditorScreen::Area(int x, int y, int w, int h) {
  std::vector<uint8_t> pixels;
  // Pixel (column, row) lands at index (row - y) * w + (column - x).
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      pixels.push_back(static_cast<uint8_t>(gfx::GetPixel(column, row)));
    }
  }
  return pixels;
}

}  // namespace qlt::testing
