// The in-memory sound machine and a small FFT for the sound tests.
#include "sound_fixture.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "app/program_state.h"
#include "platform/io_bus.h"
#include "platform/mixer.h"
#include "platform/sound_system.h"

namespace pc::soundtest {
namespace {

// The output is set to memory before adjust runs, so a test can still choose another output. An
// empty adjust is skipped, because calling an empty std::function throws.
MachineConfig SoundConfig(const std::function<void(MachineConfig&)>& adjust) {
  MachineConfig config = MachineConfig::TestMachine();
  config.audio = AudioMode::Memory;
  if (adjust) adjust(config);
  return config;
}

// In-place radix-2 transform, so the size must be a power of two; Fundamental trims its input to
// one. The first loop puts the elements in bit-reversed order, and i < j swaps a pair once instead
// of swapping it back.
void Fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < len / 2; ++k, w *= step) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Falls to zero at both ends; n must be at least 2, since it divides by n - 1.
double Hann(size_t i, size_t n) {
  return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
}

}  // namespace

SoundMachine::SoundMachine(const std::function<void(MachineConfig&)>& adjust)
    : scope_(SoundConfig(adjust)) {
  qlt::ResetProgramState();  // the FM kit's data starts fresh, as in a newly loaded program
}

// Catches up first, so that sound due by now is in the buffer. Frames are interleaved left and
// right, hence the index 2 * f; a window past the end comes back shorter or empty. The output must
// be one that keeps its samples.
std::vector<float> SoundMachine::Window(int from_ms, int to_ms) {
  machine().sound().CatchUp();
  const std::vector<int16_t>& all = *machine().sound().captured();
  const int64_t from = FramesAt(int64_t(from_ms) * 1000);
  const int64_t to = std::min<int64_t>(FramesAt(int64_t(to_ms) * 1000), all.size() / 2);
  std::vector<float> left;
  for (int64_t f = from; f < to; ++f) left.push_back(all[size_t(2 * f)] / 32768.0f);
  return left;
}

void MpuUartMode() { PortOut(0x331, 0x3F); }

void MpuSend(std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) PortOut(0x330, b);
}

void SpeakerOn(uint16_t divisor) {
  // Channel 2, low byte then high byte, square wave. A divisor of 2711 (0x0A97) goes out as 0x97,
  // then 0x0A, and gives 1193181 / 2711 = 440.1 Hz.
  PortOut(0x43, 0xB6);
  PortOut(0x42, uint8_t(divisor & 0xFF));
  PortOut(0x42, uint8_t(divisor >> 8));
  // Bits 0 and 1 are the timer gate and the speaker data; the other bits of the port are kept.
  PortOut(0x61, uint8_t(PortIn(0x61) | 3));
}

void SpeakerOff() { PortOut(0x61, uint8_t(PortIn(0x61) & ~3)); }

std::vector<std::string> Events(Machine& machine, const std::string& device) {
  std::vector<std::string> events;
  const std::string tag = " " + device + " ";
  for (const std::string& line : machine.trace().lines()) {
    const size_t at = line.find(tag);
    // The tag must begin at the line's first space, so the device is its second word; the same
    // word later in a line does not count.
    if (at != std::string::npos && line.find(' ') == at) {
      events.push_back(line.substr(at + tag.size()));
    }
  }
  return events;
}

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

double Magnitude(const std::vector<float>& samples, double frequency_hz) {
  // Goertzel at the exact frequency, windowed; a full-scale sine gives about 1.
  const size_t n = samples.size();
  const double w = 2 * std::numbers::pi * frequency_hz / kAudioRate_hz;
  double s1 = 0, s2 = 0, window_sum = 0;
  for (size_t i = 0; i < n; ++i) {
    const double h = Hann(i, n);
    window_sum += h;
    const double s0 = samples[i] * h + 2 * std::cos(w) * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  // Rounding can bring the power slightly below zero, hence the clamp before the root.
  const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
  return window_sum > 0 ? 2 * std::sqrt(std::max(0.0, power)) / window_sum : 0;
}

double Fundamental(const std::vector<float>& samples) {
  size_t n = 1;
  while (n * 2 <= samples.size()) n *= 2;
  if (n < 1024) return 0;
  std::vector<std::complex<double>> a(n);
  for (size_t i = 0; i < n; ++i) a[i] = samples[i] * Hann(i, n);
  Fft(a);
  const double bin_hz = double(kAudioRate_hz) / double(n);
  const size_t lo = size_t(30 / bin_hz), hi = size_t(5000 / bin_hz);
  std::vector<double> mag(hi + 2);
  for (size_t k = 0; k < mag.size(); ++k) mag[k] = std::abs(a[k]);
  const double top = *std::max_element(mag.begin() + lo, mag.begin() + hi);
  for (size_t k = lo; k < hi; ++k) {
    // Takes the first local peak of at least a quarter of the strongest, so a harmonic louder than
    // the fundamental does not win.
    if (mag[k] >= 0.25 * top && mag[k] >= mag[k - 1] && mag[k] >= mag[k + 1]) {
      const double l = std::log(mag[k - 1] + 1e-12), c = std::log(mag[k] + 1e-12),
                   r = std::log(mag[k + 1] + 1e-12);
      // Vertex of the parabola through the three log magnitudes, in bins: -1, 0, -3 give -0.25,
      // towards the louder neighbour.
      const double offset = 0.5 * (l - r) / (l - 2 * c + r);
      return (double(k) + offset) * bin_hz;
    }
  }
  return 0;
}

// Looks at the left channel only. A threshold of 0 finds the first sample that is not zero.
int64_t FirstSound(const std::vector<int16_t>& stereo, int64_t from_frame, double threshold) {
  const int limit = int(threshold * 32768);
  for (int64_t f = std::max<int64_t>(0, from_frame); f < int64_t(stereo.size() / 2); ++f) {
    if (std::abs(stereo[size_t(2 * f)]) > limit) return f;
  }
  return -1;
}

}  // namespace pc::soundtest
