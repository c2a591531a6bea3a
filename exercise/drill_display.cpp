// The drill display of the exercise panel.
#include "exercise/drill_display.h"

#include <algorithm>

#include "core/global_settings.h"
#include "core/note_sequence.h"
#include "exercise/score_pictures.h"
#include "toolkit/button_look.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Where a picture stands: on the middle line, above it (answer too high) or below (too low).
constexpr int16_t kOnLine = 16;
// Offsets count down from the top of the display, so the smaller number stands higher: 10 is six
// pixels above the 16 of a matching note, and 22 is six below it.
constexpr int16_t kAbove = 10;
constexpr int16_t kBelow = 22;

// Chosen anew at each drawing from the display kind: filled notes with sixteen colours, hollow
// ones otherwise.
const CellPicture& PlainPicture() {
  return globalSettings.displayKind == kSixteenColour ? kFilledNotePicture : kHollowNotePicture;
}
const CellPicture& BrokenPicture() {
  return globalSettings.displayKind == kSixteenColour ? kFilledBrokenNotePicture
                                                      : kHollowBrokenNotePicture;
}

// The first four arguments give position and size, so the scheme is argument 4 and the action
// argument 5. The colours are copied, and the scheme itself is not kept.
Answer Create(const char* name, const Args& args) {
  auto* display = NewSizedElement<DrillDisplay>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 4);
  display->action = args.Action(5);
  display->bg = scheme.controlBg;
  display->bc = scheme.controlBc;
  display->pattern = scheme.controlPattern;
  // The right and wrong colours of the black-and-white scheme are the face's own white, so
  // that scheme draws them black like the monochrome displays.
  const bool colour =
      globalSettings.displayKind == kSixteenColour && CurrentSchemeColumn() == SchemeColumn::Colour;
  display->rightColour = colour ? scheme.correctColour : scheme.blackKeyColour;
  display->wrongColour = colour ? scheme.wrongColour : scheme.blackKeyColour;
  display->plainColour = scheme.cellColour;
  // Whole pixels only: a width of 330 gives cells of 20 and leaves 10 pixels at the right that
  // belong to no cell.
  display->cellW = static_cast<int16_t>(display->w / kDrillDisplayCells);
  return Answer(display);
}

int MiddleY(const DrillDisplay* d) { return d->y + d->h / 2; }

// The ends are kept 4 pixels inside the display whatever the caller passes, so whole-face and
// single-cell redraws give the same line. A piece lying wholly in that margin is not drawn.
void MiddleLine(const DrillDisplay* d, int left, int right) {
  left = std::max(left, d->x + 4);
  right = std::min(right, d->x + d->w - 4);
  if (left > right) return;
  gfx::SetColor(d->bc);
  gfx::Line(left, MiddleY(d), right, MiddleY(d));
}

void Show(const DrillDisplay* d) {
  HiddenMouse hidden;
  FillFramed(d->x, d->y, d->w, d->h, d->bw, d->bg, d->bc, d->pattern);
  MiddleLine(d, d->x, d->x + d->w);
}

// Paints inside the frame only, so the frame need not be drawn again.
void ResetAll(const DrillDisplay* d) {
  HiddenMouse hidden;
  FillInset(d->x, d->y, d->w, d->h, d->bw, d->bg, d->pattern);
  MiddleLine(d, d->x, d->x + d->w);
}

// The cell's part of the face, inside the frame.
void ResetCell(const DrillDisplay* d, int i) {
  // The index can come straight from a message, so one outside the cells is ignored.
  if (i < 0 || i >= kDrillDisplayCells) return;
  // The outer cells give way to the frame. With x 0, width 320, border 1 and cells of 20, cell 0
  // covers 1 to 19 and cell 15 covers 300 to 318.
  const int left = std::max(d->x + i * d->cellW, d->x + d->bw);
  const int right = std::min(d->x + (i + 1) * d->cellW - 1, d->x + d->w - d->bw - 1);
  if (left > right) return;
  HiddenMouse hidden;
  // The fill runs over the full height, frame included, so the top and bottom edges are drawn
  // again after it, and then the piece of middle line.
  FillInset(left, d->y, right - left + 1, d->h, 0, d->bg, d->pattern);
  SolidBox(left, d->y, right - left + 1, d->bw, d->bc);
  SolidBox(left, d->y + d->h - d->bw, right - left + 1, d->bw, d->bc);
  MiddleLine(d, left, right);
}

void Picture(const DrillDisplay* d, int i, int dy, const CellPicture& picture, int colour) {
  HiddenMouse hidden;
  DrawBitmap(d->x + i * d->cellW, d->y + dy, kCellPictureW, kCellPictureH, picture.data(), colour,
             -1);
}

int16_t NoteAt(const NoteSequence& seq, int i) { return seq.entries[static_cast<size_t>(i)].note; }

// An answer note of 0 means not given yet, so n, the length of the leading run of other notes,
// tells how far the answer has come and picks one of three drawings. An empty drill just clears
// the face.
void Update(const DrillDisplay* d, const NoteSequence& drill, const NoteSequence& answer) {
  const int count =
      std::clamp<int>(drill.count, 0, std::min<int>(kMaxSequenceNotes, kDrillDisplayCells));
  int n = 0;
  while (n < count && NoteAt(answer, n) != 0) ++n;
  // Nothing answered yet: the drill appears as plain notes on the line, which gives away the
  // number of notes but not their pitch.
  if (n == 0) {
    ResetAll(d);
    for (int i = 0; i < count; ++i) Picture(d, i, kOnLine, PlainPicture(), d->plainColour);
  } else if (n < count) {
    // Only the note just answered changes; while an answer is under way the pictures are filled
    // on every display kind.
    const int i = n - 1;
    // Cells before this one keep their earlier pictures, so the update has to be sent after each
    // single note; a skipped one would leave its cell out of date.
    ResetCell(d, i);
    const int16_t wanted = NoteAt(drill, i);
    const int16_t given = NoteAt(answer, i);
    if (given == wanted) {
      Picture(d, i, kOnLine, kFilledNotePicture, d->rightColour);
    } else {
      // For a wanted 60, an answer of 64 stands above the line and one of 57 below it.
      Picture(d, i, given > wanted ? kAbove : kBelow, kFilledBrokenNotePicture, d->wrongColour);
    }
  } else {
    // With the answer complete the whole row is redrawn in the plain colour, and mistakes are told
    // only by their place and broken stem. A drill compared with itself ends up here too, all on
    // the line.
    for (int i = 0; i < count; ++i) {
      ResetCell(d, i);
      const int16_t wanted = NoteAt(drill, i);
      const int16_t given = NoteAt(answer, i);
      if (given == wanted) {
        Picture(d, i, kOnLine, PlainPicture(), d->plainColour);
      } else {
        Picture(d, i, given > wanted ? kAbove : kBelow, BrokenPicture(), d->plainColour);
      }
    }
  }
}

}  // namespace

Answer DrillDisplayProc(Message message, Target target, const Args& args) {
  // Handled before the cast because here the target is a name and there is no instance yet.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* display = target.As<DrillDisplay>();
  if (message == msg::kShow) {
    Show(display);
    return 0;
  }
  if (message == msg::kActiveQ) {
    return ClickInside(display->x, display->y, display->w, display->h) ? 1 : 0;
  }
  if (message == msg::kAct) return display->action != nullptr ? display->action() : 0;
  if (message == msg::kUpdate) {
    const auto* drill = args.Reference<const NoteSequence>(0);
    const auto* answer = args.Reference<const NoteSequence>(1);
    // Both sequences are needed; with either one null the display stays as it was.
    if (drill != nullptr && answer != nullptr) Update(display, *drill, *answer);
    return 0;
  }
  if (message == msg::kResetCell) {
    ResetCell(display, args.Word(0));
    return 0;
  }
  if (message == msg::kReset) {
    ResetAll(display);
    return 0;
  }
  // Messages not handled above, "DESTROY" among them, go to the common element procedure.
  return ElementProc(message, target, args);
}

}  // namespace qlt
