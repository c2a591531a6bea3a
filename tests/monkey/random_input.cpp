// Random input events.
#include "random_input.h"

#include <cstdio>
#include <string>

namespace monkey {
namespace {

const std::vector<std::string> kNamedKeys = {
    "Enter", "Esc", "Backspace", "Tab",    "Space",    "Left",   "Right", "Up", "Down",
    "Home",  "End", "Delete",    "PageUp", "PageDown", "Insert", "F1",    "F2", "F3",
    "F4",    "F5",  "F6",        "F7",     "F8",       "F9",     "F10"};

std::string Hex(int byte) {
  char text[4];
  std::snprintf(text, sizeof text, "%02x", byte & 0xFF);
  return text;
}

// Mostly anywhere on the screen, often on something that takes clicks, now and then off the
// screen's edge (the mouse driver keeps the pointer inside), often near the last press, where an
// option's pop-up opens.
Point SomePoint(const Layout* layout, Rng& rng, const ScriptLines& script) {
  const int w = layout != nullptr ? layout->width : 640;
  const int h = layout != nullptr ? layout->height : 350;
  if (rng.Chance(25)) {
    const Point last = script.last_press();
    return {last.x + rng.Between(-40, 90), last.y + rng.Between(-30, 60)};
  }
  if (layout != nullptr && rng.Chance(40)) {
    const Point spot = rng.Pick(layout->HotSpots());
    return {spot.x + rng.Between(-6, 6), spot.y + rng.Between(-4, 4)};
  }
  if (rng.Chance(3)) return {rng.Between(-50, w + 50), rng.Between(-50, h + 50)};
  // The middle of the screen, where the dialogs open.
  if (rng.Chance(30)) return {rng.Between(w / 4, 3 * w / 4), rng.Between(h / 4, 3 * h / 4)};
  return {rng.Below(w), rng.Below(h)};
}

void Key(Rng& rng, ScriptLines& script) {
  if (rng.Chance(60)) {
    script.Key(rng.Pick(kNamedKeys));
  } else {
    script.Key(std::string(1, static_cast<char>(rng.Between('!', '~'))));
  }
}

void Text(Rng& rng, ScriptLines& script) {
  std::string text;
  const int n = rng.Between(1, 30);
  for (int i = 0; i < n; ++i) text += static_cast<char>(rng.Between(' ', '~'));
  script.Type(text);
}

void Drag(const Layout* layout, Rng& rng, ScriptLines& script) {
  Point p = SomePoint(layout, rng, script);
  script.Press(p, rng.Chance(20));
  // An input pass takes a line at each of its polls: a drag needs time between its lines.
  script.Wait(rng.Between(20, 200));
  const int moves = rng.Between(0, 6);
  for (int i = 0; i < moves; ++i) {
    p = {p.x + rng.Between(-40, 40), p.y + rng.Between(-30, 30)};
    script.Move(p);
    script.Wait(rng.Between(rng.Chance(80) ? 20 : 0, 600));
  }
  if (rng.Chance(90)) script.Release();
}

// A note on or off in the keyboard's range, on any channel, sometimes with running status or a
// velocity of 0.
void Note(Rng& rng, ScriptLines& script) {
  const int status = (rng.Chance(70) ? 0x90 : 0x80) | (rng.Chance(80) ? 0 : rng.Below(16));
  const int note = rng.Chance(90) ? rng.Between(36, 96) : rng.Below(128);
  const int velocity = rng.Chance(85) ? rng.Between(1, 127) : 0;
  std::string line = "midi " + Hex(status) + " " + Hex(note) + " " + Hex(velocity);
  if (rng.Chance(20)) line += " " + Hex(rng.Between(36, 96)) + " " + Hex(rng.Below(128));
  script.Add(line);
}

// Anything: cut-off messages, stray data bytes, system exclusive, real-time bytes.
void GarbageMidi(Rng& rng, ScriptLines& script) {
  std::string line = "midi";
  const int n = rng.Between(1, 16);
  for (int i = 0; i < n; ++i) {
    const int kind = rng.Below(4);
    const int byte = kind == 0   ? rng.Between(0xF0, 0xFF)
                     : kind == 1 ? rng.Between(0x80, 0xEF)
                                 : rng.Below(0x80);
    line += " " + Hex(byte);
  }
  script.Add(line);
}

}  // namespace

void AddRandomInput(const Layout* layout, Rng& rng, int events, ScriptLines& script) {
  for (int i = 0; i < events; ++i) {
    const int roll = rng.Below(100);
    if (roll < 30) {
      script.Click(SomePoint(layout, rng, script));
    } else if (roll < 36) {
      script.RightClick(SomePoint(layout, rng, script));
    } else if (roll < 42) {
      Drag(layout, rng, script);
    } else if (roll < 45) {
      const int what = rng.Below(3);
      if (what == 0)
        script.Press(SomePoint(layout, rng, script), rng.Chance(30));
      else if (what == 1)
        script.Release();
      else
        script.Move(SomePoint(layout, rng, script));
    } else if (roll < 60) {
      Key(rng, script);
    } else if (roll < 62) {
      Text(rng, script);
    } else if (roll < 71) {
      Note(rng, script);
    } else if (roll < 75) {
      GarbageMidi(rng, script);
    } else if (roll < 81) {
      // The notes just played, as they were or a little off.
      if (rng.Chance(70))
        script.Heard();
      else
        script.Add("heard " + std::to_string(rng.Between(-3, 3)));
    } else if (roll < 94) {
      script.Wait(rng.Between(0, 400));
    } else if (roll < 99) {
      script.Wait(rng.Between(500, 8000));
    } else if (rng.Chance(30)) {
      script.Add("close");
    } else {
      script.Wait(rng.Between(0, 100));
    }
  }
}

}  // namespace monkey
