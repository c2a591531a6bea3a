// FluidSynth behind the MIDI jacks: soundfont search, a quiet log, the load (on a thread of its
// own when asked), MIDI messages to synth calls on the instance that is to play them.
#include "platform/gm_synth.h"

#include <fluidsynth.h>
#include <glib.h>
#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "platform/sound_event.h"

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
// FluidSynth's block: a note starts at the start of one.
constexpr int kFluidBlock_frames = 64;
// Settings kept for a soundfont that is still loading.
constexpr size_t kKeptLimit = 4096;

bool IsNote(uint8_t status) {
  const uint8_t kind = status & 0xF0;
  return kind == 0x80 || kind == 0x90 || kind == 0xA0;
}

}  // namespace

struct GmSynth::Impl {
  struct Instance {
    fluid_synth_t* synth = nullptr;
    int64_t pulled = 0;  // frames taken from it so far
    int idle_frames = 0;
    bool dormant = true;
  };

  fluid_settings_t* settings = nullptr;
  fluid_sfont_t* sfont = nullptr;  // loaded by instance 0, shared by the others
  std::vector<Instance> instances;
  int64_t mixed = 0;             // frames mixed so far
  uint8_t holder[16][128] = {};  // 1 + the instance playing a key; 0: none
  int16_t block[kAudioBlockFrames * kAudioChannels] = {};

  ~Impl() {
    for (size_t i = instances.size(); i-- > 0;) {
      if (instances[i].synth == nullptr) continue;
      if (i > 0 && sfont != nullptr) fluid_synth_remove_sfont(instances[i].synth, sfont);
      delete_fluid_synth(instances[i].synth);
    }
    if (settings != nullptr) delete_fluid_settings(settings);
  }

  // Where the instance's next block starts, in frames from now.
  int FramesToBlock(size_t i) const {
    return int((kFluidBlock_frames - instances[i].pulled % kFluidBlock_frames) %
               kFluidBlock_frames);
  }
  // Where the instance's blocks start among the others': `Phase` frames after the first's.
  int Phase(size_t i) const { return int(i) * kFluidBlock_frames / int(instances.size()); }
  // An instance that was dormant (silent) is first brought to its place, by rendering the few
  // frames that takes.
  void Wake(size_t i) {
    Instance& instance = instances[i];
    if (!instance.dormant) return;
    if (instances.size() > 1) {
      // Its blocks start where mixed - pulled = phase (mod 64).
      int64_t burn =
          ((mixed - instance.pulled - Phase(i)) % kFluidBlock_frames + kFluidBlock_frames) %
          kFluidBlock_frames;
      fluid_synth_write_s16(instance.synth, int(burn), block, 0, 2, block, 1, 2);
      instance.pulled += burn;
    }
    instance.dormant = false;
    instance.idle_frames = 0;
  }
  // The instance whose next block starts soonest, were it woken.
  size_t Soonest() const {
    size_t best = 0;
    int best_frames = kFluidBlock_frames;
    for (size_t i = 0; i < instances.size(); ++i) {
      const int frames = instances[i].dormant
                             ? int(((Phase(i) - mixed) % kFluidBlock_frames + kFluidBlock_frames) %
                                   kFluidBlock_frames)
                             : FramesToBlock(i);
      if (frames < best_frames) {
        best = i;
        best_frames = frames;
      }
    }
    return best;
  }
};

const std::vector<std::string>& StandardSoundfontFolders() {
  static const std::vector<std::string> kFolders = {
      "/usr/share/sounds/sf2", "/usr/share/sounds/sf3", "/usr/share/soundfonts"};
  return kFolders;
}

const std::vector<std::string>& PreferredSoundfontNames() {
  static const std::vector<std::string> kNames = {"default-GM.sf2", "default-GM.sf3",
                                                  "TimGM6mb.sf2", "FluidR3_GM.sf2"};
  return kNames;
}

std::string FindSoundfont(const std::string& setting, const std::vector<std::string>& folders) {
  namespace fs = std::filesystem;
  if (!setting.empty()) return setting;
  std::error_code error;
  // A name that is a dangling link (an alternative whose package went) is passed over.
  for (const std::string& name : PreferredSoundfontNames()) {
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
                 const std::vector<std::string>& folders, Options options)
    : soundfont_(FindSoundfont(soundfont_setting, folders)), options_(options) {
  options_.instances = std::max(1, options_.instances);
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
  loaded_ = false;
  if (options_.load_in_background) {
    loader_ = std::thread([this, program_name] { Load(program_name); });
  } else {
    Load(program_name);
  }
}

GmSynth::~GmSynth() { WaitForLoad(); }

void GmSynth::WaitForLoad() {
  if (loader_.joinable()) loader_.join();
}

void GmSynth::Load(const std::string& program_name) {
  auto impl = std::make_unique<Impl>();
  impl->settings = new_fluid_settings();
  fluid_settings_setnum(impl->settings, "synth.sample-rate", kAudioRate_hz);
  fluid_settings_setnum(impl->settings, "synth.gain", kGain);
  fluid_settings_setint(impl->settings, "synth.cpu-cores", 1);
  fluid_settings_setint(impl->settings, "synth.lock-memory", 0);
  impl->instances.resize(size_t(options_.instances));
  bool made = true;
  for (Impl::Instance& instance : impl->instances) {
    instance.synth = new_fluid_synth(impl->settings);
    made = made && instance.synth != nullptr;
  }
  std::string load_error;
  int id = FLUID_FAILED;
  if (made) {
    fluid_synth_t* owner = impl->instances[0].synth;
    // The sample loader runs an OpenMP team as wide as the host, whose threads then spin for a
    // while; one thread loads a small soundfont as fast.
    omp_set_num_threads(1);
    SetCapture(&load_error);
    const GLogFunc glib_handler = g_log_set_default_handler(&QuietGlib, nullptr);
    id = fluid_synth_sfload(owner, soundfont_.c_str(), 1);
    g_log_set_default_handler(glib_handler, nullptr);
    SetCapture(nullptr);
    if (id != FLUID_FAILED) {
      impl->sfont = fluid_synth_get_sfont_by_id(owner, id);
      for (size_t i = 1; i < impl->instances.size(); ++i) {
        if (fluid_synth_add_sfont(impl->instances[i].synth, impl->sfont) == FLUID_FAILED) {
          id = FLUID_FAILED;
        }
      }
    }
  }
  if (id == FLUID_FAILED) {
    if (load_error.empty()) load_error = "not a soundfont";
    std::fprintf(stderr, "%s: cannot load soundfont %s (%s); MIDI notes are silent\n",
                 program_name.c_str(), soundfont_.c_str(), load_error.c_str());
    loaded_.store(true, std::memory_order_release);
    return;
  }
  impl_ = std::move(impl);
  ready_.store(true, std::memory_order_release);
  loaded_.store(true, std::memory_order_release);
}

bool GmSynth::Ready() {
  if (!ready_.load(std::memory_order_acquire)) return false;
  if (!replayed_) {
    replayed_ = true;
    for (const std::vector<uint8_t>& message : kept_) Play(message.data(), message.size());
    kept_ = {};
  }
  return true;
}

void GmSynth::Play(const uint8_t* message, size_t count) {
  if (count == 0) return;
  if (!Ready()) {
    // Notes are not played late; the settings are kept for the soundfont.
    if (!IsNote(message[0]) && !loaded_.load(std::memory_order_acquire) &&
        kept_.size() < kKeptLimit) {
      kept_.emplace_back(message, message + count);
    }
    return;
  }
  Impl& impl = *impl_;
  const uint8_t status = message[0];
  const int channel = status & 0x0F;
  const int d1 = count > 1 ? message[1] : 0;
  const int d2 = count > 2 ? message[2] : 0;
  const bool note_on = (status & 0xF0) == 0x90 && d2 != 0;
  const bool note_off = (status & 0xF0) == 0x80 || ((status & 0xF0) == 0x90 && d2 == 0);
  // The instances the message goes to: a note to the one playing its key (a new one: the one
  // whose block starts soonest), anything else to all.
  size_t first = 0, end = impl.instances.size();
  if (impl.instances.size() == 1) {
    impl.Wake(0);
  } else if (status < 0xF0 && (note_on || note_off || (status & 0xF0) == 0xA0)) {
    uint8_t& holder = impl.holder[channel][d1 & 0x7F];
    if (holder == 0 && !note_on) return;  // no instance plays that key
    first = holder != 0 ? holder - 1 : impl.Soonest();
    end = first + 1;
    if (note_on) {
      impl.Wake(first);
      holder = uint8_t(first + 1);
    } else if (note_off) {
      holder = 0;
    }
  } else if ((status & 0xF0) == 0xB0 && (d1 == 120 || d1 == 123)) {
    std::fill(std::begin(impl.holder[channel]), std::end(impl.holder[channel]), 0);
  } else if (status == 0xFF) {
    std::fill(&impl.holder[0][0], &impl.holder[0][0] + sizeof impl.holder, 0);
  }
  for (size_t i = first; i < end; ++i) {
    fluid_synth_t* synth = impl.instances[i].synth;
    switch (status & 0xF0) {
      case 0x80: fluid_synth_noteoff(synth, channel, d1); break;
      case 0x90: fluid_synth_noteon(synth, channel, d1, d2); break;  // velocity 0: note off
      case 0xA0: fluid_synth_key_pressure(synth, channel, d1, d2); break;
      case 0xB0: fluid_synth_cc(synth, channel, d1, d2); break;
      case 0xC0: fluid_synth_program_change(synth, channel, d1); break;
      case 0xD0: fluid_synth_channel_pressure(synth, channel, d1); break;
      case 0xE0: fluid_synth_pitch_bend(synth, channel, d1 | (d2 << 7)); break;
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
}

void GmSynth::Silence() {
  for (uint8_t channel = 0; channel < 16; ++channel) {
    const uint8_t all_notes_off[] = {uint8_t(0xB0 | channel), 123, 0};
    const uint8_t reset_controllers[] = {uint8_t(0xB0 | channel), 121, 0};
    Play(all_notes_off, 3);
    Play(reset_controllers, 3);
  }
}

void GmSynth::Apply(const SoundEvent& event) {
  switch (event.kind) {
    case SoundEvent::Kind::kMidi: Play(event.data, event.size); break;
    case SoundEvent::Kind::kSysexPart:
      sysex_.insert(sysex_.end(), event.data, event.data + event.size);
      if (event.last) {
        Play(sysex_.data(), sysex_.size());
        sysex_.clear();
      }
      break;
    case SoundEvent::Kind::kSilence: Silence(); break;
    default: break;
  }
}

bool GmSynth::idle() const {
  if (!ready_.load(std::memory_order_acquire)) return true;
  return std::all_of(impl_->instances.begin(), impl_->instances.end(),
                     [](const Impl::Instance& instance) { return instance.dormant; });
}

void GmSynth::MixInto(int32_t* mix, int frames) {
  if (!Ready()) return;
  Impl& impl = *impl_;
  impl.mixed += frames;
  for (Impl::Instance& instance : impl.instances) {
    if (instance.dormant) continue;
    fluid_synth_write_s16(instance.synth, frames, impl.block, 0, 2, impl.block, 1, 2);
    instance.pulled += frames;
    for (int i = 0; i < frames * kAudioChannels; ++i) mix[i] += impl.block[i];
    if (fluid_synth_get_active_voice_count(instance.synth) > 0) {
      instance.idle_frames = 0;
    } else if ((instance.idle_frames += frames) >= kDormantAfter_frames) {
      instance.dormant = true;
    }
  }
}

}  // namespace pc
