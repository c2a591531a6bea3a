// Pictures of the piano and the guitar on every display kind, with notes shown, a key held in a
// judged click and both answer marks, written to the build folder's gallery/ to look at.
#include <gtest/gtest.h>

#include <string>

#include "instruments/answer_mark.h"
#include "instruments/instrument_panel.h"
#include "platform/graphics.h"
#include "tests/instruments/instrument_fixture.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::InstrumentScreen;

struct Point {
  int x = 0, y = 0;
};

// A judged click on the note at `right` (its key held, the right mark up); while it is held, a
// wrong mark at `wrong`; the picture is taken while both are up.
void SnapJudgedClick(InstrumentScreen& screen, InstrumentPanel* panel, Point right, int note,
                     Point wrong, const std::string& name) {
  screen.SetPointer(right.x, right.y);
  screen.HoldButton(1, [&] {
    screen.SetPointer(wrong.x, wrong.y);
    screen.HoldButton(1, [&] { screen.Snap(name); });
    ShowAnswerMark(1, 0);
  });
  EXPECT_EQ(Send(InstrumentPanelProc, msg::kQuiz, panel, note).value(), note) << name;
}

TEST(Gallery, Instruments) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    InstrumentScreen screen(display);
    gfx::SetFillPattern(screen.scheme()->menuBarPattern, screen.scheme()->deskColour);
    gfx::Bar(0, 0, screen.maxX(), screen.maxY());
    const InstrumentPlace place = InstrumentPlaceFor(static_cast<int16_t>(display.kind));

    auto* panel =
        Send(InstrumentPanelProc, msg::kCreate, "instrument", kPiano).As<InstrumentPanel>();
    Send(InstrumentPanelProc, msg::kShow, panel);
    for (int note : {36, 42, 61, 64, 67, 70, 84})
      Send(InstrumentPanelProc, msg::kOnAction, panel, note);
    const int keyY = place.keyboardY + place.whiteHeight - 10;
    SnapJudgedClick(screen, panel, {place.keyboardX + 2 + 15 * (place.whiteWidth + 2) + 8, keyY},
                    62, {place.keyboardX + 2 + 24 * (place.whiteWidth + 2) + 8, keyY},
                    std::string("piano_") + display.tag);

    gfx::SetFillPattern(screen.scheme()->menuBarPattern, screen.scheme()->deskColour);
    gfx::Bar(0, place.keyboardY - 5, screen.maxX(), screen.maxY());
    Send(InstrumentPanelProc, msg::kUpdate, panel, kGuitar);
    Send(InstrumentPanelProc, msg::kShow, panel);
    for (int note : {40, 64, 69, 52, 57}) Send(InstrumentPanelProc, msg::kOnAction, panel, note);
    const int cell = display.kind == 1 ? 10 : 14;
    SnapJudgedClick(screen, panel, {place.neckX + 40 + 40 * 6 + 20, place.neckY + 2 + cell * 2 + 4},
                    62, {place.neckX + 40 + 40 * 10 + 20, place.neckY + 2 + cell * 4 + 4},
                    std::string("guitar_") + display.tag);
    Send(InstrumentPanelProc, msg::kDestroy, panel);
  }
}

}  // namespace
}  // namespace qlt
