// RangeEditor: three note pickers kept in order by the raise and lower updates.
#include "options/range_editor.h"

#include <algorithm>
#include <utility>

#include "core/handles.h"
#include "core/option_set_record.h"
#include "instruments/staff_note_pictures.h"
#include "options/editor_input.h"
#include "options/play_range_notes.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"
#include "toolkit/screen_fit.h"

namespace qlt {
namespace {

// Lets the user move three notes on a panel and stores them together on OK. Create limits and
// orders the stored notes with SaneRange, then builds the parts from left to right. Act keeps a
// working copy of the notes and gives each held left press to ActOnPress, where the picker that
// moved pushes its neighbours along. The play button reads the option set, so the working notes
// are swapped into it for as long as the button acts.
constexpr int kMargin = 2;
// Sent with a picker's update to say which way it may move: up to the given note if it lies below,
// or down to it if it lies above.
constexpr int16_t kRaise = 0;
constexpr int16_t kLower = 1;
// Three bytes of 13: the display font draws them as eighth notes.
constexpr char kPlayLabel[] = "\r\r\r";

NotePicker* MakePicker(RangeEditor* e, const char* name, int x, int y, int16_t note,
                       const char* label, const ColorScheme& scheme) {
  return AddPart<NotePicker>(e, NotePickerProc, name, x, y, note, label, &scheme, nullptr);
}

// Each part is placed from the position and size of those made before it, so the order of creation
// matters.
void Build(RangeEditor* e, const ColorScheme& scheme, const NoteRange& notes) {
  const int b = e->bw;
  e->clefs = AddPart<ClefColumn>(e, ClefColumnProc, "clefs", e->x + b + kMargin, e->y + b + kMargin,
                                 &scheme, nullptr);
  const int top = e->clefs->y;
  e->low = MakePicker(e, "low range", e->clefs->x + e->clefs->w, top, notes.low, "low", scheme);
  e->root = MakePicker(e, "root", e->low->x + e->low->w, top, notes.root, "root", scheme);
  e->high = MakePicker(e, "high range", e->root->x + e->root->w, top, notes.high, "high", scheme);
  // Spans the clef column and the three pickers, taking the low picker's width for all of them.
  e->bar = AddPart<OkCancelBar>(e, OkCancelBarProc, "ack panel", e->clefs->x,
                                e->low->y + e->low->h + kMargin, e->clefs->w + 3 * e->low->w,
                                "   OK   ", " CANCEL ", &scheme, nullptr);
  // Fills the space under the clef column down to the pickers' lower edge. With pickers 100 high,
  // clefs 70 and the margin 2, the button starts 72 below the top and is 28 high.
  e->play = AddPart<PushButton>(
      e, PushButtonProc, "play scale", e->clefs->x, e->clefs->y + e->clefs->h + kMargin,
      e->clefs->w, e->low->h - e->clefs->h - kMargin, kPlayLabel, &scheme, PlayRangeNotes);
  e->w = static_cast<int16_t>(e->bar->w + 2 * (b + kMargin));
  // The three margins lie above the pickers, between the pickers and the bar, and below the bar.
  e->h = static_cast<int16_t>(e->low->h + e->bar->h + 2 * b + 3 * kMargin);
}

Answer Create(const char* name, const Args& args) {
  auto* e = NewElement<RangeEditor>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  e->extra = args.Reference<void>(3);
  e->bw = 1;
  TakePanelColours(e, scheme);
  NoteRange notes{60, 60, 72};
  if (const OptionSet* options = CurrentOptions()) {
    notes = SaneRange(options->lowNote, options->rootNote, options->highNote);
  }
  // The building is passed as a function because every part's position derives from the editor's x
  // and y, which may have to change to keep the panel on the screen.
  BuildOnScreen(*e, [&] { Build(e, scheme, notes); });
  return Answer(e);
}

bool Hit(ClassProc proc, Object* part) { return Send(proc, msg::kActiveQ, part).value() != 0; }

// The play button plays the option set's notes: the working notes take their place meanwhile,
// so they are heard without being stored.
void SwapWithOptions(NoteRange& n) {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return;
  std::swap(options->lowNote, n.low);
  std::swap(options->rootNote, n.root);
  std::swap(options->highNote, n.high);
}

// What a left press did: reached nothing (or the bar's frame), was consumed by a part, or
// pressed OK or CANCEL.
enum class Press { Missed, Handled, Ok, Cancel };

Press ActOnPress(RangeEditor* e, NoteRange& n) {
  if (Hit(NotePickerProc, e->low)) {
    n.low = Send(NotePickerProc, msg::kAct, e->low).word();
    // The root must be updated before the high note, which is compared with the new root. From 60,
    // 62, 72, moving low to 65 raises the root to 65 and leaves high at 72.
    n.root = Send(NotePickerProc, msg::kUpdate, e->root, n.low, kRaise).word();
    n.high = Send(NotePickerProc, msg::kUpdate, e->high, n.root, kRaise).word();
    return Press::Handled;
  }
  if (Hit(NotePickerProc, e->root)) {
    n.root = Send(NotePickerProc, msg::kAct, e->root).word();
    // The root touches both neighbours directly, so these two updates do not depend on each other.
    n.low = Send(NotePickerProc, msg::kUpdate, e->low, n.root, kLower).word();
    n.high = Send(NotePickerProc, msg::kUpdate, e->high, n.root, kRaise).word();
    return Press::Handled;
  }
  if (Hit(NotePickerProc, e->high)) {
    n.high = Send(NotePickerProc, msg::kAct, e->high).word();
    // The same chain runs downwards: from 55, 60, 72, moving high to 58 lowers the root to 58 and
    // leaves low at 55.
    n.root = Send(NotePickerProc, msg::kUpdate, e->root, n.high, kLower).word();
    n.low = Send(NotePickerProc, msg::kUpdate, e->low, n.root, kLower).word();
    return Press::Handled;
  }
  if (Hit(PushButtonProc, e->play)) {
    // The same swap before and after the button's action puts both sides back, so the two calls
    // must stay paired.
    SwapWithOptions(n);
    Send(PushButtonProc, msg::kAct, e->play);
    SwapWithOptions(n);
    return Press::Handled;
  }
  if (Hit(OkCancelBarProc, e->bar)) {
    const int16_t r = Send(OkCancelBarProc, msg::kAct, e->bar).word();
    // Any answer but 1 and -1 means that neither button was pressed, and the editor stays open.
    return r == 1 ? Press::Ok : r == -1 ? Press::Cancel : Press::Missed;
  }
  // The volume and duration panel stays usable beside the editor.
  const Handle volume = GetHandle("static control");
  // Where the two panels overlap the editor wins, so the volume panel gets only presses outside
  // it.
  if (volume && volume.Send(msg::kActiveQ).value() != 0 &&
      Send(RangeEditorProc, msg::kActiveQ, e).value() == 0) {
    volume.Send(msg::kAct);
    return Press::Handled;
  }
  return Press::Missed;
}

int16_t Act(RangeEditor* e) {
  // Starts from the pickers rather than the option set, since Create may have limited or reordered
  // the stored notes.
  NoteRange n{e->low->note, e->root->note, e->high->note};
  for (;;) {
    // Right presses, keys and MIDI notes reach no part.
    Press press = Press::Missed;
    if (HeldLeftPress()) {
      TakeHeldPress();
      press = ActOnPress(e, n);
    }
    if (press == Press::Cancel) return -1;
    if (press == Press::Ok) {
      // OK answers 1 even when there is no option set to take the notes.
      if (OptionSet* options = CurrentOptions()) {
        options->lowNote = n.low;
        options->highNote = n.high;
        options->rootNote = n.root;
      }
      return 1;
    }
    NextLeftPress(press == Press::Handled);
  }
}

}  // namespace

// The order of the clamps matters: low is settled first and bounds high, then both bound the root,
// so no clamp gets a lower limit above its upper one. With the staff's 36 to 84, the input 30, 90,
// 72 becomes low 36, high 72 and root 72.
NoteRange SaneRange(int16_t low, int16_t root, int16_t high) {
  NoteRange n;
  n.low = std::clamp(low, kStaffLowestNote, kStaffHighestNote);
  n.high = std::clamp(high, n.low, kStaffHighestNote);
  n.root = std::clamp(root, n.low, n.high);
  return n;
}

Answer RangeEditorProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* e = target.As<RangeEditor>();
  if (message == msg::kActiveQ) return ClickInside(e->x, e->y, e->w - 1, e->h - 1) ? 1 : 0;
  if (message == msg::kAct) return Act(e);
  return PanelProc(message, target, args);
}

}  // namespace qlt
