// The scale dialog and the option item that opens it.
#include "options/scale_dialog.h"

#include "core/handles.h"
#include "core/option_set_record.h"
#include "options/selector_layout.h"
#include "sound/notes.h"
#include "toolkit/button_look.h"
#include "toolkit/color_scheme.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/pop_up.h"
#include "toolkit/screen_fit.h"

namespace qlt {
namespace {

// The dialog whose play button is on the screen (one dialog is open at a time).
const ScaleDialog* playingDialog = nullptr;

// The scale upwards from the tonic, closed with the octave; input ends it early.
int16_t PlayWorkingScale() {
  // Clears the press that started the playing; otherwise the input check in the loop could take it
  // for a new one and stop after the first step.
  ConsumeInputEvent();
  const OptionSet* options = CurrentOptions();
  // A button action takes no arguments, so the dialog being played is found through playingDialog.
  if (playingDialog == nullptr || options == nullptr) return 0;
  const Handle input = GetHandle("action");
  const auto& working = playingDialog->working;
  // The index is the distance in semitones from the root. With root 60 and degrees 0, 4, 7 and 11
  // set, the notes are 60, 64, 67 and 71, then 72 as the closing octave.
  for (int16_t d = 0; d < 12; ++d) {
    if (working[static_cast<size_t>(d)] != 0) {
      PlayNote(static_cast<int16_t>(options->rootNote + d), NoteDuration(*options), 0);
    }
    // Checked at every step, also after a degree that is not in the scale; stopping here skips the
    // closing octave too.
    if (input.Send(msg::kActiveQ).value() != 0) return 0;
  }
  // The octave repeats the tonic, so it is left out when the scale being edited does not contain
  // the tonic.
  if (working[0] != 0) {
    PlayNote(static_cast<int16_t>(options->rootNote + 12), NoteDuration(*options), 0);
  }
  return 0;
}

// Leaves the dialog itself alive, because Create also uses this to rebuild the parts in a new
// place. The pointers are cleared so that none refers to a destroyed part.
void DestroyParts(ScaleDialog* dialog) {
  Send(PresetListProc, msg::kDestroy, dialog->presets);
  Send(DegreeEditorProc, msg::kDestroy, dialog->editor);
  Send(PushButtonProc, msg::kDestroy, dialog->play);
  Send(OkCancelBarProc, msg::kDestroy, dialog->pair);
  dialog->presets = nullptr;
  dialog->editor = nullptr;
  dialog->play = nullptr;
  dialog->pair = nullptr;
}

// Puts the presets on the left, the degree editor with the play button beneath it on the right,
// and the bar below both, then derives the dialog's size from them. It overwrites the part
// pointers, so existing parts must go through DestroyParts first.
void BuildParts(ScaleDialog* dialog, const ColorScheme& scheme) {
  const int16_t g = SelectorGap();
  const int16_t left = static_cast<int16_t>(dialog->x + dialog->bw + g);
  const int16_t top = static_cast<int16_t>(dialog->y + dialog->bw + g);
  dialog->presets =
      Send(PresetListProc, msg::kCreate, "scales", left, top, &scheme, nullptr).As<PresetList>();
  const PresetList* list = dialog->presets;
  dialog->editor = Send(DegreeEditorProc, msg::kCreate, "man scale", left + list->w + g, top,
                        dialog->working.data(), &scheme, nullptr)
                       .As<DegreeEditor>();
  const DegreeEditor* editor = dialog->editor;
  // The height is what the editor leaves of the list's height, so both columns end level. With a
  // list 160 high, an editor 100 high and a gap of 2, the button starts at 102 and is 58 high.
  dialog->play =
      Send(PushButtonProc, msg::kCreate, "play scale", editor->x, editor->y + editor->h + g,
           editor->w, list->h - editor->h - g, "\r\r\r", &scheme, PlayWorkingScale)
          .As<PushButton>();
  dialog->pair = Send(OkCancelBarProc, msg::kCreate, "ack panel", left, top + list->h + g,
                      list->w + editor->w + g, "   OK   ", " CANCEL ", &scheme, nullptr)
                     .As<OkCancelBar>();
  dialog->w = static_cast<int16_t>(editor->w + list->w + 2 * dialog->bw + 6);
  dialog->h = static_cast<int16_t>(list->h + dialog->pair->h + 2 * dialog->bw + 6);
}

Answer Create(const char* name, const Args& args) {
  auto* dialog = NewElement<ScaleDialog>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  dialog->extra = args.Reference<void>(3);
  dialog->fg = scheme.panelFg;
  dialog->bg = scheme.panelBg;
  dialog->bc = scheme.panelBc;
  dialog->pattern = scheme.listPattern;
  // This copies the flags, so edits stay in the dialog until OK writes them back.
  if (const OptionSet* options = CurrentOptions()) dialog->working = options->scaleDegrees;
  BuildParts(dialog, scheme);
  // The size is known only once the parts exist, and they hold absolute positions. After the
  // dialog has been moved they are therefore destroyed and built again, not shifted.
  if (!FitsOnScreen(dialog->x, dialog->y, dialog->w, dialog->h) &&
      RefitOnScreen(dialog->x, dialog->y, dialog->w, dialog->h)) {
    DestroyParts(dialog);
    BuildParts(dialog, scheme);
  }
  playingDialog = dialog;
  return Answer(dialog);
}

void Show(const ScaleDialog* dialog) {
  DrawSelectorFrame(*dialog);
  Send(PresetListProc, msg::kShow, dialog->presets);
  Send(DegreeEditorProc, msg::kShow, dialog->editor);
  Send(PushButtonProc, msg::kShow, dialog->play);
  Send(OkCancelBarProc, msg::kShow, dialog->pair);
}

bool Hit(ClassProc proc, Object* part) { return Send(proc, msg::kActiveQ, part).value() != 0; }

// One round per press, until OK or CANCEL.
int16_t Act(ScaleDialog* dialog) {
  // The press that led here is still pending on entry, as PickScale has already waited for it, so
  // each round handles a press first and waits at its end.
  for (;;) {
    if (Hit(PresetListProc, dialog->presets)) {
      // The list writes the chosen degrees straight into the working scale, and the editor is then
      // brought into line. When no row was hit the scale is unchanged and the update repeats what
      // the editor was last given.
      Send(PresetListProc, msg::kAct, dialog->presets, dialog->working.data());
      Send(DegreeEditorProc, msg::kUpdate, dialog->editor, dialog->working.data());
    } else if (Hit(OkCancelBarProc, dialog->pair)) {
      const int16_t answer = Send(OkCancelBarProc, msg::kAct, dialog->pair).word();
      if (answer == 1) {
        if (OptionSet* options = CurrentOptions()) options->scaleDegrees = dialog->working;
      }
      // An answer of 0 means the press hit the bar but neither button, so the dialog goes on;
      // CANCEL returns without touching the option set.
      if (answer != 0) return answer;
    } else if (Hit(DegreeEditorProc, dialog->editor)) {
      Send(DegreeEditorProc, msg::kAct, dialog->editor);
      // The editor keeps its result in its items' states. They are copied back before the list is
      // updated, because the list marks the rows that equal the working scale and the play button
      // reads it as well.
      for (size_t d = 0; d < dialog->working.size(); ++d) {
        dialog->working[d] = dialog->editor->items[d]->state;
      }
      Send(PresetListProc, msg::kUpdate, dialog->presets, dialog->working.data());
    } else if (Hit(PushButtonProc, dialog->play)) {
      Send(PushButtonProc, msg::kAct, dialog->play);
    } else if (!ClickInside(dialog->x, dialog->y, dialog->w, dialog->h)) {
      // A press outside goes to the volume panel if it lands there and is otherwise ignored; it
      // does not close the dialog once this loop is running.
      const Handle volume = GetHandle("static control");
      if (volume && volume.Send(msg::kActiveQ).value() != 0) volume.Send(msg::kAct);
    }
    WaitForNextPress();
  }
}

}  // namespace

Answer ScaleDialogProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* dialog = target.As<ScaleDialog>();
  if (message == msg::kShow) {
    Show(dialog);
    return 0;
  }
  if (message == msg::kActiveQ) {
    return ClickInside(dialog->x, dialog->y, dialog->w, dialog->h) ? 1 : 0;
  }
  if (message == msg::kAct) return Act(dialog);
  if (message == msg::kDestroy) {
    // Cleared only when it refers to this dialog, so destroying one never unregisters another and
    // the play action is not left with a freed pointer.
    if (playingDialog == dialog) playingDialog = nullptr;
    DestroyParts(dialog);
    delete dialog;
    return 0;
  }
  return 0;
}

// Opens the dialog at the input object's position and runs it to its end. It answers 1 after OK,
// after CANCEL and when the dialog could not be opened, so the caller cannot tell these apart.
int16_t PickScale() {
  const Handle input = GetHandle("action");
  const Handle colours = GetHandle("color map");
  if (!input || !colours) return 1;
  const Object* at = input.instance;
  auto* dialog = Send(ScaleDialogProc, msg::kCreate, "opt scales", at->x, at->y,
                      colours.As<ColorScheme>(), nullptr)
                     .As<ScaleDialog>();
  // Set up before the dialog is shown and in scope until the return, so it covers the whole time
  // the dialog is on the screen.
  const PopUp pop_up(ScaleDialogProc, dialog);
  Send(ScaleDialogProc, msg::kShow, dialog);
  WaitForNextPress();
  // A press elsewhere closes the dialog and stays held for the caller.
  if (Send(ScaleDialogProc, msg::kActiveQ, dialog).value() != 0)
    Send(ScaleDialogProc, msg::kAct, dialog);
  return 1;
}

}  // namespace qlt
