// Wiring of the sound devices, the mixer and the output; machine-time rendering, and the audio
// callback's rendering of the program's changes at their own frames.
#include "platform/sound_system.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "platform/adlib_resident.h"
#include "platform/gm_synth.h"
#include "platform/host_midi.h"
#include "platform/io_bus.h"
#include "platform/machine_clock.h"
#include "platform/mpu401.h"
#include "platform/opl_chip.h"
#include "platform/pc_speaker.h"
#include "platform/sb_dsp.h"
#include "platform/sound_event_queue.h"

namespace pc {
namespace {

// Upper bound on one rendering step in machine time, so chunk_ keeps a fixed size however far the
// clock has jumped.
constexpr int64_t kChunk_frames = 4 * kAudioBlockFrames;

std::unique_ptr<AudioOut> OpenOutput(const MachineConfig& config) {
  switch (config.audio) {
    case AudioMode::Device:
      return OpenAudioDevice(config.clock == ClockMode::Real, config.program_name);
    case AudioMode::Wav: return OpenWavFile(config.audio_wav_path, config.program_name);
    case AudioMode::Memory: return std::make_unique<MemoryAudioOut>();
    case AudioMode::None: break;
  }
  return nullptr;
}

// A note-on with velocity 0 is a note-off in MIDI, so it does not count here and Discard still
// applies it. The mask drops the channel: 0x93 & 0xF0 is 0x90.
bool IsSynthNoteOn(const SoundEvent& event) {
  return event.kind == SoundEvent::Kind::kMidi && event.size == 3 &&
         (event.data[0] & 0xF0) == 0x90 && event.data[2] != 0;
}

}  // namespace

SoundSystem::SoundSystem(const MachineConfig& config, Wiring wiring)
    : machine_(std::move(wiring)), program_name_(config.program_name), out_(OpenOutput(config)) {
  // The cast holds because OpenOutput makes a MemoryAudioOut for exactly this mode. out_ keeps
  // ownership.
  if (config.audio == AudioMode::Memory) memory_out_ = static_cast<MemoryAudioOut*>(out_.get());
  const bool audible = out_ != nullptr;
  const bool pulls = audible && out_->pulls();
  // Whether events_ exists decides the path in Post, PostMidi and the destructor: queued for the
  // callback, or applied at once. It is therefore set before any device that can post is built.
  if (pulls) events_ = std::make_unique<SoundEventQueue>();
  auto post = [this](const SoundEvent& event) { Post(event); };

  if (audible && (config.midi_out == MidiOutMode::Synth || config.midi_out == MidiOutMode::Both)) {
    // With the callback rendering, the soundfont loads while the program starts, and each note
    // starts at its own frame (see gm_synth.h); in machine time it is there from the start.
    GmSynth::Options options;
    options.load_in_background = pulls;
    options.instances = pulls ? GmSynth::kPlacedInstances : 1;
    synth_ = std::make_unique<GmSynth>(config.soundfont_path, config.program_name,
                                       StandardSoundfontFolders(), options);
    mixer_.Add(synth_.get());
    ListenToJack(machine_.mpu401.output());
    ListenToJack(machine_.sb_dsp.output());
  }
  if (config.sound_blaster || config.adlib_driver) {
    OplChip::Wiring fm;
    fm.sound_blaster = config.sound_blaster;
    fm.sb_base = config.sb_port;
    fm.synthesize = audible;
    fm.post = post;
    fm.note_started = machine_.note_started;
    fm_chip_ = std::make_unique<OplChip>(machine_.clock, machine_.trace, std::move(fm));
    machine_.io.Attach(fm_chip_.get());
    mixer_.Add(fm_chip_.get());
  }
  speaker_ =
      std::make_unique<PcSpeaker>(machine_.trace, PcSpeaker::Wiring{post, machine_.note_started});
  machine_.io.Attach(speaker_.get());
  mixer_.Add(speaker_.get());
  if (config.adlib_driver) LoadAdlibDriver(machine_.memory, machine_.io);

  mpu_was_uart_ = machine_.mpu401.uart_mode();
  // Started last, since Fill uses the mixer, the queue and the devices from the output's threads.
  if (pulls) out_->Start(this);
}

SoundSystem::~SoundSystem() {
  if (!events_) {
    CatchUp();
    Reset();
  }
  // Must come before the monitor is deleted, because Fill calls it through Watch.
  out_.reset();  // no callback runs past this point
  for (auto [jack, id] : jack_listeners_) jack->Remove(id);
  if (fm_chip_ != nullptr) machine_.io.Detach(fm_chip_.get());
  machine_.io.Detach(speaker_.get());
  delete monitor_.load();
}

void SoundSystem::ListenToJack(MidiOutputJack& jack) {
  // Each jack has its own running status, so each gets its own assembler.
  auto assembler = std::make_shared<MidiMessageAssembler>(
      [this](const uint8_t* bytes, size_t count) { PostMidi(bytes, count); });
  const int id = jack.Listen([this, assembler](uint8_t byte) {
    // Renders up to now with the old state before the byte can complete a message, as PostMidi
    // plays it without catching up itself.
    CatchUp();
    assembler->Feed(byte);
  });
  jack_listeners_.emplace_back(&jack, id);
}

void SoundSystem::PostMidi(const uint8_t* bytes, size_t count) {
  if (!events_) {
    synth_->Play(bytes, count);  // machine time: rendered up to now already
    return;
  }
  if (count <= size_t(SoundEvent::kData)) {
    Post(SoundEvent::Bytes(synth_.get(), SoundEvent::Kind::kMidi, bytes, count));
    return;
  }
  // Cuts a long message into pieces that fit an event. With 30 bytes the pieces are 14, 14 and 2,
  // and only the third has last set.
  for (size_t at = 0; at < count; at += SoundEvent::kData) {
    const size_t part = std::min(count - at, size_t(SoundEvent::kData));
    SoundEvent event =
        SoundEvent::Bytes(synth_.get(), SoundEvent::Kind::kSysexPart, bytes + at, part);
    event.last = at + part == count;
    Post(event);
  }
}

// Without an output the change is dropped. In machine time the sound before the change is rendered
// first, then the change is applied. Otherwise it is stamped with the clock and queued, and the
// output is told to resume in case its stream has closed.
void SoundSystem::Post(const SoundEvent& event) {
  if (out_ == nullptr) return;
  if (!events_) {
    CatchUp();
    event.target->Apply(event);
    return;
  }
  SoundEvent stamped = event;
  stamped.at_us = machine_.clock.now_us();
  if (!events_->Push(stamped) && !drop_said_) {
    drop_said_ = true;
    std::fprintf(stderr, "%s: the audio output has stopped taking sound; sound is dropped\n",
                 program_name_.c_str());
  }
  out_->Resume();
}

void SoundSystem::Render(int16_t* out, int frames) {
  mixer_.Render(out, frames);
  Watch(out, frames);
}

void SoundSystem::Watch(const int16_t* samples, int frames) {
  watching_.store(true, std::memory_order_seq_cst);
  if (Monitor* monitor = monitor_.load(std::memory_order_seq_cst)) (*monitor)(samples, frames);
  watching_.store(false, std::memory_order_release);
}

void SoundSystem::StreamStarts() {
  frame_clock_.Restart();
  stream_frames_ = 0;
  last_event_frame_ = 0;
  quiet_frames_ = 0;
}

// Renders one block in stretches between events. For a block from frame 1000 to 1256 with an event
// at 1100, it renders 100 frames, applies the event, then renders the other 156.
bool SoundSystem::Fill(int16_t* out, int frames) {
  frame_clock_.Callback(machine_.clock.now_us(), stream_frames_, frames);
  const int64_t end = stream_frames_ + frames;
  int64_t at = stream_frames_;
  while (const SoundEvent* event = events_->Front()) {
    // The maximum keeps frames from running backwards: an event that maps before the block, say to
    // 990 when at is 1000, is applied at 1000, and none lands before its predecessor.
    const int64_t frame = std::max({frame_clock_.FrameOf(event->at_us), last_event_frame_, at});
    // The event stays at the queue's front for a later block.
    if (frame >= end) break;
    mixer_.Render(out + (at - stream_frames_) * kAudioChannels, frame - at);
    at = last_event_frame_ = frame;
    event->target->Apply(*event);
    // Popped only after Apply, because event points into the queue's own storage.
    events_->Pop();
  }
  mixer_.Render(out + (at - stream_frames_) * kAudioChannels, end - at);
  stream_frames_ = end;
  Watch(out, frames);
  if (events_->Pending() || !mixer_.idle()) {
    quiet_frames_ = 0;
  } else {
    quiet_frames_ += frames;
  }
  // False once the unbroken quiet reaches the limit; a waiting event or a busy mixer starts the
  // count again.
  return quiet_frames_ < kQuietBeforeStop_frames;
}

bool SoundSystem::Due() { return events_->Pending(); }

void SoundSystem::Discard() {
  // The devices' state goes on as the program set it; only no note starts late.
  while (const SoundEvent* event = events_->Front()) {
    if (event->target != synth_.get() || !IsSynthNoteOn(*event)) event->target->Apply(*event);
    events_->Pop();
  }
}

void SoundSystem::CatchUp() {
  if (!renders_in_machine_time()) return;
  const int64_t target = FramesAt(machine_.clock.now_us());
  // Several calls at the same clock time render nothing more, so callers may catch up freely.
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
  // Acts only on the change from UART mode to not UART, so staying out of it does not silence the
  // synthesizer at each yield.
  if (mpu_was_uart_ && !uart) Reset();
  mpu_was_uart_ = uart;
}

void SoundSystem::Reset() {
  if (synth_ == nullptr) return;
  CatchUp();
  SoundEvent silence;
  silence.target = synth_.get();
  silence.kind = SoundEvent::Kind::kSilence;
  Post(silence);
}

void SoundSystem::SetMonitor(Monitor monitor) {
  Monitor* fresh = monitor ? new Monitor(std::move(monitor)) : nullptr;
  // Watch raises watching_ before it loads monitor_, and here the swap comes before the read of
  // watching_. With sequentially consistent order, either the callback sees the new pointer or
  // this loop sees the flag, so the old monitor is not deleted while in use.
  Monitor* old = monitor_.exchange(fresh, std::memory_order_seq_cst);
  // The callback may still be in the old one, never for longer than one block.
  while (watching_.load(std::memory_order_seq_cst)) std::this_thread::yield();
  delete old;
}

const std::vector<int16_t>* SoundSystem::captured() const {
  return memory_out_ != nullptr ? &memory_out_->samples() : nullptr;
}

}  // namespace pc
