// GuitarNeck: the on-screen guitar.
#include "instruments/guitar_neck.h"

#include "instruments/fretboard.h"
#include "instruments/guitar_tables.h"
#include "instruments/open_strings_row.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Joins a row of open strings and a fretboard into one guitar and passes each message to the part
// that should answer it. Clicks are routed by pointer position; notes are offered to the open
// strings first and reach the fretboard only when the answer is 0. The neck owns both parts: it
// creates them at screen positions derived from its own, and destroys them through their class
// procedures before deleting itself. The fretboard has to exist before the neck's size can be
// worked out.
Answer Create(const char* name, const Args& args) {
  auto* n = NewElement<GuitarNeck>(name, args);
  n->idleAction = args.Action(2);
  n->backgroundColour = 0;
  n->border = 2;
  n->openStrings = Send(OpenStringsRowProc, msg::kCreate, "open strings", n->x + n->border,
                        n->y + n->border, nullptr)
                       .instance();
  // The fretboard's first fret wire covers the right end of the nut.
  n->frets =
      Send(FretboardProc, msg::kCreate, "frets", n->x + kGuitarCellWidth, n->y + n->border, nullptr)
          .instance();
  // With cells 14 high this gives 40 + 558 + 4 = 602 by 84 + 4 = 88. The frets start at x + 40 and
  // draw 560 columns, up to x + 599, so columns x + 600 and x + 601 remain as the right border.
  n->w = static_cast<int16_t>(kGuitarCellWidth + n->frets->w + 2 * n->border);
  n->h = static_cast<int16_t>(n->frets->h + 2 * n->border);
  return Answer(n);
}

void Show(const GuitarNeck* n) {
  HiddenMouse hidden;
  gfx::SetFillSolid(n->backgroundColour);
  // Fills the whole rectangle, so it must precede the parts; what they leave uncovered is the
  // border.
  gfx::Bar(n->x, n->y, n->x + n->w - 1, n->y + n->h - 1);
  Send(OpenStringsRowProc, msg::kShow, n->openStrings);
  Send(FretboardProc, msg::kShow, n->frets);
}

// The open strings when the pointer is on them, else the fretboard.
int16_t Dispatch(const GuitarNeck* n, Message message, int16_t expected) {
  // Only the open strings are asked. Any other click, even one on the border, goes to the
  // fretboard, which picks its nearest cell.
  const bool open = Send(OpenStringsRowProc, msg::kActiveQ, n->openStrings).value() != 0;
  const ClassProc proc = open ? OpenStringsRowProc : FretboardProc;
  Object* part = open ? n->openStrings : n->frets;
  if (message == msg::kQuiz) return Send(proc, msg::kQuiz, part, static_cast<int>(expected)).word();
  return Send(proc, message, part).word();
}

}  // namespace

Answer GuitarNeckProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* n = target.As<GuitarNeck>();
  if (message == msg::kShow) {
    Show(n);
    return 0;
  }
  if (message == msg::kAct) {
    const int16_t note = Dispatch(n, msg::kAct, 0);
    // A 0 means that no note was played, and the idle action's answer then takes its place.
    if (note == 0 && n->idleAction != nullptr) return n->idleAction();
    return note;
  }
  if (message == msg::kQuiz) return Dispatch(n, msg::kQuiz, args.Word(0));
  if (message == msg::kPlayAct) {
    const int note = args.Word(0), duration = args.Word(1);
    // The two arguments change places here: this message arrives as note, duration, but the parts
    // take duration, note.
    if (Send(OpenStringsRowProc, msg::kPlayAct, n->openStrings, duration, note).value() == 0) {
      Send(FretboardProc, msg::kPlayAct, n->frets, duration, note);
    }
    return 0;
  }
  if (message == msg::kOnAction || message == msg::kOffAction) {
    const int note = args.Word(0);
    if (Send(OpenStringsRowProc, message, n->openStrings, note).value() == 0) {
      Send(FretboardProc, message, n->frets, note);
    }
    return 0;
  }
  if (message == msg::kDestroy) {
    Send(OpenStringsRowProc, msg::kDestroy, n->openStrings);
    Send(FretboardProc, msg::kDestroy, n->frets);
    delete n;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
