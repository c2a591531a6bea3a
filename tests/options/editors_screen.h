// The screen the staff and editor tests run on: a toolkit screen with the option set "config"
// registered, notes going to the MIDI interface so the trace shows them, and readers of the
// notes that sounded and of the screen's pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/option_set_record.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt::testing {

// A note-on written to the MIDI interface: when (hundredths since start), channel 1-16, note.
struct SoundedNote {
  int time_cs = 0;
  int channel = 0;
  int note = 0;
};

// Script lines: a left click in the middle of an object, or at a point.
std::string ClickOn(const Object* o);
std::string ClickAt(int x, int y);
std::string RightClickOn(const Object* o);
// Clicks on the given items of a checklist with these labels opened at (x, y), then on OK or
// CANCEL.
std::string ChecklistClicks(int x, int y, const char* const* labels, const std::vector<int>& items,
                            bool ok);

// The screen also registers its scheme as "color map", the scheme the menus and editors use.
class EditorScreen {
 public:
  explicit EditorScreen(DisplayCase display = {}, const std::string& script = {});
  ~EditorScreen();
  EditorScreen(const EditorScreen&) = delete;
  EditorScreen& operator=(const EditorScreen&) = delete;

  ToolkitScreen& screen() { return screen_; }
  ColorScheme* scheme() { return screen_.scheme(); }
  OptionSet& options() { return *options_; }
  pc::Machine& machine() { return screen_.machine(); }

  // The note-ons (velocity above 0) the MIDI interface got, in order; Forget drops those so far.
  std::vector<SoundedNote> Sounded();
  std::vector<int> SoundedNotes();
  void Forget();
  int NowCs();

  int Pixel(int x, int y);
  // The rectangle's pixels, row by row.
  std::vector<uint8_t> Area(int x, int y, int w, int h);

 private:
  ToolkitScreen screen_;
  OptionSet* options_ = nullptr;
  size_t forgotten_ = 0;
};

}  // namespace qlt::testing
