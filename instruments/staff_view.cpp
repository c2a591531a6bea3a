// StaffView: the note is erased by putting back the staff saved under it, so a move redraws the
// note picture only and never the lines.
#include "instruments/staff_view.h"

#include <algorithm>

#include "instruments/staff_lines.h"
#include "sound/notes.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

constexpr int kLinesTop = 23;  // the top line's distance below the frame
constexpr int16_t kMoveNote_cs = 5;

int16_t NoteShown(const StaffView* s) { return static_cast<int16_t>(s->index + kStaffLowestNote); }

Answer Create(const char* name, const Args& args) {
  auto* s = NewElement<StaffView>(name, args);
  const int16_t note = args.Word(2);
  const ColorScheme& scheme = SchemeArg(args, 3);
  s->action = args.Action(4);
  s->w = kStaffWidth;
  s->h = kStaffHeight;
  s->index = static_cast<int16_t>(std::clamp<int>(note - kStaffLowestNote, 0, kStaffNoteCount - 1));
  s->accidental = static_cast<int16_t>(Accidental::Sharp);
  s->lineColour = scheme.staffLineColour;
  s->paperColour = scheme.staffPaperColour;
  s->faceColour = scheme.panelBg;
  s->textColour = scheme.panelFg;
  s->frameColour = scheme.panelBc;
  s->pattern = scheme.panelPattern;
  s->bw = 1;
  return Answer(s);
}

// Saves the staff under the picture's place, then draws the picture there.
void SaveAndDraw(StaffView* s) {
  const NotePicture& picture = ShownPicture(s);
  const int px = ShownPictureX(s);
  const int py = ShownPictureY(s);
  s->savedBackground = std::make_unique<gfx::Image>();
  gfx::GetImage(px, py, px + picture.w - 1, py + picture.h - 1, *s->savedBackground);
  DrawBitmap(px, py, picture.w, picture.h, picture.bits, s->lineColour, -1);
}

// Puts back the staff saved under the note: the note is gone, the lines are whole again.
void Erase(StaffView* s) {
  if (s->savedBackground == nullptr) return;
  gfx::PutImage(ShownPictureX(s), ShownPictureY(s), *s->savedBackground);
  s->savedBackground.reset();
}

void Show(StaffView* s) {
  HiddenMouse hidden;
  FillFramed(s->x, s->y, s->w, s->h, s->bw, s->faceColour, s->frameColour, s->pattern);
  StaffLines(s->x + s->bw, s->y + s->bw, kLinesTop, s->w - 2 * s->bw, s->h - 2 * s->bw,
             s->lineColour, s->paperColour);
  SaveAndDraw(s);
}

// Shows note index `index` written with `accidental`. A staff not yet shown only takes the note;
// its "SHOW" draws it.
void MoveTo(StaffView* s, int16_t index, Accidental accidental) {
  HiddenMouse hidden;
  const bool shown = s->savedBackground != nullptr;
  Erase(s);
  s->accidental = static_cast<int16_t>(accidental);
  s->index = index;
  if (shown) SaveAndDraw(s);
}

int16_t Act(StaffView* s, int16_t direction) {
  if (direction == 0 && s->index < kStaffNoteCount - 1) {
    MoveTo(s, static_cast<int16_t>(s->index + 1), Accidental::Sharp);
  } else if (direction == 1 && s->index > 0) {
    MoveTo(s, static_cast<int16_t>(s->index - 1), Accidental::Flat);
  }
  PlayNoteSteady(NoteShown(s), kMoveNote_cs, 0);
  return NoteShown(s);
}

int16_t Update(StaffView* s, int16_t note, int16_t mode) {
  const int i = note - kStaffLowestNote;
  if ((mode == 0 || mode == 1) && i >= 0 && i < kStaffNoteCount) {
    MoveTo(s, static_cast<int16_t>(i), mode == 0 ? Accidental::Sharp : Accidental::Flat);
  }
  PlayNoteSteady(NoteShown(s), kMoveNote_cs, 0);
  return NoteShown(s);
}

}  // namespace

const NotePicture& ShownPicture(const StaffView* staff) {
  const NotePictureEntry& entry = (*staff->noteTable)[staff->index];
  return staff->accidental == static_cast<int16_t>(Accidental::Flat) ? entry.flat : entry.sharp;
}

int ShownPictureX(const StaffView* staff) { return staff->x + staff->bw + 5; }

int ShownPictureY(const StaffView* staff) { return staff->y + 4 + 4 * ShownPicture(staff).step; }

Answer StaffViewProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* s = target.As<StaffView>();
  if (message == msg::kShow) {
    Show(s);
    return 0;
  }
  if (message == msg::kActiveQ) return ClickInside(s->x, s->y, s->w - 1, s->h - 1) ? 1 : 0;
  if (message == msg::kAct) return Act(s, args.Word(0));
  if (message == msg::kUpdate) return Update(s, args.Word(0), args.Word(1));
  return ElementProc(message, target, args);
}

}  // namespace qlt
