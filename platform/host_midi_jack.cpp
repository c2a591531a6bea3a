// Host MIDI ports on a running JACK server, through libjack: one client with one input port that
// every chosen source is connected to and one output port connected to the destination. The
// output port carries every message whoever connected it (a patchbay's connection works as ours
// does); every input byte is passed on, system messages included. The client is deactivated
// before anything is taken apart, so its callbacks never touch a port or buffer that is going
// away.
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/host_midi_ports.h"

namespace pc {
namespace {

constexpr size_t kOutputQueue_bytes = 16384;  // about 3000 short messages between two cycles
constexpr auto kFlushTimeout = std::chrono::milliseconds(500);

void QuietJack(const char*) {}

std::vector<std::string> Ports(jack_client_t* client, unsigned long flags) {
  std::vector<std::string> names;
  const char** ports = jack_get_ports(client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
  if (ports == nullptr) return names;
  for (const char** port = ports; *port != nullptr; ++port) names.emplace_back(*port);
  jack_free(ports);
  return names;
}

class JackMidiPorts final : public HostMidiPorts {
 public:
  JackMidiPorts(jack_client_t* client, InputHandler on_input, PortsChanged on_ports_changed,
                bool input, bool output)
      : client_(client),
        on_input_(std::move(on_input)),
        on_ports_changed_(std::move(on_ports_changed)) {
    if (input) {
      input_ = jack_port_register(client_, "midi in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    }
    if (output) {
      output_ =
          jack_port_register(client_, "midi out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
      queue_ = jack_ringbuffer_create(kOutputQueue_bytes);
    }
    jack_on_shutdown(client_, &JackMidiPorts::ServerGone, this);
    jack_set_port_registration_callback(client_, &JackMidiPorts::PortRegistered, this);
    jack_set_process_callback(client_, &JackMidiPorts::Process, this);
    active_ = jack_activate(client_) == 0;
  }

  ~JackMidiPorts() override {
    Flush();
    if (active_ && !gone_) jack_deactivate(client_);
    jack_client_close(client_);
    if (queue_ != nullptr) jack_ringbuffer_free(queue_);
  }

  bool active() const { return active_; }
  MidiSystem system() const override { return MidiSystem::Jack; }
  bool AnnouncesPorts() const override { return true; }

  std::vector<std::string> Sources() override {
    return gone_ ? std::vector<std::string>{} : Ports(client_, JackPortIsOutput);
  }
  std::vector<std::string> Destinations() override {
    return gone_ ? std::vector<std::string>{} : Ports(client_, JackPortIsInput);
  }

  bool Listen(const std::string& source) override {
    if (input_ == nullptr || gone_) return false;
    const int result = jack_connect(client_, source.c_str(), jack_port_name(input_));
    return result == 0 || result == EEXIST;
  }
  void StopListening(const std::string& source) override {
    if (input_ == nullptr || gone_) return;
    jack_disconnect(client_, source.c_str(), jack_port_name(input_));
  }

  bool PlayOn(const std::string& destination) override {
    if (output_ == nullptr || gone_) return false;
    const int result = jack_connect(client_, jack_port_name(output_), destination.c_str());
    if (result != 0 && result != EEXIST) return false;
    destination_ = destination;
    return true;
  }
  void StopPlaying() override {
    if (!destination_.empty() && !gone_) {
      jack_disconnect(client_, jack_port_name(output_), destination_.c_str());
    }
    destination_.clear();
  }

  // Queued whether or not a destination of ours is connected: someone else may have connected
  // the port, and JACK drops what no one listens to.
  void Send(const uint8_t* bytes, size_t count) override {
    if (queue_ == nullptr || gone_ || count == 0) return;
    const uint32_t size = static_cast<uint32_t>(count);
    if (jack_ringbuffer_write_space(queue_) < sizeof(size) + count) return;  // a full queue drops
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(&size), sizeof(size));
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(bytes), count);
  }

 private:
  // Waits until the process callback took the queued messages (the silence sent at exit) and
  // one more cycle passed them on.
  void Flush() {
    if (queue_ == nullptr || !active_ || gone_) return;
    const auto until = std::chrono::steady_clock::now() + kFlushTimeout;
    while (jack_ringbuffer_read_space(queue_) > 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const uint64_t seen = cycles_.load();
    while (cycles_.load() < seen + 2 && !gone_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // JACK's process thread.
  static int Process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackMidiPorts*>(arg);
    if (self->input_ != nullptr) self->TakeInput(frames);
    if (self->output_ != nullptr) self->GiveOutput(frames);
    self->cycles_.fetch_add(1);
    return 0;
  }

  void TakeInput(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(input_, frames);
    const uint32_t count = jack_midi_get_event_count(buffer);
    for (uint32_t i = 0; i < count; ++i) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0) continue;
      on_input_(event.buffer, event.size);
    }
  }

  void GiveOutput(jack_nframes_t frames) {
    void* buffer = jack_port_get_buffer(output_, frames);
    jack_midi_clear_buffer(buffer);
    uint32_t size = 0;
    bool wrote = false;
    while (jack_ringbuffer_peek(queue_, reinterpret_cast<char*>(&size), sizeof(size)) ==
               sizeof(size) &&
           jack_ringbuffer_read_space(queue_) >= sizeof(size) + size) {
      jack_midi_data_t* room = jack_midi_event_reserve(buffer, 0, size);
      if (room == nullptr && wrote) break;  // this cycle is full: the rest goes in the next
      jack_ringbuffer_read_advance(queue_, sizeof(size));
      if (room == nullptr) {
        jack_ringbuffer_read_advance(queue_, size);  // larger than a whole cycle can carry
        continue;
      }
      jack_ringbuffer_read(queue_, reinterpret_cast<char*>(room), size);
      wrote = true;
    }
  }

  static void ServerGone(void* arg) {
    auto* self = static_cast<JackMidiPorts*>(arg);
    self->gone_ = true;
    self->on_ports_changed_();
  }

  // JACK's notification thread: a port came or went. Connecting is not allowed here; the program
  // thread rescans when it is told.
  static void PortRegistered(jack_port_id_t, int, void* arg) {
    static_cast<JackMidiPorts*>(arg)->on_ports_changed_();
  }

  jack_client_t* client_;
  InputHandler on_input_;
  PortsChanged on_ports_changed_;
  jack_port_t* input_ = nullptr;
  jack_port_t* output_ = nullptr;
  jack_ringbuffer_t* queue_ = nullptr;
  std::string destination_;
  bool active_ = false;
  std::atomic<bool> gone_{false};
  std::atomic<uint64_t> cycles_{0};
};

}  // namespace

std::unique_ptr<HostMidiPorts> OpenJackMidiPorts(std::string_view client_name,
                                                 HostMidiPorts::InputHandler on_input,
                                                 HostMidiPorts::PortsChanged on_ports_changed,
                                                 bool input, bool output) {
  // Only a server that already runs is used: neither libjack nor anything it starts may bring
  // one up. libjack's own complaints about a missing server are kept quiet; the caller says it.
  setenv("JACK_NO_START_SERVER", "1", 1);
  void (*saved_error)(const char*) = jack_error_callback;
  void (*saved_info)(const char*) = jack_info_callback;
  jack_set_error_function(QuietJack);
  jack_set_info_function(QuietJack);
  jack_status_t status{};
  const std::string name(client_name);
  jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
  jack_set_error_function(saved_error);
  jack_set_info_function(saved_info);
  if (client == nullptr) return nullptr;
  auto ports = std::make_unique<JackMidiPorts>(client, std::move(on_input),
                                               std::move(on_ports_changed), input, output);
  if (!ports->active()) return nullptr;
  return ports;
}

}  // namespace pc
