// The instrument test screen.
#include "tests/instruments/instrument_fixture.h"

#include "core/handles.h"
#include "platform/graphics.h"
#include "platform/opl_registers.h"
#include "sound/input_object.h"

namespace qlt::testing {
namespace {

struct HeldState {
  int asksLeft = 0;
  int asks = 0;
  std::function<void()> whileHeld;
};
HeldState held;

// The input object, except that "BUTTON DOWN" may answer for a held button.
Answer HoldingInputProc(Message message, Target target, const Args& args) {
  if (message == msg::kButtonDown) {
    ++held.asks;
    if (held.asksLeft > 0) {
      --held.asksLeft;
      if (held.whileHeld) {
        // Moved out before the call because the callback may itself call HoldButton, which would
        // otherwise replace the function while it runs.
        const std::function<void()> look = std::move(held.whileHeld);
        held.whileHeld = nullptr;
        look();
      }
      return 1;
    }
  }
  return InputObjectProc(message, target, args);
}

}  // namespace

InstrumentScreen::InstrumentScreen(DisplayCase display, const std::string& script)
    : ToolkitScreen(display, script) {
  held = HeldState{};
  SetHandle("action", Handle{HoldingInputProc, input()});
}

InstrumentScreen::~InstrumentScreen() {
  held = HeldState{};
  // The base class is still whole here, so input() can be used.
  SetHandle("action", Handle{InputObjectProc, input()});
}

void InstrumentScreen::HoldButton(int asks, std::function<void()> whileHeld) {
  held.asksLeft = asks;
  held.whileHeld = std::move(whileHeld);
}

int InstrumentScreen::buttonAsks() const { return held.asks; }

int InstrumentScreen::Ink(int colour) {
  // Sixteen-colour modes keep the low four bits, so colour 17 reads as 1.
  return machine().screen().monochrome() ? (colour != 0 ? 1 : 0) : (colour & 15);
}

int InstrumentScreen::Pixel(int x, int y) { return gfx::GetPixel(x, y); }

void InstrumentScreen::PressAt(int x, int y) {
  SetPointer(x, y);
  input()->kind = kMousePress;
  input()->value = 0;
  input()->pending = 0;
}

std::vector<int> InstrumentScreen::TakeNotes() {
  // Read from the trace: a script takes the devices' started notes for its "heard" lines.
  std::vector<int> notes;
  const std::vector<std::string>& lines = machine().trace().lines();
  // The position outlives the call, so each trace line is read once.
  for (; traceRead_ < lines.size(); ++traceRead_) {
    const size_t at = lines[traceRead_].find(" speaker on ");
    // The searched text is 12 characters long, so the number after it starts at at + 12.
    if (at != std::string::npos) {
      notes.push_back(pc::opl::NearestNote(std::stod(lines[traceRead_].substr(at + 12))));
    }
  }
  return notes;
}

}  // namespace qlt::testing
