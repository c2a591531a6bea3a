// Piano latency: a key pressed on a host MIDI keyboard (a JACK client playing into QLT) until
// the on-screen piano shows it pressed in a presented frame, and until its note is heard in the
// mixed output. QLT runs whole, on the real clock, in a window (SDL's offscreen driver when there
// is no desktop), through its main loop's MIDI echo. bench/piano_latency.sh starts a private
// JACK server and runs this.
#include <SDL.h>
#include <dlfcn.h>
#include <jack/jack.h>
#include <jack/midiport.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "app/qlt_program.h"
#include "platform/machine.h"
#include "platform/mixer.h"
#include "platform/sound_system.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNote = 60;                    // middle C: white key 14 of the piano
constexpr int kKeyX = 14 + 2 + 14 * 21 + 9;  // the key's middle, below the black keys
constexpr int kKeyY = 235 + 2 + 90;
constexpr int kPressedInk = 7;  // keyDownColour on the VGA display
constexpr int kAudible = 16;
constexpr int kTrials = 40;
constexpr double kFrame_ms = 1000.0 / 60;

// One key press, from the keyboard's event to what the program made of it.
struct Trial {
  Clock::time_point event_at;
  double drawn_ms = -1;
  double heard_ms = -1;
  int buffers = 0;  // audio callbacks begun after the event, up to the one it is heard in
};

std::mutex g_mutex;
Trial g_trial;
bool g_armed = false;        // a press is out and not yet both drawn and heard
std::atomic<int> g_send{0};  // 1: the keyboard sends a note-on at its next cycle, 2: a note-off
std::atomic<bool> g_keyboard_shown{false};
jack_port_t* g_out = nullptr;

double MsSince(Clock::time_point start, Clock::time_point now) {
  return std::chrono::duration<double, std::milli>(now - start).count();
}

// The keyboard's JACK cycle: the event time is taken when the note-on is written.
int KeyboardCycle(jack_nframes_t frames, void*) {
  void* buffer = jack_port_get_buffer(g_out, frames);
  jack_midi_clear_buffer(buffer);
  const int send = g_send.exchange(0);
  if (send == 0) return 0;
  const jack_midi_data_t on[3] = {0x90, kNote, 100};
  const jack_midi_data_t off[3] = {0x80, kNote, 0};
  if (send == 1) {
    std::lock_guard lock(g_mutex);
    g_trial = Trial{Clock::now()};
    g_armed = true;
  }
  jack_midi_event_write(buffer, 0, send == 1 ? on : off, 3);
  return 0;
}

}  // namespace

// Every frame the window presents passes here: the frame that first shows the key pressed
// ends the drawing measurement. Runs on the program's thread, inside the display's present.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto* real =
      reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  const Clock::time_point now = Clock::now();
  pc::FrameBuffer& screen = pc::Machine::Current().screen();
  if (screen.width() <= kKeyX) return;
  const int ink = screen.Get(kKeyX, kKeyY);
  if (ink == 15) g_keyboard_shown = true;
  std::lock_guard lock(g_mutex);
  if (g_armed && g_trial.drawn_ms < 0 && ink == kPressedInk) {
    g_trial.drawn_ms = MsSince(g_trial.event_at, now);
  }
}

namespace {

struct Summary {
  double mean = 0, median = 0, worst = 0;
  int count = 0;
};
Summary Summarise(std::vector<double> values) {
  Summary s;
  s.count = int(values.size());
  if (values.empty()) return s;
  std::sort(values.begin(), values.end());
  for (double v : values) s.mean += v;
  s.mean /= values.size();
  s.median = values[values.size() / 2];
  s.worst = values.back();
  return s;
}

// Plays the trials once QLT's main loop runs, then closes the window (QLT quits as usual).
void PlayKeys(std::vector<Trial>& results) {
  for (int i = 0; i < 200 && !g_keyboard_shown; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Start-up probes the sound hardware after the screen is shown (its settling pauses take no
  // host time); half a second leaves the main loop running with room to spare.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  for (int trial = -1; trial < kTrials; ++trial) {  // trial -1 warms the synthesizer up
    // Somewhere within a frame period and an audio buffer.
    std::this_thread::sleep_for(std::chrono::microseconds(trial * 2713 % 17000 + 1000));
    g_send = 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(450));  // shown for 0.3 s
    g_send = 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    std::lock_guard lock(g_mutex);
    if (trial >= 0) results.push_back(g_trial);
    g_armed = false;
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

}  // namespace

int main() {
  jack_status_t status{};
  jack_client_t* client = jack_client_open("piano latency keyboard", JackNoStartServer, &status);
  if (client == nullptr) {
    std::printf("no JACK server is running (bench/piano_latency.sh starts one): skipped\n");
    return 77;
  }
  g_out = jack_port_register(client, "keys", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  jack_set_process_callback(client, KeyboardCycle, nullptr);
  jack_activate(client);
  const double period_ms = jack_get_buffer_size(client) * 1000.0 / jack_get_sample_rate(client);

  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  pc::MachineConfig config = pc::MachineConfig::TestMachine();
  config.display = pc::DisplayMode::Window;
  config.clock = pc::ClockMode::Real;
  config.audio = pc::AudioMode::Device;
  config.midi_system = pc::MidiSystem::Jack;
  config.midi_in = pc::MidiInMode::Pattern;
  config.midi_in_pattern = "piano latency keyboard";
  config.midi_out = pc::MidiOutMode::Synth;
  const std::filesystem::path work = std::filesystem::temp_directory_path() / "qlt-piano-latency";
  std::filesystem::create_directories(work);
  std::filesystem::current_path(work);

  std::string audio_driver = "host device";
  {
    pc::MachineScope probe(config);
    if (!probe.machine().sound().audible()) {
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      audio_driver = "SDL dummy device: no sound card";
    }
  }
  std::vector<Trial> results;
  int qlt_status = 0;
  {
    pc::MachineScope scope(config);
    scope.machine().sound().SetMonitor([](const int16_t* samples, int frames) {
      const Clock::time_point now = Clock::now();
      std::lock_guard lock(g_mutex);
      if (!g_armed || g_trial.heard_ms >= 0) return;
      ++g_trial.buffers;
      for (int i = 0; i < frames; ++i) {
        if (std::abs(samples[2 * i]) > kAudible) {
          g_trial.heard_ms = MsSince(g_trial.event_at, now) + i * 1000.0 / pc::kAudioRate_hz;
          return;
        }
      }
    });
    std::thread keyboard(PlayKeys, std::ref(results));
    std::vector<std::string> words = {"U"};
    // More option words for QLT, such as Z (no input settling): PIANO_LATENCY_WORDS.
    if (const char* extra = std::getenv("PIANO_LATENCY_WORDS"); extra && *extra)
      words.push_back(extra);
    qlt_status = qlt::RunQlt(words);
    keyboard.join();
    scope.machine().sound().SetMonitor({});
  }
  jack_client_close(client);

  std::vector<double> drawn, heard;
  int in_first_buffer = 0, worst_buffers = 0;
  for (const Trial& t : results) {
    if (t.drawn_ms >= 0) drawn.push_back(t.drawn_ms);
    if (t.heard_ms < 0) continue;
    heard.push_back(t.heard_ms);
    in_first_buffer += t.buffers == 1;
    worst_buffers = std::max(worst_buffers, t.buffers);
  }
  const double buffer_ms = pc::kAudioBlockFrames * 1000.0 / pc::kAudioRate_hz;
  std::printf("QLT ended with status %d; %d key presses, JACK period %.2f ms, audio: %s\n",
              qlt_status, int(results.size()), period_ms, audio_driver.c_str());
  const Summary d = Summarise(drawn);
  std::printf(
      "  drawn pressed in a presented frame: mean %5.2f  median %5.2f  worst %5.2f ms"
      "  (%d of %d; goal: one frame, %.1f ms)\n",
      d.mean, d.median, d.worst, d.count, int(results.size()), kFrame_ms);
  const Summary h = Summarise(heard);
  std::printf(
      "  heard in the mixed output:          mean %5.2f  median %5.2f  worst %5.2f ms"
      "  (%d of %d; a note is placed one audio buffer, %d frames = %.2f ms, after its"
      " key, and the piano's attack follows)\n",
      h.mean, h.median, h.worst, h.count, int(results.size()), pc::kAudioBlockFrames, buffer_ms);
  std::printf(
      "  heard in the first buffer rendered after the key: %d of %d (at worst in buffer %d)\n",
      in_first_buffer, h.count, worst_buffers);
  if (d.count == 0) std::printf("  no frame was presented: no window could be opened\n");
  return 0;
}
