// Notes at their time, on the real clock: does the sound keep the timing the program gave its
// notes? The program writes:
// - chords of two notes started 5 ms apart on the synthesizer, one panned hard left and one hard
//   right, so that each note's first sound is found on its own side: a slap bass (its samples pan
//   fully, its attack is sharp), A4 on the left and E5 on the right. Where each note starts is
//   found by matching its first 4 ms, as the synthesizer renders it, against the sound: FluidSynth
//   starts a voice it used for the other side at that side's level and moves it over one block,
//   so the first sound on a side can be the other side's note;
// - a melody, a note every 150 ms (and a little more, so that the notes fall at every place
//   within the callback's blocks), alternating left and right, and the same on the FM chip and
//   the PC speaker (one note at a time: each starts in silence).
// The error of a spacing is the spacing heard less the spacing written (on the machine clock, as
// the program wrote each note). Heard twice: in the audio callback's own output, and, with a
// sound server (PULSE_SERVER set, parec installed), in the recording of its sink's monitor,
// which also holds the silences of any dropouts. bench/sound_server_latency.sh runs it so.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/fm_organ.h"
#include "platform/fm_kit.h"
#include "platform/gm_synth.h"
#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/sound_system.h"

extern char** environ;

namespace {

constexpr double kFramesPerMs = pc::kAudioRate_hz / 1000.0;

void Mpu(std::initializer_list<int> bytes) {
  for (int b : bytes) pc::PortOut(0x330, uint8_t(b));
}

// Every frame the callback rendered, in order.
class Capture {
 public:
  explicit Capture(pc::SoundSystem& sound) : sound_(sound) {
    samples_.reserve(size_t(pc::kAudioRate_hz) * 2 * 60);
    sound.SetMonitor([this](const int16_t* samples, int frames) {
      std::lock_guard lock(mutex_);
      samples_.insert(samples_.end(), samples, samples + 2 * frames);
    });
  }
  ~Capture() { sound_.SetMonitor({}); }
  std::vector<int16_t> Take() {
    std::lock_guard lock(mutex_);
    return samples_;
  }

 private:
  pc::SoundSystem& sound_;
  std::mutex mutex_;
  std::vector<int16_t> samples_;
};

// parec recording the sound server's null sink (see tests/shell/pulse_server.bash).
class Recording {
 public:
  explicit Recording(std::string path) : path_(std::move(path)) {
    if (std::getenv("PULSE_SERVER") == nullptr) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"parec",
                          "--latency-msec=5",
                          "--device=qlt_null.monitor",
                          "--raw",
                          "--format=s16le",
                          "--rate=48000",
                          "--channels=2",
                          nullptr};
    if (posix_spawnp(&pid_, "parec", &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Recording() { Stop(); }
  bool started() const { return pid_ > 0; }
  // Waits until the recording flows (the sink then runs at its short latency).
  void WaitForSound() const {
    std::error_code error;
    for (int i = 0; i < 500 && started(); ++i) {
      if (std::filesystem::file_size(path_, error) >= 2 * 48000 * 4 / 10) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::vector<int16_t> Stop() {
    if (pid_ <= 0) return {};
    kill(pid_, SIGINT);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    std::ifstream in(path_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
    std::remove(path_.c_str());
    return samples;
  }

 private:
  std::string path_;
  pid_t pid_ = -1;
};

struct Note {
  int64_t written_us;
  int side;  // 0 left, 1 right
};

struct Part {
  const char* what;
  std::vector<Note> notes;
  int threshold;    // the first sound: the first sample beyond it
  double quiet_ms;  // after a note's first sound its side is this long without a new one
  bool pairs;       // chords: only the second note's spacing from the first counts
  // The synthesizer's notes: the first frames of each side's note, from its start, to match.
  std::vector<float> start[2] = {};
};

constexpr int kKeys[2] = {69, 76};
constexpr int kMatch_frames = 192;

// The first frames of each side's note from the frame it starts, rendered in machine time by a
// synthesizer set up as the one measured.
void RenderStarts(const std::string& soundfont, std::vector<float> (&start)[2]) {
  pc::GmSynth synth(soundfont, "note_timing", {}, {false, 1});
  auto send = [&synth](std::initializer_list<uint8_t> bytes) {
    const std::vector<uint8_t> message(bytes);
    synth.Play(message.data(), message.size());
  };
  for (int side = 0; side < 2; ++side) {
    const uint8_t channel = uint8_t(side);
    send({uint8_t(0xC0 | channel), 36});
    send({uint8_t(0xB0 | channel), 10, uint8_t(side * 127)});
    send({uint8_t(0xB0 | channel), 91, 0});
    send({uint8_t(0xB0 | channel), 93, 0});
    // Mixed in whole blocks: the note starts at the frame it is sent.
    send({uint8_t(0x90 | channel), uint8_t(kKeys[side]), 100});
    int32_t mix[pc::kAudioBlockFrames * pc::kAudioChannels] = {};
    synth.MixInto(mix, kMatch_frames);
    for (int f = 0; f < kMatch_frames; ++f) start[side].push_back(float(mix[2 * f + side]));
    send({uint8_t(0x80 | channel), uint8_t(kKeys[side]), 0});
  }
}

// The frame near `around` where `start` matches the sound on `side` best.
int64_t Match(const std::vector<int16_t>& stereo, int64_t around, int side,
              const std::vector<float>& start) {
  double start_energy = 0;
  for (float v : start) start_energy += double(v) * v;
  int64_t best = around;
  double best_score = -2;
  for (int64_t at = around - 96; at <= around + 24; ++at) {
    if (at < 0 || at + kMatch_frames > int64_t(stereo.size() / 2)) continue;
    double product = 0, energy = 0;
    for (int f = 0; f < kMatch_frames; ++f) {
      const double v = stereo[size_t(2 * (at + f) + side)];
      product += v * start[size_t(f)];
      energy += v * v;
    }
    const double score = energy > 0 ? product / std::sqrt(energy * start_energy) : -1;
    if (score > best_score) {
      best_score = score;
      best = at;
    }
  }
  return best;
}

// Waits until machine time `at_us`: sleeps, then spins the last fraction of a millisecond.
void WaitUntil(pc::Machine& machine, int64_t at_us) {
  const int64_t ahead = at_us - machine.clock().now_us();
  if (ahead > 1000) std::this_thread::sleep_for(std::chrono::microseconds(ahead - 1000));
  while (machine.clock().now_us() < at_us) {}
}

int64_t Onset(const std::vector<int16_t>& stereo, int64_t from, int64_t to, int side,
              int threshold) {
  for (int64_t f = std::max<int64_t>(from, 0); f < std::min<int64_t>(to, stereo.size() / 2); ++f) {
    if (std::abs(stereo[size_t(2 * f + side)]) > threshold) return f;
  }
  return -1;
}

// Finds every note of every part in `stereo`, each from where the note before it says it is due
// (so that a stream whose timing moved is followed), and prints the errors of the spacings.
void Report(const char* source, const std::vector<int16_t>& stereo,
            const std::vector<Part>& parts) {
  std::printf(" %s:\n", source);
  bool placed = false;
  double origin = 0;  // the frame of machine time 0, from the last note found
  int64_t last[2] = {-1000000, -1000000};
  for (const Part& part : parts) {
    std::vector<double> errors;
    int64_t previous = -1, dropped = 0;
    bool found = true;
    for (size_t i = 0; i < part.notes.size() && found; ++i) {
      const Note& note = part.notes[i];
      const double written = double(note.written_us) / 1000.0 * kFramesPerMs;
      const int64_t from =
          !placed ? 0
                  : std::max<int64_t>(int64_t(origin + written - 40 * kFramesPerMs),
                                      last[note.side] + int64_t(part.quiet_ms * kFramesPerMs));
      const int64_t to =
          !placed ? int64_t(stereo.size() / 2) : int64_t(origin + written + 100 * kFramesPerMs);
      int64_t onset = Onset(stereo, from, to, note.side, part.threshold);
      if (onset >= 0 && !part.start[note.side].empty()) {
        onset = Match(stereo, onset, note.side, part.start[note.side]);
      }
      if (onset < 0) {
        std::printf("   %-44s note %zu not found\n", part.what, i);
        found = false;
        break;
      }
      placed = true;
      origin = double(onset) - written;
      last[note.side] = onset;
      // Dropouts: the sound server played silence for sound that came too late (runs of 16 or
      // more exact zeros within the held note).
      for (int64_t f = onset + 240, zeros = 0;
           f < onset + int64_t(90 * kFramesPerMs) && f < int64_t(stereo.size() / 2); ++f) {
        zeros = stereo[size_t(2 * f + note.side)] == 0 ? zeros + 1 : 0;
        if (zeros == 16) dropped += 16;
        if (zeros > 16) ++dropped;
      }
      if (part.pairs ? i % 2 == 1 : i > 0) {
        const double heard_ms = double(onset - previous) / kFramesPerMs;
        const double written_ms = double(note.written_us - part.notes[i - 1].written_us) / 1000.0;
        errors.push_back(heard_ms - written_ms);
      }
      previous = onset;
    }
    if (!found) continue;
    double worst = 0, total = 0;
    int within_half = 0;
    for (double e : errors) {
      worst = std::max(worst, std::abs(e));
      total += std::abs(e);
      within_half += std::abs(e) <= 0.5;
    }
    std::printf("   %-44s mean %.2f ms, worst %.2f ms; %d of %zu within 0.5 ms", part.what,
                total / double(errors.size()), worst, within_half, errors.size());
    if (dropped > 0) std::printf("; dropouts in the notes %.1f ms", double(dropped) / kFramesPerMs);
    std::printf("\n");
  }
}

}  // namespace

int main() {
  // First, so that the sink runs at the recording's short latency before the stream opens (a
  // null sink that nobody records plays in blocks of two seconds, and changes at a block's end).
  Recording recording("/tmp/qlt-note-timing-" + std::to_string(getpid()) + ".raw");
  recording.WaitForSound();
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.clock = pc::ClockMode::Real;
  config.audio = pc::AudioMode::Device;
  config.midi_system = pc::MidiSystem::None;
  pc::MachineScope scope(config);
  pc::Machine& machine = scope.machine();
  pc::SoundSystem& sound = machine.sound();
  if (!sound.audible() || sound.synth() == nullptr) {
    std::printf("no audio device: not measured\n");
    return 0;
  }
  sound.synth()->WaitForLoad();
  if (!sound.synth()->sounding()) {
    std::printf("no General MIDI soundfont: not measured\n");
    return 0;
  }
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::printf(
      "Note timing on the real clock (SDL driver: %s): the spacing heard less the "
      "spacing written\n",
      driver ? driver : "its default");
  // Slap basses without reverberation or chorus: channel 0 hard left, channel 1 hard right.
  pc::PortOut(0x331, 0x3F);
  for (int channel = 0; channel < 2; ++channel) {
    Mpu({0xC0 | channel, 36, 0xB0 | channel, 10, channel * 127, 0xB0 | channel, 91, 0,
         0xB0 | channel, 93, 0});
  }
  PrepareFmOrgan();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  Capture capture(sound);
  const int streams = sound.streams_started();
  int64_t at = machine.clock().now_us() + 100000;
  auto write = [&](std::vector<Note>& notes, int side, const std::function<void()>& play) {
    WaitUntil(machine, at);
    notes.push_back({machine.clock().now_us(), side});
    play();
  };
  std::vector<Part> parts = {
      {"chord: two notes 5 ms apart, synthesizer", {}, 2500, 400, true},
      {"melody: 150 ms apart, synthesizer", {}, 2500, 200, false},
      {"melody: 150 ms apart, FM chip", {}, 500, 120, false},
      {"melody: 150 ms apart, PC speaker", {}, 500, 120, false},
  };
  RenderStarts(sound.synth()->soundfont(), parts[0].start);
  RenderStarts(sound.synth()->soundfont(), parts[1].start);
  // 30 chords, 600 ms apart (and 0.37 ms more each time).
  for (int chord = 0; chord < 30; ++chord, at += 600370) {
    const int64_t start = at;
    write(parts[0].notes, 0, [] { Mpu({0x90, kKeys[0], 100}); });
    at = start + 5000;
    write(parts[0].notes, 1, [] { Mpu({0x91, kKeys[1], 100}); });
    at = start + 100000;
    WaitUntil(machine, at);
    Mpu({0x80, kKeys[0], 0, 0x81, kKeys[1], 0});
    at = start;
  }
  // The melodies: each note held 100 ms; on the synthesizer left and right in turn.
  auto melody = [&](Part& part, int notes, bool in_turn,
                    const std::function<void(int, bool)>& play) {
    for (int note = 0; note < notes; ++note, at += 150370) {
      const int64_t start = at;
      write(part.notes, in_turn ? note % 2 : 0, [&] { play(note, true); });
      at = start + 100000;
      WaitUntil(machine, at);
      play(note, false);
      at = start;
    }
  };
  melody(parts[1], 40, true, [](int note, bool on) {
    const int channel = note % 2;
    Mpu({(on ? 0x90 : 0x80) | channel, kKeys[channel], on ? 100 : 0});
  });
  melody(parts[2], 30, false,
         [](int, bool on) { fmkit::MidiMessage(on ? 0x90 : 0x80, 69, on ? 100 : 0); });
  melody(parts[3], 30, false, [](int, bool on) {
    if (on) {
      pc::PortOut(0x43, 0xB6);
      pc::PortOut(0x42, 0x97);
      pc::PortOut(0x42, 0x0A);
    }
    pc::PortOut(0x61, on ? 3 : 0);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  if (sound.streams_started() != streams) {
    std::printf(" (the stream closed and opened again during the run: the figures mix streams)\n");
  }
  Report("in the audio callback's output", capture.Take(), parts);
  if (recording.started()) {
    Report("in the recording of the sound server's sink", recording.Stop(), parts);
  }
  return 0;
}
