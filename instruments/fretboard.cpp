// Fretboard: the guitar's frets.
#include "instruments/fretboard.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/handles.h"
#include "instruments/guitar_tables.h"
#include "instruments/instrument_colours.h"
#include "instruments/shown_note.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/message_panels.h"
#include "toolkit/mouse.h"

namespace qlt {

// Draws the grid of fret cells and translates between cells and notes in both directions. A click
// goes from pointer to cell to note, while a note to be shown is looked up here, strings from the
// top and frets from the nut, first match winning: note 64 is found at string 1, cell 4, as 59 + 4
// + 1. Both ways then light the cell through DrawPosition, which recolours just its string line.
// After a failed search s and f are 6 and 14, outside the board, so callers must check the result
// before using them.
bool FretPositionOfNote(int16_t note, int& s, int& f) {
  for (s = 0; s < kStringCount; ++s) {
    for (f = 0; f < kFretCellCount; ++f) {
      if (FretNote(s, f) == note) return true;
    }
  }
  return false;
}

namespace {

// Frets 3, 5 and 9 have one dot, frets 7 and 12 two.
constexpr int kSingleDotCells[] = {2, 4, 8};
// A cell's index is its fret number less one, so frets 7 and 12 are cells 6 and 11.
constexpr int kDoubleDotCells[] = {6, 11};

// The string line of cell (s, f) in a colour. The line keeps to the cell's own columns: the
// last cell's next column is the neck's black border, which a lit string must not mark.
void DrawPosition(const Fretboard* b, int s, int f, int colour) {
  HiddenMouse hidden;
  // With cells 14 high, string 2 lies at y + 2 * 14 + 4 = y + 32.
  const int y = b->y + s * b->cellHeight + kStringRow;
  gfx::SetLineStyle(gfx::LineStyle::Solid);
  gfx::SetColor(colour);
  gfx::Line(b->x + b->cellWidth * f, y, b->x + b->cellWidth * (f + 1) - 1, y);
}

void PositionUnderPointer(const Fretboard* b, int& s, int& f) {
  const Handle input = GetHandle("action");
  // Without an input object the board's own corner stands in for the pointer, which selects string
  // 0, cell 0.
  const int px = input ? input.instance->x : b->x;
  const int py = input ? input.instance->y : b->y;
  // A click on the neck's edge beside the board plays the nearest cell.
  s = std::clamp((py - b->y) / b->cellHeight, 0, kStringCount - 1);
  // With cells 40 wide, 95 pixels from the left edge is cell 2, while 600 pixels would be cell 15
  // and is held to 13. The clamp on s also keeps FretNote inside kOpenStringNotes.
  f = std::clamp((px - b->x) / b->cellWidth, 0, kFretCellCount - 1);
}

Answer Create(const char* name, const Args& args) {
  auto* b = NewElement<Fretboard>(name, args);
  b->action = args.Action(2);
  b->picture = kFretCellPicture;
  b->cellWidth = kGuitarCellWidth;
  b->cellHeight = GuitarCellHeight(globalSettings.displayKind);
  // Needs the cell sizes set above. The result is 14 * 40 - 2 = 558, two less than the 560 columns
  // Show draws; GuitarNeck's own width relies on this difference.
  b->w = static_cast<int16_t>(kFretCellCount * b->cellWidth - 2);
  b->h = static_cast<int16_t>(kStringCount * b->cellHeight);
  const InstrumentColours colours = ReadInstrumentColours();
  b->fillColour = colours.blackKey;
  b->lineColour = colours.frame;
  b->highlightColour = colours.mark;
  b->dotColour = colours.keyDown;
  return Answer(b);
}

// One cell drawn, its image copied to every position, then the dots.
void Show(const Fretboard* b) {
  // The pointer must be hidden before the cell is read back from the screen, or its picture would
  // be copied into all 84 positions.
  HiddenMouse hidden;
  const int cw = b->cellWidth, ch = b->cellHeight;
  DrawBitmap(b->x, b->y, cw, ch, b->picture, b->lineColour, b->fillColour);
  gfx::Image cell;  // allocation failure ends the program as out of memory
  gfx::GetImage(b->x, b->y, b->x + cw - 1, b->y + ch - 1, cell);
  for (int s = 0; s < kStringCount; ++s) {
    for (int f = 0; f < kFretCellCount; ++f) gfx::PutImage(b->x + cw * f, b->y + ch * s, cell);
  }
  // Gives 5 for cells 14 high and 3 for cells 10 high.
  const int radius = ch / 2 - 2;
  gfx::SetFillSolid(b->dotColour);
  gfx::SetColor(b->dotColour);
  // The dots come after the cells, which would cover them. With cells 14 high the centre is at y +
  // 40, between string 2 at y + 32 and string 3 at y + 46.
  for (int f : kSingleDotCells) gfx::FillCircle(b->x + cw * f + 20, b->y + 3 * ch - 2, radius);
  for (int f : kDoubleDotCells) {
    // The pair sits between strings 0 and 1 and between strings 4 and 5: y + 12 and y + 68 with
    // cells 14 high.
    gfx::FillCircle(b->x + cw * f + 20, b->y + ch - 2, radius);
    gfx::FillCircle(b->x + cw * f + 20, b->y + 5 * ch - 2, radius);
  }
}

// Lights cell (s, f) or puts it back.
auto Lighting(const Fretboard* b, int s, int f) {
  // The cell is captured by value, so the callback does not depend on the caller's s and f, but
  // the board must still exist when it is called.
  return [b, s, f](bool on) { DrawPosition(b, s, f, on ? b->highlightColour : b->lineColour); };
}

int16_t Press(const Fretboard* b) {
  int s = 0, f = 0;
  PositionUnderPointer(b, s, f);
  return HeldString(FretNote(s, f), b->action, Lighting(b, s, f));
}

int16_t Quiz(const Fretboard* b, int16_t expected) {
  int s = 0, f = 0;
  PositionUnderPointer(b, s, f);
  // Unlike Press, this passes the expected note and leaves out the board's action.
  return JudgedClick(FretNote(s, f), expected, Lighting(b, s, f));
}

void PlayAct(Fretboard* b, int16_t duration, int16_t note) {
  int s = 0, f = 0;
  // The cells cover 41 to 78 without a gap, so the search fails just outside that range; 40, the
  // lowest open string, has no cell.
  if (!FretPositionOfNote(note, s, f)) {
    ShowMessage({" Sorry...  tone is out of  ", " of the guitar's range.    ",
                 "                           ", "                           "});
    return;
  }
  PlayShownNote(note, duration, Lighting(b, s, f));
}

int16_t Light(Fretboard* b, int16_t note, bool on) {
  int s = 0, f = 0;
  // The 0 tells the sender that the note is not on the board; no message is shown, unlike in
  // PlayAct.
  if (!FretPositionOfNote(note, s, f)) return 0;
  DrawPosition(b, s, f, on ? b->highlightColour : b->lineColour);
  return note;
}

}  // namespace

Answer FretboardProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* b = target.As<Fretboard>();
  if (message == msg::kShow) {
    Show(b);
    return 0;
  }
  if (message == msg::kAct) return Press(b);
  if (message == msg::kQuiz) return Quiz(b, args.Word(0));
  if (message == msg::kPlayAct) {
    // The order here is duration, then note, the reverse of what GuitarNeckProc receives.
    PlayAct(b, args.Word(0), args.Word(1));
    return 0;
  }
  if (message == msg::kOnAction) return Light(b, args.Word(0), true);
  if (message == msg::kOffAction) return Light(b, args.Word(0), false);
  if (message == msg::kShowNoteOn || message == msg::kShowNoteOff) {
    const int s = args.Word(0), f = args.Word(1);
    // The sender names the cell directly, so a position off the board is ignored instead of being
    // drawn elsewhere on the screen.
    if (s >= 0 && s < kStringCount && f >= 0 && f < kFretCellCount) {
      DrawPosition(b, s, f, message == msg::kShowNoteOn ? b->highlightColour : b->lineColour);
    }
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
