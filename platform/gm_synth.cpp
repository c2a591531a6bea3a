// FluidSynth behind the MIDI jacks: soundfont search, a quiet log, MIDI messages to synth calls.
#include "platform/gm_synth.h"

#include <fluidsynth.h>
#include <glib.h>
#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace pc {
namespace {

// FluidSynth logs through one process-wide handler; it prints errors only, and while a soundfont
// loads it keeps the first error for our own message instead.
struct FluidLog {
  std::mutex mutex;
  std::string program_name = "QLT";
  std::string* capture = nullptr;
};

FluidLog& Log() {
  static FluidLog log;
  return log;
}

void OnFluidLog(int level, const char* message, void*) {
  if (level != FLUID_PANIC && level != FLUID_ERR) return;
  FluidLog& log = Log();
  std::lock_guard lock(log.mutex);
  if (log.capture != nullptr) {
    if (log.capture->empty()) *log.capture = message;
    return;
  }
  std::fprintf(stderr, "%s: synthesizer: %s\n", log.program_name.c_str(), message);
}

void SetCapture(std::string* capture) {
  std::lock_guard lock(Log().mutex);
  Log().capture = capture;
}

// While a soundfont loads, the DLS loader's library may complain through GLib about a file
// that is not its format; what went wrong is in FluidSynth's own error.
void QuietGlib(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// A SoundFont is a RIFF file of form "sfbk".
bool LooksLikeSoundfont(const std::string& path) {
  char header[12] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  const size_t got = std::fread(header, 1, sizeof header, file);
  std::fclose(file);
  return got == sizeof header && std::memcmp(header, "RIFF", 4) == 0 &&
         std::memcmp(header + 8, "sfbk", 4) == 0;
}

void RouteFluidLog(const std::string& program_name) {
  {
    std::lock_guard lock(Log().mutex);
    Log().program_name = program_name;
  }
  for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
    fluid_set_log_function(level, &OnFluidLog, nullptr);
  }
}

// After this many frames with no voice left (reverb tails included) the synth stops rendering
// until the next message: an idle synth costs nothing.
constexpr int kDormantAfter_frames = 2 * kAudioRate_hz;

}  // namespace

struct GmSynth::Impl {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  int idle_frames = 0;
  bool dormant = true;

  ~Impl() {
    if (synth != nullptr) delete_fluid_synth(synth);
    if (settings != nullptr) delete_fluid_settings(settings);
  }
};

const std::vector<std::string>& StandardSoundfontFolders() {
  static const std::vector<std::string> kFolders = {"/usr/share/sounds/sf2",
                                                    "/usr/share/soundfonts"};
  return kFolders;
}

std::string FindSoundfont(const std::string& setting, const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  if (!setting.empty()) return setting;
  static const char* const kPreferred[] = {"TimGM6mb.sf2", "default-GM.sf2", "FluidR3_GM.sf2"};
  std::error_code error;
  for (const char* name : kPreferred) {
    for (const std::string& folder : folders) {
      const fs::path path = fs::path(folder) / name;
      if (fs::is_regular_file(path, error)) return path.string();
    }
  }
  for (const std::string& folder : folders) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      const std::string extension = entry.path().extension().string();
      if ((extension == ".sf2" || extension == ".sf3") && entry.is_regular_file(error)) {
        found.push_back(entry.path().string());
      }
    }
    if (!found.empty()) return *std::min_element(found.begin(), found.end());
  }
  return {};
}

GmSynth::GmSynth(const std::string& soundfont_setting, const std::string& program_name,
                 const std::vector<std::string>& folders)
    : soundfont_(FindSoundfont(soundfont_setting, folders)) {
  const char* name = program_name.c_str();
  if (soundfont_.empty()) {
    std::fprintf(stderr,
                 "%s: no General MIDI soundfont found (set QLT_SOUNDFONT); MIDI notes are silent\n",
                 name);
    return;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(soundfont_, error)) {
    std::fprintf(stderr, "%s: soundfont %s not found; MIDI notes are silent\n", name,
                 soundfont_.c_str());
    return;
  }
  if (!LooksLikeSoundfont(soundfont_)) {
    std::fprintf(stderr,
                 "%s: cannot load soundfont %s (not a SoundFont file); MIDI notes are silent\n",
                 name, soundfont_.c_str());
    return;
  }
  RouteFluidLog(program_name);
  auto impl = std::make_unique<Impl>();
  impl->settings = new_fluid_settings();
  fluid_settings_setnum(impl->settings, "synth.sample-rate", kAudioRate_hz);
  fluid_settings_setnum(impl->settings, "synth.gain", kGain);
  fluid_settings_setint(impl->settings, "synth.cpu-cores", 1);
  fluid_settings_setint(impl->settings, "synth.lock-memory", 0);
  impl->synth = new_fluid_synth(impl->settings);
  std::string load_error;
  int id = FLUID_FAILED;
  if (impl->synth != nullptr) {
    // The sample loader runs an OpenMP team as wide as the host, whose threads then spin for a
    // while; one thread loads a small soundfont as fast.
    omp_set_num_threads(1);
    SetCapture(&load_error);
    const GLogFunc glib_handler = g_log_set_default_handler(&QuietGlib, nullptr);
    id = fluid_synth_sfload(impl->synth, soundfont_.c_str(), 1);
    g_log_set_default_handler(glib_handler, nullptr);
    SetCapture(nullptr);
  }
  if (id == FLUID_FAILED) {
    if (load_error.empty()) load_error = "not a soundfont";
    std::fprintf(stderr, "%s: cannot load soundfont %s (%s); MIDI notes are silent\n", name,
                 soundfont_.c_str(), load_error.c_str());
    return;
  }
  impl_ = std::move(impl);
}

GmSynth::~GmSynth() = default;

void GmSynth::Play(const uint8_t* message, size_t count) {
  if (impl_ == nullptr || count == 0) return;
  std::lock_guard lock(mutex_);
  fluid_synth_t* synth = impl_->synth;
  const uint8_t status = message[0];
  const int channel = status & 0x0F;
  const int d1 = count > 1 ? message[1] : 0;
  const int d2 = count > 2 ? message[2] : 0;
  impl_->dormant = false;
  impl_->idle_frames = 0;
  switch (status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(synth, channel, d1);
      break;
    case 0x90:
      fluid_synth_noteon(synth, channel, d1, d2);
      break;  // velocity 0: note off
    case 0xA0:
      fluid_synth_key_pressure(synth, channel, d1, d2);
      break;
    case 0xB0:
      fluid_synth_cc(synth, channel, d1, d2);
      break;
    case 0xC0:
      fluid_synth_program_change(synth, channel, d1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(synth, channel, d1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(synth, channel, d1 | (d2 << 7));
      break;
    default:
      if (status == 0xF0 && count > 2 && message[count - 1] == 0xF7) {
        fluid_synth_sysex(synth, reinterpret_cast<const char*>(message + 1), int(count - 2),
                          nullptr, nullptr, nullptr, 0);
      } else if (status == 0xFF) {
        fluid_synth_system_reset(synth);
      }
      break;
  }
}

void GmSynth::Silence() {
  if (impl_ == nullptr) return;
  for (uint8_t channel = 0; channel < 16; ++channel) {
    const uint8_t all_notes_off[] = {uint8_t(0xB0 | channel), 123, 0};
    const uint8_t reset_controllers[] = {uint8_t(0xB0 | channel), 121, 0};
    Play(all_notes_off, 3);
    Play(reset_controllers, 3);
  }
}

void GmSynth::MixInto(int32_t* mix, int frames) {
  if (impl_ == nullptr) return;
  std::lock_guard lock(mutex_);
  if (impl_->dormant) return;
  fluid_synth_write_s16(impl_->synth, frames, block_, 0, 2, block_, 1, 2);
  for (int i = 0; i < frames * kAudioChannels; ++i) mix[i] += block_[i];
  if (fluid_synth_get_active_voice_count(impl_->synth) > 0) {
    impl_->idle_frames = 0;
  } else if ((impl_->idle_frames += frames) >= kDormantAfter_frames) {
    impl_->dormant = true;
  }
}

}  // namespace pc
