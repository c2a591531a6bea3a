// The reference for the MIDI latency benchmark: a JACK client that copies every MIDI event of its
// input port to its output port in the same cycle, at the same frame. Runs until it is killed.
// Usage: jack_copy_client [client-name]
#include <jack/jack.h>
#include <jack/midiport.h>

#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace {

jack_port_t* g_in = nullptr;
jack_port_t* g_out = nullptr;
volatile std::sig_atomic_t g_stop = 0;

int Process(jack_nframes_t frames, void*) {
  void* in = jack_port_get_buffer(g_in, frames);
  void* out = jack_port_get_buffer(g_out, frames);
  jack_midi_clear_buffer(out);
  const uint32_t count = jack_midi_get_event_count(in);
  for (uint32_t i = 0; i < count; ++i) {
    jack_midi_event_t event;
    if (jack_midi_event_get(&event, in, i) == 0) {
      jack_midi_event_write(out, event.time, event.buffer, event.size);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* name = argc > 1 ? argv[1] : "copy";
  jack_client_t* client = jack_client_open(name, JackNoStartServer, nullptr);
  if (client == nullptr) {
    std::fprintf(stderr, "jack_copy_client: no JACK server\n");
    return 1;
  }
  g_in = jack_port_register(client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  g_out = jack_port_register(client, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  jack_set_process_callback(client, Process, nullptr);
  std::signal(SIGTERM, [](int) { g_stop = 1; });
  std::signal(SIGINT, [](int) { g_stop = 1; });
  if (g_in == nullptr || g_out == nullptr || jack_activate(client) != 0) {
    std::fprintf(stderr, "jack_copy_client: cannot activate\n");
    return 1;
  }
  while (g_stop == 0) pause();
  jack_deactivate(client);
  jack_client_close(client);
  return 0;
}
