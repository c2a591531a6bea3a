// The sound hardware: the probes, the sound selection's rules in their order, the channel preview
// and silencing at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/clock.h"
#include "platform/adlib_resident.h"
#include "platform/mpu401.h"
#include "platform/opl_chip.h"
#include "platform/sound_system.h"
#include "sound/channel_preview.h"
#include "sound/dsp_midi.h"
#include "sound/mpu_port.h"
#include "sound/notes.h"
#include "sound/sound_devices.h"
#include "sound/sound_off.h"
#include "sound/sound_select.h"
#include "tests/sound/device_rig.h"

namespace qlt::testing {
namespace {

using Events = std::vector<std::string>;

// Describes a machine's sound hardware, builds a rig from it and runs a probe, the full selection,
// a channel preview or the final silencing on it. The outcome is read from the flags in
// globalSettings, the interface's UART state, the FM chip's registers and the trace. Table tests
// build a new rig for each row and then set the globals, often to stale values that the code under
// test has to replace. The selection must run before a test relies on the flags it sets; tests
// that skip it set those flags by hand.
struct Hardware {
  bool mpu = true;           // an MPU-401 at 0x330
  bool acknowledges = true;  // it answers its commands with 0xFE
  bool sound_blaster = true;
  uint16_t sb_port = 0x220;
  bool fm_driver = false;  // the resident AdLib-compatible driver is loaded
};

// The acknowledges field is not part of the configuration; it is applied to the interface after
// the rig is built.
pc::MachineConfig ConfigFor(const Hardware& hw) {
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.mpu401 = hw.mpu;
  config.sound_blaster = hw.sound_blaster;
  config.sb_port = hw.sb_port;
  config.adlib_driver = hw.fm_driver;
  return config;
}

TEST(ProbeFmDriverTest, FindsTheDriverBySignatureAndVersion) {
  struct Case {
    const char* what;
    bool loaded;
    void (*tamper)(pc::Memory&);
    bool found;
  };
  constexpr uint16_t kSegment = pc::kAdlibDriverSegment;
  constexpr uint16_t kSignature = pc::kAdlibDriverHandler - 22;
  // The version word lies directly before the signature, so the two checks can be spoiled
  // independently.
  constexpr uint16_t kVersion = pc::kAdlibDriverHandler - 24;
  const Case cases[] = {
      {"loaded", true, nullptr, true},
      {"not loaded", false, nullptr, false},
      {"a damaged signature", true, [](pc::Memory& m) { m.Poke(kSegment, kSignature + 7, 'X'); },
       false},
      {"version word 0", true, [](pc::Memory& m) { m.PokeWord(kSegment, kVersion, 0); }, false},
  };
  for (const Case& c : cases) {
    Hardware hw;
    hw.fm_driver = c.loaded;
    DeviceRig rig(ConfigFor(hw));
    // The driver is placed in memory when the rig is built, so damage has to be done afterwards.
    if (c.tamper != nullptr) c.tamper(rig.machine().memory());
    const int16_t answer = ProbeFmDriver();
    if (c.found) {
      // The probe returns the version itself as a signed word, with 0 meaning not found. That is
      // why a version word of 0 counts as no driver.
      EXPECT_EQ(answer, static_cast<int16_t>(pc::kAdlibDriverVersion)) << c.what;
    } else {
      EXPECT_EQ(answer, 0) << c.what;
    }
  }
}

TEST(ProbeSoundBlasterFmTest, ScansForTheCardOrLooksOnlyWhereTheUserSaid) {
  struct Case {
    const char* what;
    bool card;
    uint16_t card_port;
    int16_t sb_port;  // option D after S; 0: scan
    int16_t answer;
    int16_t base_after;
  };
  // A port named by the user is final: with 0x220 given and the card at 0x240 the probe fails
  // instead of scanning on. A scan that finds nothing leaves the base at 0x220.
  const Case cases[] = {
      {"scan finds 0x220", true, 0x220, 0, 1, 0x220},
      {"scan finds 0x240", true, 0x240, 0, 1, 0x240},
      {"told 0x240", true, 0x240, 0x240, 1, 0x240},
      {"told 0x220, card at 0x240", true, 0x240, 0x220, 0, 0x220},
      {"no card", false, 0x220, 0, 0, 0x220},
  };
  for (const Case& c : cases) {
    Hardware hw;
    hw.sound_blaster = c.card;
    hw.sb_port = c.card_port;
    DeviceRig rig(ConfigFor(hw));
    globalSettings.sbPort = c.sb_port;
    // A value that matches no row's result, so a probe that left the base alone would be noticed.
    sbBasePort = 0x2F0;  // left from an earlier probe
    EXPECT_EQ(ProbeSoundBlasterFm(0), c.answer) << c.what;
    EXPECT_EQ(sbBasePort, c.base_after) << c.what;
  }
}

// The FM voice 0 registers that an instrument record fills: modulator and carrier characteristic
// and the feedback/connection byte.
std::vector<int> Voice0Timbre(pc::Machine& machine) {
  // The chip is dereferenced without a check, so the rig must have a Sound Blaster.
  const pc::OplChip& chip = *machine.sound().fm_chip();
  return {chip.reg(0x20), chip.reg(0x23), chip.reg(0xC0)};
}
std::vector<int> Record(int program) {
  // Bytes 0 and 1 of a record belong to the two operators and byte 10 to register 0xC0, of which
  // the low four bits are compared.
  return {FmInstrumentBank[program][0], FmInstrumentBank[program][1],
          FmInstrumentBank[program][10] & 0x0F};
}

TEST(ProbeSoundBlasterFmTest, SetsUpTheBankWithTheProgramOnEveryChannel) {
  DeviceRig rig;
  ASSERT_EQ(ProbeSoundBlasterFm(5), 1);
  globalSettings.sbActive = 1;
  globalSettings.mpuActive = 0;
  for (int16_t voice : {0, 15}) {
    NoteOn(60, voice);
    NoteOff(60, voice);
  }
  EXPECT_EQ(Voice0Timbre(rig.machine()), Record(5)) << "channel 15 plays on voice 0 too";
  SetFmPrograms(2);
  // The registers are read after a note has played, so the check holds whether a program change
  // reaches the chip at once or with the next note.
  PlayNoteSteady(60, 1, 0);
  EXPECT_EQ(Voice0Timbre(rig.machine()), Record(2));
}

// UART mode is kept apart from the mpu flag because the two can differ: a forced interface that is
// absent is selected without UART mode, and a mute one enters UART mode without being selected.
struct Selection {
  int16_t mpu, fm_card, sb;
  bool uart;  // the interface was put into UART mode
};

TEST(SelectSoundHardwareTest, TheFirstRuleThatAppliesDecides) {
  struct Case {
    const char* what;
    Hardware hw;
    int16_t ignore, force, speaker, mpu_mode;
    Selection want;
  };
  Hardware all;  // every device there, the driver loaded
  all.fm_driver = true;
  Hardware plain;  // an interface and a card, no driver
  Hardware no_mpu;
  no_mpu.mpu = false;
  Hardware mute_mpu;
  mute_mpu.acknowledges = false;
  Hardware no_card;
  no_card.sound_blaster = false;
  Hardware card_at_240;
  card_at_240.sb_port = 0x240;
  // The rows go down the order of the rules. Upper rows also set the switches of lower rules,
  // which shows that the upper rule wins: with ignore, force and speaker all 1, ignore decides and
  // the interface is not even put into UART mode. An mpu_mode of 0 is the S choice, which turns to
  // the interface when no card is found.
  const Case cases[] = {
      {"I: the speaker, nothing probed", all, 1, 1, 1, 0, {0, 0, 0, false}},
      {"O: the interface whatever it says", no_mpu, 0, 1, 1, 1, {1, 0, 0, false}},
      {"O: an interface there goes to UART mode", all, 0, 1, 1, 0, {1, 0, 0, true}},
      {"Use Internal Speaker", all, 0, 0, 1, 0, {0, 0, 0, false}},
      {"the resident driver", all, 0, 0, 0, 0, {0, 1, 0, false}},
      {"S with a card", plain, 0, 0, 0, 0, {0, 0, 1, false}},
      {"S with a card at 0x240", card_at_240, 0, 0, 0, 0, {0, 0, 1, false}},
      {"S without a card: the interface, unprobed", no_card, 0, 0, 0, 0, {1, 0, 0, false}},
      {"the interface answers", plain, 0, 0, 0, 1, {1, 0, 0, true}},
      {"no interface", no_mpu, 0, 0, 0, 1, {0, 0, 0, false}},
      {"an interface that never acknowledges", mute_mpu, 0, 0, 0, 1, {0, 0, 0, true}},
  };
  for (const Case& c : cases) {
    DeviceRig rig(ConfigFor(c.hw));
    // Has to come before the selection, which sends the commands whose answers this controls.
    rig.machine().mpu401().SetAcknowledges(c.hw.acknowledges);
    globalSettings.ignoreSoundHardware = c.ignore;
    globalSettings.forceMidiDetect = c.force;
    globalSettings.mpuMode = c.mpu_mode;
    rig.options().useInternalSpeaker = c.speaker;
    // Most rows want these at 0, so the selection has to clear old flags as well as set new ones.
    globalSettings.fmCardActive = 1;  // left from an earlier selection
    globalSettings.sbActive = 1;
    SelectSoundHardware();
    // The values are matched to Selection's fields by position, so the order here must follow the
    // struct.
    const Selection got{globalSettings.mpuActive, globalSettings.fmCardActive,
                        globalSettings.sbActive, rig.machine().mpu401().uart_mode()};
    EXPECT_EQ(got.mpu, c.want.mpu) << c.what;
    EXPECT_EQ(got.fm_card, c.want.fm_card) << c.what;
    EXPECT_EQ(got.sb, c.want.sb) << c.what;
    EXPECT_EQ(got.uart, c.want.uart) << c.what;
  }
}

// On the real clock the interface's settling pauses cost no host time, yet the program's clock
// reads afterwards as if they had been waited; a wait of the program's own keeps its length.
TEST(SelectSoundHardwareTest, TheInterfaceSettlesAtOnceOnTheRealClock) {
  using Host = std::chrono::steady_clock;
  struct Case {
    const char* what;
    int16_t force;
    int settle_units;
  };
  const Case cases[] = {
      {"the probe: two resets a second apart, then UART mode", 0, 200},
      {"O: a second more before the drain", 1, 300},
  };
  for (const Case& c : cases) {
    pc::MachineConfig config = pc::MachineConfig::TestMachine();
    config.clock = pc::ClockMode::Real;
    config.midi_system = pc::MidiSystem::None;
    DeviceRig rig(config);
    globalSettings.mpuMode = 1;
    globalSettings.forceMidiDetect = c.force;
    // Three clocks are compared: the program's, the machine's and the host's. The first two must
    // advance by the settling time while the host's barely moves.
    const double clock_before = ClockNow();
    const int64_t machine_before = rig.NowUs();
    const auto host_before = Host::now();
    SelectSoundHardware();
    const auto host_took = Host::now() - host_before;
    EXPECT_TRUE(rig.machine().mpu401().uart_mode()) << c.what;
    EXPECT_EQ(globalSettings.mpuActive, 1) << c.what;
    EXPECT_GE(ElapsedSince(clock_before), c.settle_units) << c.what;
    // One unit is 10 ms, or 10000 microseconds, so 200 units must show as at least 2 seconds.
    EXPECT_GE(rig.NowUs() - machine_before, int64_t(c.settle_units) * 10000) << c.what;
    // The limit is half the nominal pause: 1000 ms for 200 units and 1500 ms for 300.
    EXPECT_LT(host_took, std::chrono::milliseconds(c.settle_units * 10 / 2))
        << c.what << ": the pauses were waited";

    const auto wait_before = Host::now();
    WaitSteady(3);
    // Three units are 30 ms; the bound is one unit lower to allow for clock granularity.
    EXPECT_GE(Host::now() - wait_before, std::chrono::milliseconds(20)) << c.what;
  }
}

TEST(SelectSoundHardwareTest, TheSoundBlasterTimbreFollowsTheMidiChannel) {
  DeviceRig rig;
  globalSettings.mpuMode = 0;
  rig.options().midiChannel = 4;
  SelectSoundHardware();
  ASSERT_EQ(globalSettings.sbActive, 1);
  PlayNoteSteady(60, 1, 0);
  // Channels count from 1 and programs from 0, so channel 4 plays record 3.
  EXPECT_EQ(Voice0Timbre(rig.machine()), Record(3));
}

TEST(ChannelPreviewTest, PlaysTheRootOnTheNewChannelAndPutsTheChannelBack) {
  DeviceRig rig;
  ASSERT_EQ(MpuCommand(kMpuUartMode), kMpuAcknowledge);
  globalSettings.mpuActive = 1;
  rig.options().midiChannel = 1;
  rig.options().rootNote = 62;
  rig.machine().trace().Clear();
  const int64_t start_ms = rig.NowMs();
  EXPECT_EQ(PreviewMidiChannel(3), 3);
  EXPECT_GE(rig.NowMs() - start_ms, 300);
  // Channel 3 gives status 92, and root 62 is 3e. The option set's own channel 1 would have given
  // 90.
  EXPECT_EQ(rig.Traced("mpu"), (Events{"92", "3e", "32", "92", "3e", "00"}));
  EXPECT_EQ(rig.options().midiChannel, 1);
}

TEST(ChannelPreviewTest, WithTheFmSynthesiserTheProgramsEndAsTheyWere) {
  DeviceRig rig;
  globalSettings.mpuMode = 0;
  rig.options().midiChannel = 1;
  SelectSoundHardware();
  ASSERT_EQ(globalSettings.sbActive, 1);
  PreviewMidiChannel(3);
  // The preview's timbre is still in the registers after it returns. The next note on channel 1
  // must bring back record 0, which the last check confirms.
  EXPECT_EQ(Voice0Timbre(rig.machine()), Record(2)) << "the preview sounds channel 3's timbre";
  EXPECT_EQ(rig.options().midiChannel, 1);
  PlayNoteSteady(60, 1, 0);
  EXPECT_EQ(Voice0Timbre(rig.machine()), Record(0));
}

TEST(SoundOffTest, SilencesTheSelectedDeviceAndKeepsThePacingCount) {
  {
    // Each device has its own block so that the first machine is gone before the second is built.
    DeviceRig rig;
    SelectSoundHardware();
    ASSERT_TRUE(rig.machine().mpu401().uart_mode());
    globalSettings.portWaitCount = 7;
    SoundOff();
    // A reset takes the interface out of UART mode, which makes that state a sign that the reset
    // was sent.
    EXPECT_FALSE(rig.machine().mpu401().uart_mode()) << "the interface was reset";
    EXPECT_EQ(globalSettings.portWaitCount, 7);
  }
  {
    DeviceRig rig;
    globalSettings.mpuMode = 0;
    SelectSoundHardware();
    ASSERT_EQ(globalSettings.sbActive, 1);
    NoteOn(60, 0);
    rig.machine().trace().Clear();
    SoundOff();
    // Voice 0 is left sounding and the trace is cleared, so its stop must be the one FM event.
    EXPECT_EQ(rig.Traced("fm"), Events{"off 0"});
  }
}

}  // namespace
}  // namespace qlt::testing
