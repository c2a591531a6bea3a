// The FM side of the Sound Blaster: finding the card, the chip's timer status, the kit's voices
// and instrument records as the chip sees them, and the resident driver's image and calls.
#include <gtest/gtest.h>

#include "platform/adlib_driver.h"
#include "platform/adlib_resident.h"
#include "platform/fm_kit.h"
#include "platform/io_bus.h"
#include "platform/opl_chip.h"
#include "sound_fixture.h"

namespace pc::soundtest {
namespace {

using Strings = std::vector<std::string>;

// The first port selects the chip's register, the second takes its value, so the order matters.
void WriteFm(uint8_t reg, uint8_t value) {
  PortOut(0x388, reg);
  PortOut(0x389, value);
}

TEST(SoundFm, DetectionFindsTheCardWhereItIsJumpered) {
  struct Case {
    bool card;
    uint16_t jumpered;
    uint16_t found;  // 0: none
  };
  // At 0x280 the card is there and DetectAt finds it, but the scan does not reach that address and
  // reports nothing.
  const Case cases[] = {{true, 0x220, 0x220},
                        {true, 0x240, 0x240},
                        {true, 0x210, 0x210},
                        {true, 0x280, 0},
                        {false, 0x220, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.jumpered << (c.card ? "" : " no card"));
    SoundMachine sound([&](MachineConfig& config) {
      config.sound_blaster = c.card;
      config.sb_port = c.jumpered;
    });
    // A value no card has, so that a scan which fails but still writes to port is noticed.
    uint16_t port = 0x1234;
    const uint16_t answer = fmkit::DetectScan(port);
    EXPECT_EQ(answer, c.found != 0 ? fmkit::kFmPresent : 0);
    EXPECT_EQ(port, c.found != 0 ? c.found : 0x1234) << "left unchanged when none answered";
    EXPECT_EQ(fmkit::DetectAt(c.jumpered), c.card ? fmkit::kFmPresent : 0);
    // Asks at an address where no card is jumpered, to show that DetectAt does not answer for a
    // card elsewhere.
    EXPECT_EQ(fmkit::DetectAt(c.jumpered == 0x220 ? 0x230 : 0x220), 0);
  }
}

TEST(SoundFm, TheSoundBlasterPortMovesTheDspAndTheChip) {
  SoundMachine sound([](MachineConfig& config) { config.sb_port = 0x240; });
  // The DSP's reset is a 1 and then a 0 written to base + 6; its answer is read at base + 0xA.
  PortOut(0x246, 1);
  PortOut(0x246, 0);
  EXPECT_EQ(PortIn(0x24A), 0xAA) << "the DSP answers its reset at the new base";
  EXPECT_EQ(PortIn(0x22A), 0xFF) << "and no longer at the old one";
  // All three port pairs must reach the same chip. Each writes its own low byte (0x40, 0x48,
  // 0x88), so a value left by the pair before cannot pass for a new one.
  for (uint16_t index_port : {0x240, 0x248, 0x388}) {
    PortOut(index_port, 0x20);
    PortOut(uint16_t(index_port + 1), uint8_t(index_port & 0xFF));
    EXPECT_EQ(sound.sound().fm_chip()->reg(0x20), index_port & 0xFF) << std::hex << index_port;
  }
  EXPECT_EQ(PortIn(0x228), 0xFF) << "nothing at the old FM ports";
}

TEST(SoundFm, StatusShowsTimerOverflowsAsTheClassicTestExpects) {
  SoundMachine sound;
  auto status = [] { return PortIn(0x388); };
  // Masks both timers and then resets the flags, so the test starts from a known status.
  WriteFm(0x04, 0x60);
  WriteFm(0x04, 0x80);
  EXPECT_EQ(status(), 0x06) << "no flags; an OPL2's low bits";
  // The timer counts up from its preset and overflows past 0xFF, so 0xFF leaves one tick of 80 us.
  WriteFm(0x02, 0xFF);
  WriteFm(0x04, 0x21);  // timer 1 starts, timer 2 masked
  EXPECT_EQ(status() & 0xE0, 0x00) << "no machine time has passed";
  sound.machine().clock().Advance(80);
  // Bit 7 says that some timer has overflowed, bit 6 that it was timer 1; timer 2 has bit 5, which
  // makes 0xA0 below. The mask 0xE0 leaves out the low bits, which read 0x06 throughout.
  EXPECT_EQ(status() & 0xE0, 0xC0) << "timer 1 overflowed after one 80 us tick";
  WriteFm(0x04, 0x80);
  EXPECT_EQ(status() & 0xE0, 0x00) << "the IRQ reset clears the flags";

  WriteFm(0x03, 0xFE);  // two ticks of 320 us
  WriteFm(0x04, 0x42);  // timer 2 starts, timer 1 masked
  // Two ticks of 320 us make 640 us, so one microsecond short must still show nothing.
  sound.machine().clock().Advance(639);
  EXPECT_EQ(status() & 0xE0, 0x00);
  sound.machine().clock().Advance(1);
  EXPECT_EQ(status() & 0xE0, 0xA0);
  WriteFm(0x04, 0x80);
  WriteFm(0x04, 0x62);  // timer 2 running but masked: overflows show nothing
  // Long enough for seven overflows of 640 us, none of which may show.
  sound.machine().clock().Advance(5000);
  EXPECT_EQ(status() & 0xE0, 0x00);
  EXPECT_EQ(PortIn(0x389), 0xFF) << "the data port reads nothing";
}

// A machine with the kit set up on its FM chip and a bank whose records can be told apart. The
// tests send MIDI messages to the kit, then read the chip's registers or the trace.
class SoundFmKit : public testing::Test {
 protected:
  void SetUp() override {
    uint16_t port = 0;
    ASSERT_EQ(fmkit::DetectScan(port), fmkit::kFmPresent);
    fmkit::Initialise();
    // Program p: record bytes p * 16 + 0 .. 10, feedback/connection even (two operators in
    // series) except program 4, whose operators both sound.
    for (int p = 0; p < 16; ++p) {
      // Each byte holds its own position in the bank, so a value from the wrong record or the
      // wrong place shows up. The level and feedback bytes are then overwritten, because the
      // velocity test needs known ones.
      for (int i = 0; i < 11; ++i) bank_[p * 16 + i] = uint8_t(p * 16 + i);
      bank_[p * 16 + 2] = 0x40;  // modulator: KSL 1, level 0
      bank_[p * 16 + 3] = 0x85;  // carrier: KSL 2, level 5
      bank_[p * 16 + 10] = uint8_t(p == 4 ? 0x07 : 0x06);
    }
    fmkit::SetInstrumentBank(bank_);
    // Drops what setting up has traced, so that Fm() starts with the test's own events.
    sound_.machine().trace().Clear();
  }
  OplChip& chip() { return *sound_.sound().fm_chip(); }
  Strings Fm() { return Events(sound_.machine(), "fm"); }

  SoundMachine sound_;
  uint8_t bank_[256] = {};
};

TEST_F(SoundFmKit, ProgramChangeLoadsTheRecordIntoTheChannelsVoice) {
  fmkit::MidiMessage(0xC2, 5, 0);
  fmkit::MidiMessage(0x92, 60, 127);
  // Voice 2: modulator slot 2, carrier slot 5.
  const uint8_t* record = bank_ + 5 * 16;
  // The record alternates modulator and carrier bytes, and the two operators' registers lie three
  // apart. Byte 10 stands alone: its register belongs to the voice, so it is 0xC0 plus the voice
  // number.
  EXPECT_EQ(chip().reg(0x22), record[0]);
  EXPECT_EQ(chip().reg(0x25), record[1]);
  EXPECT_EQ(chip().reg(0x42), record[2]);
  EXPECT_EQ(chip().reg(0x45), record[3]) << "full velocity: the record's own level";
  EXPECT_EQ(chip().reg(0x62), record[4]);
  EXPECT_EQ(chip().reg(0x65), record[5]);
  EXPECT_EQ(chip().reg(0x82), record[6]);
  EXPECT_EQ(chip().reg(0x85), record[7]);
  // Only the two low bits select the waveform: byte 9 of program 5 is 0x59, so the register holds
  // 1.
  EXPECT_EQ(chip().reg(0xE2), record[8] & 3);
  EXPECT_EQ(chip().reg(0xE5), record[9] & 3);
  EXPECT_EQ(chip().reg(0xC2), record[10]);
  EXPECT_EQ(Fm(), Strings{"on 2 261.7"});
}

TEST_F(SoundFmKit, VelocityAttenuatesTheOperatorsThatAreHeard) {
  struct Case {
    int program;
    int velocity;
    uint8_t modulator_level, carrier_level;
  };
  // The low six bits are attenuation in steps of 0.75 dB, so 16 steps make 12 dB; the top two bits
  // are the key scaling and must survive. At velocity 1 the attenuation stops at its limit of 63,
  // giving 0x80 + 0x3F = 0xBF. The modulator is attenuated only in program 4, where it is heard
  // itself; elsewhere it shapes the carrier's tone.
  const Case cases[] = {
      {0, 127, 0x40, 0x85},
      {0, 64, 0x40, 0x85 + 16},  // half the velocity: a quarter of the power, 12 dB
      {0, 1, 0x40, 0xBF},        // as quiet as the chip goes
      {4, 64, 0x40 + 16, 0x85 + 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "program " << c.program << " velocity " << c.velocity);
    fmkit::MidiMessage(0xC0, uint8_t(c.program), 0);
    fmkit::MidiMessage(0x90, 60, uint8_t(c.velocity));
    EXPECT_EQ(chip().reg(0x40), c.modulator_level);
    EXPECT_EQ(chip().reg(0x43), c.carrier_level);
  }
}

TEST_F(SoundFmKit, ChannelsShareTheNineVoices) {
  fmkit::MidiMessage(0x90, 69, 100);  // channel 1: voice 0
  fmkit::MidiMessage(0x99, 57, 100);  // channel 10 takes voice 0 over
  fmkit::MidiMessage(0x80, 69, 0);    // no longer the voice's note: nothing
  fmkit::MidiMessage(0x91, 60, 100);  // channel 2: voice 1
  fmkit::MidiMessage(0x99, 57, 0);    // note on with velocity 0 stops it
  fmkit::MidiMessage(0x81, 60, 0);
  // The first "off 0" comes from channel 10 taking the voice over, not from the late note off for
  // 69, which leaves no event.
  EXPECT_EQ(Fm(), (Strings{"on 0 440.0", "off 0", "on 0 220.0", "on 1 261.7", "off 0", "off 1"}));
  EXPECT_EQ(sound_.machine().TakeStartedNotes(), (std::vector<int>{69, 57, 60}));
}

TEST_F(SoundFmKit, ChannelsSharingAVoiceEachPlayTheirOwnProgram) {
  fmkit::MidiMessage(0xC0, 1, 0);
  fmkit::MidiMessage(0xC9, 2, 0);
  // The order covers a change of channel in both directions and a repeat on the same channel,
  // where the program must stay.
  const std::pair<uint8_t, int> notes[] = {{0x90, 1}, {0x99, 2}, {0x99, 2}, {0x90, 1}};
  for (auto [status, program] : notes) {
    fmkit::MidiMessage(status, 60, 100);
    EXPECT_EQ(chip().reg(0x20), bank_[program * 16 + 0]) << "status " << std::hex << int(status);
    EXPECT_EQ(chip().reg(0x83), bank_[program * 16 + 7]);
  }
  uint8_t shifted[256] = {};  // every program one record on
  std::copy(bank_ + 16, bank_ + 256, shifted);
  fmkit::SetInstrumentBank(shifted);
  // Sent without a program change: channel 1 still has program 1, which now holds the old record
  // 2, so 0x20 is expected in place of 0x10.
  fmkit::MidiMessage(0x90, 60, 100);
  EXPECT_EQ(chip().reg(0x20), bank_[2 * 16 + 0]) << "a new bank reaches the voices";
}

TEST_F(SoundFmKit, ResetSilencesEveryVoiceAtOnce) {
  // Organs that would sound for as long as their keys are down.
  const uint8_t organ[11] = {0x21, 0x21, 0x14, 0x00, 0xF1, 0xF1, 0x5F, 0x5F, 0x00, 0x00, 0x04};
  for (int p = 0; p < 16; ++p) std::copy(organ, organ + 11, bank_ + 16 * p);
  fmkit::SetInstrumentBank(bank_);
  // Nine channels on nine voices, so every voice is sounding when the reset comes.
  for (uint8_t channel = 0; channel < 9; ++channel) fmkit::MidiMessage(0x90 | channel, 60, 100);
  sound_.Wait(200);
  // Without sound before the reset, the silence after it would prove nothing.
  ASSERT_GT(Rms(sound_.Window(100, 200)), 0.01);
  fmkit::Reset();
  sound_.Wait(100);
  // What is left is the chip's idle offset of a few steps.
  EXPECT_LT(Rms(sound_.Window(210, 300)), 0.0005);
  const Strings events = Fm();
  EXPECT_EQ(std::count(events.begin(), events.end(), "off 8"), 1);
  EXPECT_EQ(events.back(), "off 8");
}

TEST(SoundFmDriver, LoadedDriverSitsBehindInterrupt65AndPlaysVoices) {
  SoundMachine sound([](MachineConfig& config) { config.adlib_driver = true; });
  Memory& memory = sound.machine().memory();
  uint16_t segment = 0, offset = 0;
  memory.GetVector(0x65, segment, offset);
  std::string signature;
  // The 19 characters start 22 bytes before the address the vector points to, and the version word
  // lies just before them. Programs find the driver this way, so the layout must hold.
  for (int i = 0; i < 19; ++i) signature += char(memory.Peek(segment, uint16_t(offset - 22 + i)));
  EXPECT_EQ(signature, "SOUND-DRIVER-AD-LIB");
  EXPECT_NE(memory.PeekWord(segment, uint16_t(offset - 24)), 0) << "the version word";

  memory.PokeWord(0x3000, 0x10, 3);              // voice
  memory.PokeWord(0x3000, 0x12, uint16_t(-12));  // note - 60: C3
  // The fields are AX, BX, SI and ES: function 19 with its arguments at 3000:0010. AX starts as
  // 0xFFFF so that the 0 checked at the end must come from the call.
  DriverRegisters start{0xFFFF, 0x10, 19, 0x3000};
  Interrupt65(start);
  // Function 20 reads its voice from the same words, where the 3 still stands.
  DriverRegisters stop{0xFFFF, 0x10, 20, 0x3000};
  Interrupt65(stop);
  EXPECT_EQ(Events(sound.machine(), "fm"), (Strings{"on 3 130.9", "off 3"}));
  EXPECT_EQ(start.ax, 0);
}

TEST(SoundFmDriver, WithoutTheDriverInterrupt65DoesNothing) {
  for (bool loaded_elsewhere : {false, true}) {
    SoundMachine sound;
    if (loaded_elsewhere) {
      // The signature alone, with the vector pointing elsewhere: no driver code runs.
      LoadAdlibDriver(sound.machine().memory(), sound.machine().io());
      sound.machine().memory().SetVector(0x65, 0x1000, 0x0100);
      sound.machine().trace().Clear();
    }
    sound.machine().memory().PokeWord(0x3000, 0, 0);
    DriverRegisters regs{0x1234, 0, 19, 0x3000};
    Interrupt65(regs);
    // AX keeps its value, which tells a program that nobody answered.
    EXPECT_EQ(regs.ax, 0x1234);
    EXPECT_TRUE(Events(sound.machine(), "fm").empty());
  }
}

}  // namespace
}  // namespace pc::soundtest
