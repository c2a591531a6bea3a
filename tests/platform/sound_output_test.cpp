// Where the sound goes and what happens when something is missing: the WAV file of a run, no
// output at all, no soundfont, no audio device; the settings that choose devices and output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/fm_kit.h"
#include "platform/gm_synth.h"
#include "platform/io_bus.h"
#include "sound_fixture.h"
#include "tests/support/scoped_env.h"

namespace pc::soundtest {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

using qlt::testing::ScopedEnv;

// Returns only lines ended by a newline; text after the last one is left out, so "a\nb" gives just
// "a".
Strings Lines(const std::string& text) {
  Strings lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  // Widened to int first, so that -32768 has a positive counterpart.
  for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

uint32_t Le(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  // Goes from the highest byte down. The cast to uint8_t keeps a byte of 0x80 or more from being
  // sign-extended: 80 BB 00 00 gives 48000.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | uint8_t(bytes[at + i]);
  return value;
}

// The same short piece on the speaker, whatever the output.
std::vector<int16_t> PlaySpeakerPiece(const std::function<void(MachineConfig&)>& adjust) {
  // The steps add up to 700 ms of machine time, the length the WAV test expects.
  SoundMachine sound(adjust);
  sound.Wait(20);
  SpeakerOn(2711);
  sound.Wait(480);
  SpeakerOff();
  sound.Wait(200);
  const std::vector<int16_t>* kept = sound.sound().captured();
  // Returns a copy, because the buffer belongs to a machine that ends with this function. An
  // output that keeps no samples gives an empty result.
  return kept != nullptr ? *kept : std::vector<int16_t>{};
}

TEST(SoundOutput, WavFileHoldsExactlyTheSoundOfTheRun) {
  const std::string path = testing::TempDir() + "sound_output_test.wav";
  // The result is ignored, since this output writes to the file. The machine is gone when the call
  // returns, so the file is read only after the run has ended.
  PlaySpeakerPiece([&](MachineConfig& c) {
    c.audio = AudioMode::Wav;
    c.audio_wav_path = path;
  });
  std::ifstream in(path, std::ios::binary);
  const std::string wav((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(wav, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Le(wav, 22, 2), 2u) << "stereo";
  EXPECT_EQ(Le(wav, 24, 4), 48000u);
  EXPECT_EQ(Le(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  const uint32_t data_bytes = Le(wav, 40, 4);
  // Four bytes a frame, two channels of 16 bits: 700 ms at 48000 Hz are 33600 frames, or 134400
  // bytes.
  EXPECT_EQ(data_bytes, FramesAt(700 * 1000) * 4) << "every frame up to the end of the run";
  // The RIFF size leaves out the first 8 bytes of the file, so it is the other 36 bytes of the
  // header plus the data.
  EXPECT_EQ(Le(wav, 4, 4), 36 + data_bytes);
  ASSERT_EQ(wav.size(), 44 + data_bytes);

  std::vector<int16_t> samples(data_bytes / 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(Le(wav, 44 + 2 * i, 2));
  // Sample for sample equality works because both runs render in machine time, which does not
  // depend on the speed of the host.
  EXPECT_EQ(samples, PlaySpeakerPiece({})) << "the same as the run rendered in memory";
  fs::remove(path);
}

TEST(SoundOutput, NoOutputRendersNothingYetTheDevicesWork) {
  SoundMachine sound([](MachineConfig& c) { c.audio = AudioMode::None; });
  MpuUartMode();
  MpuSend({0x90, 60, 100});
  uint16_t port = 0;
  EXPECT_EQ(fmkit::DetectScan(port), fmkit::kFmPresent);
  fmkit::Initialise();
  fmkit::MidiMessage(0x90, 69, 100);
  SpeakerOn(2711);
  // Ten seconds of machine time, in which a renderer that was still running would have produced
  // frames.
  sound.Wait(10000);
  EXPECT_FALSE(sound.sound().audible());
  EXPECT_EQ(sound.sound().rendered_frames(), 0);
  EXPECT_EQ(sound.sound().synth(), nullptr) << "no synthesizer is loaded for nobody";
  EXPECT_EQ(Events(sound.machine(), "fm"), Strings{"on 0 440.0"});
  EXPECT_EQ(Events(sound.machine(), "speaker"), Strings{"on 440.1"});
  // One note from each device in the order played: the MPU-401, the FM chip, then the speaker,
  // whose 440.1 Hz counts as note 69.
  EXPECT_EQ(sound.machine().TakeStartedNotes(), (std::vector<int>{60, 69, 69}));
}

TEST(SoundOutput, MissingOrBrokenSoundfontGivesOneLineAndSilence) {
  const std::string broken = testing::TempDir() + "sound_output_broken.sf2";
  const std::string cut = testing::TempDir() + "sound_output_cut.sf2";
  std::ofstream(broken) << "RIFF this is no soundfont";
  std::ofstream(cut) << "RIFF\x74\x17\x5b\x00sfbkLIST and then it ends";
  struct Case {
    std::string setting;
    const char* says;
  };
  const Case cases[] = {
      {"/nonexistent/none.sf2", "not found"}, {broken, "cannot load"}, {cut, "cannot load"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    // The machine lives in the inner block, so what it prints from its start to its end is
    // captured before the lines are counted.
    testing::internal::CaptureStderr();
    {
      SoundMachine sound([&](MachineConfig& config) { config.soundfont_path = c.setting; });
      MpuUartMode();
      MpuSend({0x90, 0x45, 0x64});
      sound.Wait(500);
      // The synthesizer object exists even without a usable soundfont; it just reports that it
      // cannot sound.
      EXPECT_FALSE(sound.sound().synth()->sounding());
      EXPECT_EQ(Peak(*sound.sound().captured()), 0);
      EXPECT_EQ(sound.machine().TakeStartedNotes(), std::vector<int>{69}) << "still heard";
    }
    const Strings lines = Lines(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("QLT: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.setting), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
  }
  testing::internal::CaptureStderr();
  // Here there is no path to name, so the message is compared whole, including the setting it
  // tells the user to use.
  GmSynth none("", "QLT", {});
  EXPECT_FALSE(none.sounding());
  EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()),
            Strings{"QLT: no General MIDI soundfont found (set QLT_SOUNDFONT); MIDI notes are "
                    "silent"});
  fs::remove(broken);
  fs::remove(cut);
}

TEST(SoundOutput, SoundfontSearchPrefersTheSystemsDefaultGeneralMidiSet) {
  const fs::path root = fs::path(testing::TempDir()) / "soundfont_search";
  // Clears what an interrupted run may have left; creating the symlink again over an old one would
  // throw.
  fs::remove_all(root);
  for (const char* dir : {"a", "b", "c", "d", "e", "f"}) fs::create_directories(root / dir);
  for (const char* file : {"a/zz.sf2", "a/notes.txt", "b/TimGM6mb.sf2", "c/mm.sf3", "c/kk.sf2",
                           "d/default-GM.sf2", "e/default-GM.sf3", "e/FluidR3_GM.sf2"}) {
    std::ofstream(root / file) << "x";
  }
  // An alternative left pointing at a soundfont that was removed.
  fs::create_symlink(root / "gone.sf2", root / "f/default-GM.sf2");
  auto in = [&](const char* dir) { return (root / dir).string(); };
  auto file = [&](const char* name) { return (root / name).string(); };
  struct Case {
    Strings folders;
    std::string found;
  };
  // The name counts before the folder: default-GM.sf2 wins even from a later folder, then
  // default-GM.sf3, then TimGM6mb.sf2, ahead of other soundfonts. The order of the folders decides
  // only between files of equal rank. A dangling link is passed over, and a folder that does not
  // exist gives an empty result, not an error.
  const Case cases[] = {
      {{in("a"), in("b")}, file("b/TimGM6mb.sf2")},
      {{in("b"), in("d")}, file("d/default-GM.sf2")},
      {{in("e"), in("b")}, file("e/default-GM.sf3")},
      {{in("e"), in("d")}, file("d/default-GM.sf2")},
      {{in("f"), in("b")}, file("b/TimGM6mb.sf2")},
      {{in("f"), in("a")}, file("a/zz.sf2")},
      {{in("c"), in("a")}, file("c/kk.sf2")},
      {{in("none")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folders[0] + " " + (c.folders.size() > 1 ? c.folders[1] : ""));
    EXPECT_EQ(FindSoundfont("", c.folders), c.found);
  }
  // A path given outright is returned as it is, though no such file exists and the folder holds a
  // default set.
  EXPECT_EQ(FindSoundfont("/my/own.sf2", {in("d")}), "/my/own.sf2");
  fs::remove_all(root);
}

TEST(SoundOutput, WithoutAnAudioDeviceTheMachinePlaysSilently) {
  // Must be set before the machine is built, because SDL reads it when its audio starts.
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  testing::internal::CaptureStderr();
  {
    SoundMachine sound([](MachineConfig& c) { c.audio = AudioMode::Device; });
    EXPECT_FALSE(sound.sound().audible());
    MpuUartMode();
    MpuSend({0x90, 0x45, 0x64});
    SpeakerOn(2711);
    sound.Wait(100);
  }
  const Strings lines = Lines(testing::internal::GetCapturedStderr());
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 tests for a prefix; the rest of the line is the reason, which can differ
  // between systems.
  EXPECT_EQ(lines[0].rfind("QLT: no audio device (", 0), 0u) << lines[0];
}

TEST(SoundOutput, MidiGoesToTheSynthesizerOnlyWhenAskedTo) {
  const std::pair<MidiOutMode, bool> cases[] = {{MidiOutMode::Synth, true},
                                                {MidiOutMode::Both, true},
                                                {MidiOutMode::Host, false},
                                                {MidiOutMode::None, false}};
  for (auto [mode, synth] : cases) {
    SCOPED_TRACE(int(mode));
    SoundMachine sound([mode](MachineConfig& c) {
      c.midi_out = mode;
      // Keeps Host and Both away from the MIDI system of the computer that runs the test.
      c.midi_system = MidiSystem::None;
    });
    MpuUartMode();
    MpuSend({0x90, 0x45, 0x64});
    sound.Wait(300);
    EXPECT_EQ(sound.sound().synth() != nullptr, synth);
    // The modes with a synthesizer need a soundfont that loads on the computer running the test;
    // without one they would be silent too.
    EXPECT_EQ(Peak(*sound.sound().captured()) > 100, synth);
  }
}

TEST(SoundOutput, ResettingTheMpuSilencesTheSynthesizer) {
  // The run without a reset is the control: it shows that the organ would still be sounding at
  // 2000 ms, so the silence in the other run comes from the reset.
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "no reset");
    SoundMachine sound;
    MpuUartMode();
    MpuSend({0xC0, 19, 0x90, 60, 100});  // a church organ: it sounds while its key is down
    sound.Wait(500);
    if (reset) PortOut(0x331, 0xFF);  // seen at the next yield
    // Gives the machine the yield at which the reset takes effect.
    sound.Wait(1);
    sound.Wait(2000);
    EXPECT_EQ(Rms(sound.Window(2000, 2500)) > 0.005, !reset);
  }
}

TEST(SoundOutput, SettingsChooseTheDevicesAndTheOutput) {
  struct Case {
    const char* name;
    const char* value;
    std::function<bool(const MachineConfig&)> holds;
  };
  // Port values are read as hexadecimal without a prefix, so "240" means 0x240.
  const Case cases[] = {
      {"QLT_AUDIO", "none", [](auto& c) { return c.audio == AudioMode::None; }},
      {"QLT_AUDIO", "device", [](auto& c) { return c.audio == AudioMode::Device; }},
      {"QLT_AUDIO", "wav:/tmp/x.wav",
       [](auto& c) { return c.audio == AudioMode::Wav && c.audio_wav_path == "/tmp/x.wav"; }},
      {"QLT_SB_PORT", "240", [](auto& c) { return c.sb_port == 0x240; }},
      {"QLT_SB_PORT", "2f0", [](auto& c) { return c.sb_port == 0x2F0; }},
      {"QLT_SB", "0", [](auto& c) { return !c.sound_blaster; }},
      {"QLT_MPU", "0", [](auto& c) { return !c.mpu401; }},
      {"QLT_ADLIB_DRIVER", "1", [](auto& c) { return c.adlib_driver; }},
      {"QLT_SOUNDFONT", "/x/y.sf2", [](auto& c) { return c.soundfont_path == "/x/y.sf2"; }},
  };
  // Reads the real environment, so the defaults hold only while none of these settings is set
  // where the tests run.
  const MachineConfig defaults = MachineConfig::FromEnvironment();
  EXPECT_EQ(defaults.audio, AudioMode::Device);
  EXPECT_TRUE(defaults.sound_blaster && defaults.mpu401 && !defaults.adlib_driver);
  EXPECT_EQ(defaults.sb_port, 0x220);
  for (const Case& c : cases) {
    // Lives for one round of the loop, so the settings are tried one at a time and do not add up.
    ScopedEnv var(c.name, c.value);
    EXPECT_TRUE(c.holds(MachineConfig::FromEnvironment())) << c.name << "=" << c.value;
  }
  // Near misses as well as nonsense: "wav:" without a path, 225 between two valid bases, 330 above
  // the accepted range, and switches that take only 0 or 1.
  const std::pair<const char*, const char*> bad[] = {
      {"QLT_AUDIO", "speakers"}, {"QLT_AUDIO", "wav:"},     {"QLT_SB_PORT", "225"},
      {"QLT_SB_PORT", "330"},    {"QLT_SB_PORT", "x"},      {"QLT_SB", "yes"},
      {"QLT_MPU", "2"},          {"QLT_ADLIB_DRIVER", "on"}};
  for (auto [name, value] : bad) {
    ScopedEnv var(name, value);
    // Caught by hand, not with EXPECT_THROW, so that the whole message can be compared; it must
    // name both the setting and the value refused.
    try {
      MachineConfig::FromEnvironment();
      ADD_FAILURE() << name << "=" << value << " was taken";
    } catch (const ConfigError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(name) + ": unknown value \"" + value + "\"");
    }
  }
}

// Each block ends its machine before the next is built, so the port calls, which name no machine,
// reach the one just made.
TEST(SoundOutput, RemovedCardsAreGoneFromTheBus) {
  {
    SoundMachine sound([](MachineConfig& c) { c.mpu401 = false; });
    // With the interface present, this reset would be acknowledged with a byte at 0x330.
    PortOut(0x331, 0xFF);
    EXPECT_EQ(PortIn(0x331), 0xFF) << "no interface: the bus reads empty";
    EXPECT_EQ(PortIn(0x330), 0xFF) << "and no acknowledge";
  }
  {
    SoundMachine sound([](MachineConfig& c) { c.sound_blaster = false; });
    PortOut(0x226, 1);
    PortOut(0x226, 0);
    EXPECT_EQ(PortIn(0x22A), 0xFF) << "no DSP";
    EXPECT_EQ(PortIn(0x388), 0xFF) << "no FM chip";
    EXPECT_EQ(sound.sound().fm_chip(), nullptr);
  }
  {
    SoundMachine sound([](MachineConfig& c) {
      c.sound_blaster = false;
      c.adlib_driver = true;
    });
    // 0x06 is the idle status of an OPL2, so a chip answers here even though the Sound Blaster is
    // switched off.
    EXPECT_EQ(PortIn(0x388), 0x06) << "the FM card of the driver";
    EXPECT_EQ(PortIn(0x228), 0xFF) << "at 0x388 only";
  }
}

}  // namespace
}  // namespace pc::soundtest
