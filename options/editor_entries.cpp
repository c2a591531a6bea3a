// The value and range editor entries.
#include "options/editor_entries.h"

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/option_set_record.h"
#include "options/editor_pop_up.h"
#include "options/range_editor.h"
#include "options/value_editor.h"
#include "sound/channel_preview.h"
#include "sound/sound_devices.h"
#include "toolkit/color_scheme.h"

namespace qlt {
namespace {

// A value editor on one field: the field takes the editor's answer when the editor acted
// (the new value after OK, the value it had after CANCEL).
void EditValue(const char* name, int16_t& field, const ValueLimits& limits,
               ChoiceActionProc change) {
  const Object* place = ClickPlace();
  auto* editor = Send(ValueEditorProc, msg::kCreate, name, place->x, place->y, field,
                      limits.minimum, limits.maximum, ColorMap(), change)
                     .As<ValueEditor>();
  editor->step = limits.step;
  OpenEditor(ValueEditorProc, editor,
             [&] { field = Send(ValueEditorProc, msg::kAct, editor).word(); });
}

}  // namespace

int16_t EditMelodyLength() {
  if (OptionSet* options = CurrentOptions()) {
    EditValue("length", options->melodyLength, kMelodyLengthLimits, nullptr);
  }
  return 1;
}

int16_t EditExerciseLength() {
  if (OptionSet* options = CurrentOptions()) {
    EditValue("length", options->drillsPerExercise, kExerciseLengthLimits, nullptr);
  }
  return 1;
}

int16_t EditCountdown() {
  if (OptionSet* options = CurrentOptions()) {
    EditValue("countdown", options->countdown, kCountdownLimits, nullptr);
  }
  return 1;
}

// Every change sounds the root on the channel being chosen; the FM programs follow the stored
// channel afterwards.
int16_t EditMidiChannel() {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  EditValue("midi channel", options->midiChannel, kMidiChannelLimits, PreviewMidiChannel);
  if (globalSettings.sbActive) SetFmPrograms(static_cast<int16_t>(options->midiChannel - 1));
  return 1;
}

int16_t EditRange() {
  const Object* place = ClickPlace();
  auto* editor =
      Send(RangeEditorProc, msg::kCreate, "range", place->x, place->y, ColorMap(), nullptr)
          .As<RangeEditor>();
  OpenEditor(RangeEditorProc, editor, [&] { Send(RangeEditorProc, msg::kAct, editor); });
  return 1;
}

}  // namespace qlt
