// Wiring of the sound devices, the mixer and the output; machine-time rendering.
#include "platform/sound_system.h"

#include <algorithm>

#include "platform/adlib_resident.h"
#include "platform/gm_synth.h"
#include "platform/host_midi.h"
#include "platform/io_bus.h"
#include "platform/machine_clock.h"
#include "platform/mpu401.h"
#include "platform/opl_chip.h"
#include "platform/pc_speaker.h"
#include "platform/sb_dsp.h"

namespace pc {
namespace {

constexpr int64_t kChunk_frames = 4 * kAudioBlockFrames;

std::unique_ptr<AudioOut> OpenOutput(const MachineConfig& config) {
  switch (config.audio) {
    case AudioMode::Device:
      return OpenAudioDevice(config.clock == ClockMode::Real, config.program_name);
    case AudioMode::Wav:
      return OpenWavFile(config.audio_wav_path, config.program_name);
    case AudioMode::Memory:
      return std::make_unique<MemoryAudioOut>();
    case AudioMode::None:
      break;
  }
  return nullptr;
}

}  // namespace

SoundSystem::SoundSystem(const MachineConfig& config, Wiring wiring)
    : machine_(std::move(wiring)), out_(OpenOutput(config)) {
  if (config.audio == AudioMode::Memory) memory_out_ = static_cast<MemoryAudioOut*>(out_.get());
  const bool audible = out_ != nullptr;
  auto catch_up = [this] { CatchUp(); };

  if (audible && (config.midi_out == MidiOutMode::Synth || config.midi_out == MidiOutMode::Both)) {
    synth_ = std::make_unique<GmSynth>(config.soundfont_path, config.program_name);
    mixer_.Add(synth_.get());
    ListenToJack(machine_.mpu401.output());
    ListenToJack(machine_.sb_dsp.output());
  }
  if (config.sound_blaster || config.adlib_driver) {
    OplChip::Wiring fm;
    fm.sound_blaster = config.sound_blaster;
    fm.sb_base = config.sb_port;
    fm.synthesize = audible;
    fm.before_write = catch_up;
    fm.note_started = machine_.note_started;
    fm_chip_ = std::make_unique<OplChip>(machine_.clock, machine_.trace, std::move(fm));
    machine_.io.Attach(fm_chip_.get());
    mixer_.Add(fm_chip_.get());
  }
  speaker_ = std::make_unique<PcSpeaker>(machine_.trace,
                                         PcSpeaker::Wiring{catch_up, machine_.note_started});
  machine_.io.Attach(speaker_.get());
  mixer_.Add(speaker_.get());
  if (config.adlib_driver) LoadAdlibDriver(machine_.memory, machine_.io);

  mpu_was_uart_ = machine_.mpu401.uart_mode();
  if (out_ != nullptr && out_->pulls()) {
    out_->Start([this](int16_t* samples, int frames) { Render(samples, frames); });
  }
}

SoundSystem::~SoundSystem() {
  CatchUp();
  Reset();
  out_.reset();  // no callback runs past this point
  for (auto [jack, id] : jack_listeners_) jack->Remove(id);
  if (fm_chip_ != nullptr) machine_.io.Detach(fm_chip_.get());
  machine_.io.Detach(speaker_.get());
}

void SoundSystem::ListenToJack(MidiOutputJack& jack) {
  // Each jack has its own running status, so each gets its own assembler.
  auto assembler = std::make_shared<MidiMessageAssembler>(
      [this](const uint8_t* bytes, size_t count) { synth_->Play(bytes, count); });
  const int id = jack.Listen([this, assembler](uint8_t byte) {
    CatchUp();
    assembler->Feed(byte);
  });
  jack_listeners_.emplace_back(&jack, id);
}

void SoundSystem::Render(int16_t* out, int frames) {
  mixer_.Render(out, frames);
  std::lock_guard lock(monitor_mutex_);
  if (monitor_) monitor_(out, frames);
}

void SoundSystem::CatchUp() {
  if (!renders_in_machine_time()) return;
  const int64_t target = FramesAt(machine_.clock.now_us());
  if (target <= rendered_frames_) return;
  chunk_.resize(size_t(kChunk_frames * kAudioChannels));
  while (rendered_frames_ < target) {
    const int frames = int(std::min(target - rendered_frames_, kChunk_frames));
    Render(chunk_.data(), frames);
    out_->Push(chunk_.data(), frames);
    rendered_frames_ += frames;
  }
}

void SoundSystem::Housekeeping() {
  CatchUp();
  const bool uart = machine_.mpu401.uart_mode();
  if (mpu_was_uart_ && !uart) Reset();
  mpu_was_uart_ = uart;
}

void SoundSystem::Reset() {
  if (synth_ == nullptr) return;
  CatchUp();
  synth_->Silence();
}

void SoundSystem::SetMonitor(Monitor monitor) {
  std::lock_guard lock(monitor_mutex_);
  monitor_ = std::move(monitor);
}

const std::vector<int16_t>* SoundSystem::captured() const {
  return memory_out_ != nullptr ? &memory_out_->samples() : nullptr;
}

}  // namespace pc
