// A MIDI keyboard gone wild for the memory benchmark: a JACK client that plays note-on and
// note-off messages at a steady rate, spread evenly over each cycle, for a given time, then ends.
// Usage: jack_flood_client [messages-per-second] [seconds] [client-name]
#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

jack_port_t* g_out = nullptr;
double g_per_frame = 0;  // messages per frame
double g_owed = 0;       // messages due but not yet sent
std::atomic<uint64_t> g_sent{0};
uint8_t g_note = 0;

int Process(jack_nframes_t frames, void*) {
  void* out = jack_port_get_buffer(g_out, frames);
  jack_midi_clear_buffer(out);
  g_owed += g_per_frame * frames;
  const int count = static_cast<int>(g_owed);
  g_owed -= count;
  for (int i = 0; i < count; ++i) {
    const jack_nframes_t at = static_cast<jack_nframes_t>(uint64_t(i) * frames / count);
    const bool on = (g_sent.load() % 2) == 0;
    const uint8_t message[3] = {static_cast<uint8_t>(on ? 0x90 : 0x80), g_note, 64};
    if (jack_midi_event_write(out, at, message, 3) != 0) break;
    if (!on) g_note = static_cast<uint8_t>((g_note + 1) % 128);
    g_sent.fetch_add(1);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const double rate = argc > 1 ? std::atof(argv[1]) : 24000;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 60;
  const char* name = argc > 3 ? argv[3] : "flood";
  jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr);
  if (client == nullptr) {
    std::fprintf(stderr, "jack_flood_client: no JACK server\n");
    return 1;
  }
  g_per_frame = rate / jack_get_sample_rate(client);
  g_out = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  jack_set_process_callback(client, Process, nullptr);
  if (g_out == nullptr || jack_activate(client) != 0) {
    std::fprintf(stderr, "jack_flood_client: cannot activate\n");
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  jack_deactivate(client);
  std::printf("%llu\n", static_cast<unsigned long long>(g_sent.load()));
  jack_client_close(client);
  return 0;
}
