// OpenStringsRow: the guitar's open strings.
#include "instruments/open_strings_row.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/handles.h"
#include "instruments/guitar_tables.h"
#include "instruments/instrument_colours.h"
#include "instruments/shown_note.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// The string line of string s in a colour: lit (highlight) or not (line colour).
void DrawString(const OpenStringsRow* r, int s, int colour) {
  HiddenMouse hidden;
  // Strings are one cell height apart, and kStringRow is the line's offset inside its cell. With
  // cells 14 high, string 2 lies at r->y + 28 + kStringRow.
  const int y = r->y + s * r->cellHeight + kStringRow;
  gfx::SetLineStyle(gfx::LineStyle::Solid);
  gfx::SetColor(colour);
  gfx::Line(r->x, y, r->x + r->cellWidth - 1, y);
}

// Finds exact open-string notes only; a fretted note gives -1, which callers must test before
// using it as an index.
int StringOfNote(int16_t note) {
  for (int s = 0; s < kStringCount; ++s) {
    if (kOpenStringNotes[s] == note) return s;
  }
  return -1;
}

int StringUnderPointer(const OpenStringsRow* r) {
  const Handle input = GetHandle("action");
  // Without an input object the row's own top stands in for the pointer, which selects string 0.
  const int py = input ? input.instance->y : r->y;
  // The clamp keeps the index inside the six-string table even when the pointer is outside the
  // row. With the row at y 100 and cells 14 high, y 130 gives 30 / 14 = 2, and y 190 gives 6, cut
  // to 5.
  return std::clamp((py - r->y) / r->cellHeight, 0, kStringCount - 1);
}

Answer Create(const char* name, const Args& args) {
  auto* r = NewElement<OpenStringsRow>(name, args);
  r->action = args.Action(2);
  r->picture = kOpenStringCellPicture;
  r->cellWidth = kGuitarCellWidth;
  // The cell height depends on the display kind and must be set before the row height below is
  // worked out from it.
  r->cellHeight = GuitarCellHeight(globalSettings.displayKind);
  r->w = r->cellWidth;
  r->h = static_cast<int16_t>(kStringCount * r->cellHeight);
  const InstrumentColours colours = ReadInstrumentColours();
  r->fillColour = colours.blackKey;
  r->lineColour = colours.frame;
  r->highlightColour = colours.mark;
  return Answer(r);
}

void Show(const OpenStringsRow* r) {
  HiddenMouse hidden;
  for (int s = 0; s < kStringCount; ++s) {
    DrawBitmap(r->x, r->y + s * r->cellHeight, r->cellWidth, r->cellHeight, r->picture,
               r->lineColour, r->fillColour);
  }
}

// Lights string s or puts it back.
auto Lighting(const OpenStringsRow* r, int s) {
  // The callable keeps the row's pointer and its own copy of s, so it must not outlive the row.
  // Here it is handed straight to the helper that sounds the note.
  return [r, s](bool on) { DrawString(r, s, on ? r->highlightColour : r->lineColour); };
}

int16_t Press(const OpenStringsRow* r) {
  const int s = StringUnderPointer(r);
  return HeldString(kOpenStringNotes[s], r->action, Lighting(r, s));
}

int16_t Quiz(const OpenStringsRow* r, int16_t expected) {
  const int s = StringUnderPointer(r);
  return JudgedClick(kOpenStringNotes[s], expected, Lighting(r, s));
}

// The duration comes before the note here, while the piano keyboard's "play act" takes the note
// first; a caller must not mix the two orders.
int16_t PlayAct(const OpenStringsRow* r, int16_t duration, int16_t note) {
  const int s = StringOfNote(note);
  if (s < 0) return 0;
  PlayShownNote(note, duration, Lighting(r, s));
  // One is added so that string 0 can be told from the 0 that means no open string has this note.
  return static_cast<int16_t>(s + 1);
}

// Changes the string line only and sounds nothing, so each "on action" needs its "off action" to
// put the line back.
int16_t Light(OpenStringsRow* r, int16_t note, bool on) {
  const int s = StringOfNote(note);
  if (s < 0) return 0;
  DrawString(r, s, on ? r->highlightColour : r->lineColour);
  return static_cast<int16_t>(s + 1);
}

}  // namespace

Answer OpenStringsRowProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* r = target.As<OpenStringsRow>();
  if (message == msg::kShow) {
    Show(r);
    return 0;
  }
  if (message == msg::kAct) return Press(r);
  if (message == msg::kQuiz) return Quiz(r, args.Word(0));
  if (message == msg::kPlayAct) return PlayAct(r, args.Word(0), args.Word(1));
  if (message == msg::kOnAction) return Light(r, args.Word(0), true);
  if (message == msg::kOffAction) return Light(r, args.Word(0), false);
  if (message == msg::kShowNoteOn || message == msg::kShowNoteOff) {
    // This argument is a string index, not a note, and an index outside 0 to 5 draws nothing.
    const int s = args.Word(0);
    if (s >= 0 && s < kStringCount) {
      DrawString(r, s, message == msg::kShowNoteOn ? r->highlightColour : r->lineColour);
    }
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
