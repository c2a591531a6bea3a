// StaffView ("staff"): a small grand staff showing one note from C2 to C6; the note moves by
// semitones, written with a sharp after a move up and with a flat after a move down.
//
// Messages (StaffViewProc), arguments after the target:
//   "CREATE"   x, y, note (limited to 36 .. 84), scheme (ColorScheme*), action (kept, not used)
//              52 x 138, nothing drawn -> instance
//   "SHOW"     -                 frame, paper and lines; the note picture over the saved staff
//   "ACTIVE?"  -                 1 when the input object's position is inside
//   "ACT"      direction (0 up, 1 down): one semitone (none at the ends), the note sounded for
//              5 hundredths either way -> the note shown
//   "UPDATE"   note, mode (0 raise: written with a sharp, 1 lower: with a flat): the note shown
//              when it lies in 36 .. 84, sounded either way -> the note shown
//   "DESTROY"  -                 frees the saved staff and the instance
#pragma once

#include <cstdint>
#include <memory>

#include "core/object.h"
#include "instruments/staff_note_pictures.h"
#include "platform/graphics.h"

namespace qlt {

enum class Accidental : int16_t { Sharp = 0, Flat = 1 };

struct StaffView : Object {
  int16_t lineColour = 0;            // staffLineColour: lines and note pictures
  int16_t paperColour = 0;           // staffPaperColour
  int16_t faceColour = 0;            // panelBg
  int16_t textColour = 0;            // panelFg, not used for drawing
  int16_t frameColour = 0;           // panelBc
  const uint8_t* pattern = nullptr;  // panelPattern
  int16_t bw = 1;
  const std::array<NotePictureEntry, kStaffNoteCount>* noteTable = &NotePictureTable;
  int16_t noteCount = kStaffNoteCount;
  // The staff under the note picture as last drawn; empty before the first "SHOW".
  std::unique_ptr<gfx::Image> savedBackground;
  int16_t index = 0;  // the note shown is index + 36
  int16_t accidental = static_cast<int16_t>(Accidental::Sharp);
  ActionProc action = nullptr;
};

inline constexpr int16_t kStaffWidth = 52;
inline constexpr int16_t kStaffHeight = 138;

Answer StaffViewProc(Message message, Target target, const Args& args);

// The picture a staff draws for its note, and where its top-left corner lies.
const NotePicture& ShownPicture(const StaffView* staff);
int ShownPictureX(const StaffView* staff);
int ShownPictureY(const StaffView* staff);

}  // namespace qlt
