// What the mixer costs: the virtual PC renders ten seconds of machine time with the synthesizer
// playing a seven-note chord and the FM chip nine voices, and the CPU time it took is given as a
// share of one core (rendering in machine time runs on the calling thread, as with the device's
// callback it runs on one audio thread). The same chord on the synthesizer as the audio callback
// runs it, four instances (its notes started 16 frames apart, so each instance plays some), costs
// what each instance's effects add.
#include <cstdio>
#include <ctime>
#include <functional>

#include "bench/fm_organ.h"
#include "platform/fm_kit.h"
#include "platform/gm_synth.h"
#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/sound_system.h"

namespace {

constexpr int kSeconds = 10;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A church organ: its seven voices sound for the whole run (a piano's would die away).
void ChordOnTheSynth() {
  pc::PortOut(0x331, 0x3F);
  pc::PortOut(0x330, 0xC0);
  pc::PortOut(0x330, 19);
  for (uint8_t note : {60, 64, 67, 71, 74, 77, 81}) {
    for (uint8_t byte : {uint8_t(0x90), note, uint8_t(100)}) pc::PortOut(0x330, byte);
  }
}

void NineFmVoices() {
  PrepareFmOrgan();
  for (uint8_t channel = 0; channel < 9; ++channel) {
    fmkit::MidiMessage(uint8_t(0x90 | channel), uint8_t(48 + 3 * channel), 100);
  }
}

void SpeakerTone() {
  pc::PortOut(0x43, 0xB6);
  pc::PortOut(0x42, 0x97);
  pc::PortOut(0x42, 0x0A);
  pc::PortOut(0x61, 0x03);
}

double Cost(const char* what, const std::function<void()>& play) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.audio = pc::AudioMode::Memory;
  pc::MachineScope scope(config);
  play();
  const double start = ThreadCpuSeconds();
  for (int ms = 0; ms < kSeconds * 1000; ms += 10) scope.machine().Sleep(10);
  const double cpu = ThreadCpuSeconds() - start;
  const double percent = 100.0 * cpu / kSeconds;
  std::printf("  %-42s %6.2f %% of one core (%.3f s CPU for %d s)\n", what, percent, cpu, kSeconds);
  return percent;
}

void PlacedChord() {
  pc::GmSynth synth(pc::MachineConfig::TestMachine().soundfont_path, "audio_cost",
                    pc::StandardSoundfontFolders(), {false, pc::GmSynth::kPlacedInstances});
  if (!synth.sounding()) return;
  int32_t mix[pc::kAudioBlockFrames * pc::kAudioChannels];
  const uint8_t organ[] = {0xC0, 19};
  synth.Play(organ, 2);
  for (uint8_t note : {60, 64, 67, 71, 74, 77, 81}) {
    const uint8_t on[] = {0x90, note, 100};
    synth.Play(on, 3);
    synth.MixInto(mix, 16);
  }
  const double start = ThreadCpuSeconds();
  for (int64_t frames = 0; frames < int64_t(kSeconds) * pc::kAudioRate_hz;
       frames += pc::kAudioBlockFrames) {
    synth.MixInto(mix, pc::kAudioBlockFrames);
  }
  const double cpu = ThreadCpuSeconds() - start;
  std::printf("  %-42s %6.2f %% of one core (%.3f s CPU for %d s)\n",
              "synthesizer chord, four instances", 100.0 * cpu / kSeconds, cpu, kSeconds);
}

}  // namespace

int main() {
  std::printf("Mixer cost, rendering %d s of machine time at 48 kHz stereo:\n", kSeconds);
  Cost("idle (every device asleep)", [] {});
  Cost("synthesizer: seven-note chord", ChordOnTheSynth);
  Cost("FM chip: nine voices", NineFmVoices);
  Cost("PC speaker: one tone", SpeakerTone);
  Cost("synthesizer chord + FM nine voices", [] {
    ChordOnTheSynth();
    NineFmVoices();
  });
  PlacedChord();
  return 0;
}
