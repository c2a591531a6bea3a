// A test machine whose sound is kept in memory (virtual clock, machine-time rendering), and the
// measurements the sound tests make on what it rendered: level, spectrum, fundamental.
#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/sound_system.h"

namespace pc::soundtest {

// Sets an environment variable (SDL's audio driver, a setting) for the life of the object.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SoundMachine {
 public:
  explicit SoundMachine(const std::function<void(MachineConfig&)>& adjust = {});

  Machine& machine() { return scope_.machine(); }
  SoundSystem& sound() { return machine().sound(); }
  // Machine time passes with the program waiting; sound is rendered up to it.
  void Wait(int ms) { machine().Sleep(ms); }
  // The left channel of what was rendered between two machine times, as -1 .. 1.
  std::vector<float> Window(int from_ms, int to_ms);

 private:
  MachineScope scope_;
};

// Puts the MPU-401 in UART mode.
void MpuUartMode();
// Sends MIDI bytes to the MPU-401's data port.
void MpuSend(std::initializer_list<uint8_t> bytes);
// Programs timer channel 2 and opens the speaker gate.
void SpeakerOn(uint16_t divisor);
void SpeakerOff();

// The texts of the trace's events of one device ("fm", "speaker"), without their times.
std::vector<std::string> Events(Machine& machine, const std::string& device);

double Rms(const std::vector<float>& samples);
// Spectral magnitude near a frequency (Hann window), relative to a full-scale sine's.
double Magnitude(const std::vector<float>& samples, double frequency_hz);
// The lowest strong peak of the spectrum between 30 Hz and 5 kHz, interpolated: the pitch.
double Fundamental(const std::vector<float>& samples);
// The first frame whose sample's size exceeds the threshold (of full scale); -1 if none.
int64_t FirstSound(const std::vector<int16_t>& stereo, int64_t from_frame, double threshold);

}  // namespace pc::soundtest
