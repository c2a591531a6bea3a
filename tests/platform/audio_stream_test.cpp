// The host audio stream on the real clock (SDL's dummy driver, which paces its callback as a
// device does): after a second in which nothing sounded it is closed, SDL's audio thread gone,
// and the next sound opens it again and is heard: a speaker tone, then a synthesizer note.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/gm_synth.h"
#include "platform/machine.h"
#include "platform/sound_system.h"
#include "sound_fixture.h"

namespace pc::soundtest {
namespace {

using Clock = std::chrono::steady_clock;

// SDL names the threads of an open audio device "SDLAudio...".
bool SdlAudioThreadRuns() {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string name;
    std::ifstream(task.path() / "comm") >> name;
    if (name.rfind("SDLAudio", 0) == 0) return true;
  }
  return false;
}

// Loudest sample the callback rendered since the last look.
class Loudness {
 public:
  explicit Loudness(SoundSystem& sound) : sound_(sound) {
    sound.SetMonitor([this](const int16_t* samples, int frames) {
      std::lock_guard lock(mutex_);
      for (int i = 0; i < frames * 2; ++i) peak_ = std::max(peak_, std::abs(int(samples[i])));
    });
  }
  ~Loudness() { sound_.SetMonitor({}); }
  int Take() {
    std::lock_guard lock(mutex_);
    const int peak = peak_;
    peak_ = 0;
    return peak;
  }

 private:
  SoundSystem& sound_;
  std::mutex mutex_;
  int peak_ = 0;
};

template <typename Condition>
bool Within(std::chrono::milliseconds limit, Condition condition) {
  const auto until = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(AudioStream, ClosesAfterASecondOfSilenceAndOpensForTheNextSound) {
  EnvVar driver("SDL_AUDIODRIVER", "dummy");
  {
    MachineConfig config = MachineConfig::TestMachine();
    config.clock = ClockMode::Real;
    config.audio = AudioMode::Device;
    config.midi_system = MidiSystem::None;
    MachineScope scope(config);
    SoundSystem& sound = scope.machine().sound();
    ASSERT_TRUE(sound.audible()) << "SDL's dummy audio driver did not open";
    Loudness loudness(sound);
    EXPECT_TRUE(sound.playing()) << "the stream is open from the start";

    const auto start = Clock::now();
    ASSERT_TRUE(Within(std::chrono::seconds(3), [&] { return !sound.playing(); }))
        << "the stream stayed open with nothing sounding";
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(800)) << "closed too soon";
    EXPECT_TRUE(Within(std::chrono::milliseconds(500), [] { return !SdlAudioThreadRuns(); }))
        << "SDL's audio thread runs on with the stream closed";
    EXPECT_EQ(sound.streams_started(), 1);

    loudness.Take();
    SpeakerOn(2711);
    EXPECT_TRUE(Within(std::chrono::milliseconds(500), [&] { return loudness.Take() > 500; }))
        << "the tone was not heard";
    EXPECT_EQ(sound.streams_started(), 2);
    SpeakerOff();
    ASSERT_TRUE(Within(std::chrono::seconds(3), [&] { return !sound.playing(); }));

    // The synthesizer, its soundfont loaded in the background by now.
    ASSERT_NE(sound.synth(), nullptr);
    sound.synth()->WaitForLoad();
    if (!sound.synth()->sounding()) GTEST_SKIP() << "no General MIDI soundfont installed";
    loudness.Take();
    MpuUartMode();
    MpuSend({0x90, 69, 100});
    EXPECT_TRUE(Within(std::chrono::milliseconds(500), [&] { return loudness.Take() > 500; }))
        << "the note was not heard";
    EXPECT_EQ(sound.streams_started(), 3);
    MpuSend({0x80, 69, 0});
  }
}

}  // namespace
}  // namespace pc::soundtest
