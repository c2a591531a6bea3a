// The channel preview: the option set's channel is borrowed for one note.
#include "sound/channel_preview.h"

#include "core/global_settings.h"
#include "core/option_set_record.h"
#include "sound/notes.h"
#include "sound/sound_devices.h"

namespace qlt {
namespace {
constexpr int16_t kPreviewDuration = 30;
}  // namespace

int16_t PreviewMidiChannel(int16_t channel) {
  OptionSet* options = CurrentOptions();
  if (options == nullptr) return channel;  // nothing to preview with before "config" exists
  const int16_t previous = options->midiChannel;
  options->midiChannel = channel;
  if (globalSettings.sbActive) SetFmPrograms(static_cast<int16_t>(channel - 1));
  PlayNote(options->rootNote, kPreviewDuration, 0);
  options->midiChannel = previous;
  if (globalSettings.sbActive) SetFmPrograms(static_cast<int16_t>(previous - 1));
  return channel;
}

}  // namespace qlt
