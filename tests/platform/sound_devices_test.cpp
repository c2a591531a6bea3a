// Each sound device played as a program plays it, measured in the sound it renders in machine
// time: the pitch of a note and its end, a chord on the MPU-401, notes starting on time, and the
// same run giving the same sound.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/adlib_driver.h"
#include "platform/fm_kit.h"
#include "platform/io_bus.h"
#include "sound_fixture.h"

namespace pc::soundtest {
namespace {

// An organ: both operators sustain while the key is down and release at once when it goes up.
const uint8_t kOrgan[16] = {0x21, 0x21, 0x14, 0x00, 0xF1, 0xF1, 0x5F, 0x5F, 0x00, 0x00, 0x04};

void SetUpFmKit() {
  uint16_t port = 0;
  ASSERT_EQ(fmkit::DetectScan(port), fmkit::kFmPresent);
  fmkit::Initialise();
  uint8_t bank[16 * 16] = {};
  for (int p = 0; p < 16; ++p) std::copy(kOrgan, kOrgan + 16, bank + 16 * p);
  fmkit::SetInstrumentBank(bank);
}

// Resident driver call with its argument words at 0x2000:0x0000.
void CallFmDriver(uint16_t function, std::initializer_list<uint16_t> args) {
  Memory& memory = Machine::Current().memory();
  uint16_t offset = 0;
  for (uint16_t arg : args) {
    memory.PokeWord(0x2000, offset, arg);
    offset += 2;
  }
  DriverRegisters regs;
  regs.si = function;
  regs.es = 0x2000;
  regs.bx = 0;
  Interrupt65(regs);
}

double Semitones(double hz, double expected_hz) { return 12 * std::log2(hz / expected_hz); }

struct DeviceCase {
  const char* device;
  std::function<void(MachineConfig&)> adjust;
  std::function<void()> prepare;
  std::function<void()> start;
  std::function<void()> stop;
  double hz;
  int note;
};

// MIDI bytes through the Sound Blaster's DSP, each after its MIDI write command.
void DspSend(std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) {
    PortOut(0x22C, 0x38);
    PortOut(0x22C, b);
  }
}

void LoadFmDriver(MachineConfig& config) { config.adlib_driver = true; }

std::vector<DeviceCase> Devices() {
  // clang-format off
  return {
      {"MPU-401 to the synthesizer", {}, MpuUartMode,
       [] { MpuSend({0x90, 0x45, 0x64}); }, [] { MpuSend({0x90, 0x45, 0x00}); }, 440.0, 69},
      {"Sound Blaster MIDI port to the synthesizer", {}, {},
       [] { DspSend({0x91, 57, 0x64}); }, [] { DspSend({0x81, 57, 0}); }, 220.0, 57},
      {"FM chip through the kit", {}, SetUpFmKit,
       [] { fmkit::MidiMessage(0x90, 0x45, 0x64); }, [] { fmkit::MidiMessage(0x80, 0x45, 0); },
       440.0, 69},
      {"FM chip, low note on channel 4", {}, SetUpFmKit,
       [] { fmkit::MidiMessage(0x93, 40, 0x64); }, [] { fmkit::MidiMessage(0x83, 40, 0); },
       82.41, 40},
      {"FM chip through the resident driver", LoadFmDriver, {},
       [] { CallFmDriver(19, {2, 12}); }, [] { CallFmDriver(20, {2}); }, 523.25, 72},
      {"PC speaker", {}, {},
       [] { SpeakerOn(uint16_t(1193181 / 440)); }, SpeakerOff, 440.1, 69},
  };
  // clang-format on
}

TEST(SoundDevices, EachDevicePlaysItsNoteAtItsPitchUntilItStops) {
  for (const DeviceCase& c : Devices()) {
    SCOPED_TRACE(c.device);
    SoundMachine sound(c.adjust);
    if (c.prepare) c.prepare();
    sound.Wait(10);
    c.start();
    sound.Wait(1000);
    c.stop();
    sound.Wait(3000);
    const std::vector<float> note = sound.Window(100, 900);
    EXPECT_GT(Rms(note), 0.005) << "the note is heard";
    EXPECT_NEAR(Semitones(Fundamental(note), c.hz), 0.0, 0.1) << Fundamental(note) << " Hz";
    EXPECT_LT(Rms(sound.Window(3000, 4000)), Rms(note) / 50) << "the note ended";
    EXPECT_EQ(sound.machine().TakeStartedNotes(), std::vector<int>{c.note});
  }
}

TEST(SoundDevices, NotesStartWithinOneBufferOfTheirMachineTime) {
  for (const DeviceCase& c : Devices()) {
    SCOPED_TRACE(c.device);
    SoundMachine sound(c.adjust);
    if (c.prepare) c.prepare();
    sound.Wait(1);
    // Time passes without a yield, as in a program's polling loop: the device event itself must
    // bring the sound up to its machine time.
    sound.machine().clock().Advance(499 * 1000);
    c.start();
    sound.Wait(100);
    const int64_t start = FramesAt(500 * 1000);
    const std::vector<int16_t>& samples = *sound.sound().captured();
    EXPECT_EQ(FirstSound(samples, 0, 0), FirstSound(samples, start, 0))
        << "nothing before the note";
    const int64_t first = FirstSound(samples, start, 0);
    ASSERT_GE(first, start);
    EXPECT_LE(first - start, kAudioBlockFrames);
  }
}

TEST(SoundDevices, ChordOnTheMpuSoundsAllThreeNotesTogether) {
  SoundMachine sound;
  MpuUartMode();
  MpuSend({0x90, 60, 0x64, 0x90, 64, 0x64, 0x90, 67, 0x64});
  sound.Wait(800);
  const std::vector<float> chord = sound.Window(100, 700);
  const double off_chord = std::max(Magnitude(chord, 293.66), Magnitude(chord, 369.99));
  for (double hz : {261.63, 329.63, 392.0}) {
    EXPECT_GT(Magnitude(chord, hz), 10 * off_chord) << hz << " Hz";
  }
}

TEST(SoundDevices, TheSameRunGivesTheSameSound) {
  auto run = [] {
    SoundMachine sound([](MachineConfig& c) { c.adlib_driver = true; });
    MpuUartMode();
    MpuSend({0xC0, 19, 0x90, 62, 0x50});
    sound.Wait(123);
    SpeakerOn(3000);
    CallFmDriver(19, {0, 5});
    sound.Wait(321);
    SpeakerOff();
    MpuSend({0x80, 62, 0});
    sound.Wait(200);
    return *sound.sound().captured();
  };
  const std::vector<int16_t> first = run();
  EXPECT_EQ(first.size(), size_t(FramesAt(644 * 1000) * 2));
  EXPECT_TRUE(first == run());
}

}  // namespace
}  // namespace pc::soundtest
