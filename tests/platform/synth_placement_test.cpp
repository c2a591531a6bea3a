// The synthesizer's notes start at their own frame when it runs several FluidSynth instances (as
// with the audio callback rendering): at any frame within FluidSynth's 64-frame blocks a note
// starts within 16 frames of it; its note-off reaches it; every instance takes the channel's
// program. And a soundfont loading in the background plays no note that came before it was
// ready, but keeps the settings that came.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gm_synth.h"
#include "platform/machine_config.h"
#include "platform/mixer.h"

namespace pc {
namespace {

constexpr int kThreshold = 500;

// The test machine's: the levels and lengths below are its sounds'.
std::string TestSoundfont() { return MachineConfig::TestMachine().soundfont_path; }

// Mixes `frames` frames of the synthesizer; answers the left channel.
std::vector<int32_t> Mix(GmSynth& synth, int frames) {
  std::vector<int32_t> left;
  int32_t block[kAudioBlockFrames * kAudioChannels];
  while (frames > 0) {
    const int now = std::min(frames, kAudioBlockFrames);
    std::fill(block, block + now * kAudioChannels, 0);
    synth.MixInto(block, now);
    for (int i = 0; i < now; ++i) left.push_back(block[2 * i]);
    frames -= now;
  }
  return left;
}

int FirstAbove(const std::vector<int32_t>& left, int threshold) {
  for (size_t i = 0; i < left.size(); ++i) {
    if (std::abs(left[i]) > threshold) return int(i);
  }
  return -1;
}

int Peak(const std::vector<int32_t>& left) {
  int peak = 0;
  for (int32_t s : left) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

void Send(GmSynth& synth, std::initializer_list<uint8_t> message) {
  const std::vector<uint8_t> bytes(message);
  synth.Play(bytes.data(), bytes.size());
}

// Organ notes at frames spread over every place within a FluidSynth block: the delay from the
// note-on to the first sound (the organ's own attack, plus the wait for a block start). Without
// reverberation and chorus (sent to every instance), a note leaves no tail.
std::vector<int> OnsetDelays(int instances) {
  GmSynth synth(TestSoundfont(), "QLT", StandardSoundfontFolders(), {false, instances});
  if (!synth.sounding()) return {};
  Send(synth, {0xC0, 19});
  Send(synth, {0xB0, 91, 0});
  Send(synth, {0xB0, 93, 0});
  std::vector<int> delays;
  // Each trial moves the next note-on 5 frames further on within the blocks: 16 trials land on
  // places all over a block.
  for (int trial = 0; trial < 16; ++trial) {
    Mix(synth, 37);
    Send(synth, {0x90, 69, 100});
    const std::vector<int32_t> held = Mix(synth, 2400);
    Send(synth, {0x80, 69, 0});
    const std::vector<int32_t> after = Mix(synth, 28800);
    delays.push_back(FirstAbove(held, kThreshold));
    // Sustained while held (an organ, on every instance), gone after its note-off.
    EXPECT_GT(Peak(std::vector<int32_t>(held.end() - 480, held.end())), 2000) << trial;
    EXPECT_LT(Peak(std::vector<int32_t>(after.end() - 480, after.end())), 20) << trial;
  }
  return delays;
}

TEST(SynthPlacement, NotesStartWithin16FramesOfTheirFrame) {
  const std::vector<int> placed = OnsetDelays(GmSynth::kPlacedInstances);
  if (placed.empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  const auto [earliest, latest] = std::minmax_element(placed.begin(), placed.end());
  ASSERT_GE(*earliest, 0) << "a note did not sound";
  EXPECT_LT(*latest - *earliest, 16)
      << "notes start up to " << *latest - *earliest << " frames late";
  // One instance starts notes only at its block starts: up to 63 frames late.
  const std::vector<int> single = OnsetDelays(1);
  const auto [single_earliest, single_latest] = std::minmax_element(single.begin(), single.end());
  EXPECT_GE(*single_latest - *single_earliest, 48);
  EXPECT_NEAR(*single_earliest, *earliest, 2) << "the same attack";
}

TEST(SynthPlacement, ALoadingSoundfontKeepsTheSettingsButPlaysNoEarlierNote) {
  GmSynth synth(TestSoundfont(), "QLT", StandardSoundfontFolders(),
                {true, GmSynth::kPlacedInstances});
  // Before the load can have ended: an organ, and a note on it.
  Send(synth, {0xC0, 19});
  Send(synth, {0x90, 60, 100});
  synth.WaitForLoad();
  if (!synth.sounding()) GTEST_SKIP() << "no General MIDI soundfont installed";
  EXPECT_LT(Peak(Mix(synth, 4800)), 50) << "the note from before the load sounded";
  // The organ is there: a note sounds on at its level for as long as it is held (a piano's
  // would die away).
  Send(synth, {0x90, 64, 100});
  const std::vector<int32_t> held = Mix(synth, 96000);
  EXPECT_GT(Peak(std::vector<int32_t>(held.begin() + 2400, held.begin() + 4800)), 2000);
  EXPECT_GT(Peak(std::vector<int32_t>(held.end() - 2400, held.end())),
            Peak(std::vector<int32_t>(held.begin() + 2400, held.begin() + 4800)) / 2);
}

}  // namespace
}  // namespace pc
