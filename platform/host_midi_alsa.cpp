// Host MIDI ports on the ALSA sequencer, through RtMidi: one port object per source listened to
// (RtMidi connects one port per object), one for the destination, two more to list the ports.
#include <fcntl.h>
#include <unistd.h>

#include <RtMidi.h>

#include <algorithm>
#include <map>

#include "platform/alsa_port_watch.h"
#include "platform/host_midi_ports.h"

namespace pc {
namespace {

constexpr const char* kInputPortName = "midi in";
constexpr const char* kOutputPortName = "midi out";

// Once a port object exists RtMidi reports through this: a vanished port must not print a line
// per message; open failures are told once by HostMidi.
void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

bool SequencerPresent() {
  // Checked first: without the device, ALSA and RtMidi would each print their own complaint.
  const int fd = open("/dev/snd/seq", O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  close(fd);
  return true;
}

template <class Port>
std::vector<std::string> PortNames(Port& port) {
  std::vector<std::string> names;
  try {
    const unsigned count = port.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
      std::string name = port.getPortName(i);
      if (!name.empty()) names.push_back(std::move(name));  // empty: gone while we looked
    }
  } catch (const RtMidiError&) {
    names.clear();
  }
  return names;
}

// Opens the port of that name on a new port object, listing the ports again: their numbers
// change as ports come and go.
template <class Port, class Prepare>
std::unique_ptr<Port> OpenByName(const std::string& client, const std::string& name,
                                 Prepare prepare, const char* local_name) {
  try {
    auto port = std::make_unique<Port>(RtMidi::LINUX_ALSA, client);
    port->setErrorCallback(IgnoreRtMidiError, nullptr);
    const unsigned count = port->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
      if (port->getPortName(i) != name) continue;
      prepare(*port);
      port->openPort(i, local_name);
      if (port->isPortOpen()) return port;
      break;
    }
  } catch (const RtMidiError&) {}
  return nullptr;
}

class AlsaMidiPorts final : public HostMidiPorts {
 public:
  AlsaMidiPorts(std::string client, InputHandler on_input, PortsChanged on_ports_changed)
      : client_(std::move(client)),
        on_input_(std::move(on_input)),
        source_lister_(RtMidi::LINUX_ALSA, client_),
        destination_lister_(RtMidi::LINUX_ALSA, client_) {
    source_lister_.setErrorCallback(IgnoreRtMidiError, nullptr);
    destination_lister_.setErrorCallback(IgnoreRtMidiError, nullptr);
    watch_ = AlsaPortWatch::Start(std::move(on_ports_changed));
  }

  MidiSystem system() const override { return MidiSystem::Alsa; }
  bool AnnouncesPorts() const override { return watch_ != nullptr; }
  std::vector<std::string> Sources() override { return PortNames(source_lister_); }
  std::vector<std::string> Destinations() override { return PortNames(destination_lister_); }

  bool Listen(const std::string& source) override {
    auto prepare = [this](RtMidiIn& port) {
      port.ignoreTypes(false, false, false);  // every byte: each program filters what it must
      port.setCallback(&AlsaMidiPorts::Received, this);
    };
    auto port = OpenByName<RtMidiIn>(client_, source, prepare, kInputPortName);
    if (!port) return false;
    sources_[source] = std::move(port);
    return true;
  }
  void StopListening(const std::string& source) override { sources_.erase(source); }

  bool PlayOn(const std::string& destination) override {
    destination_ = OpenByName<RtMidiOut>(
        client_, destination, [](RtMidiOut&) {}, kOutputPortName);
    return destination_ != nullptr;
  }
  void StopPlaying() override { destination_.reset(); }

  void Send(const uint8_t* bytes, size_t count) override {
    if (!destination_) return;
    try {
      destination_->sendMessage(bytes, count);
    } catch (const RtMidiError&) {
      // A port that vanished mid-run: the next rescan drops it.
    }
  }

 private:
  // RtMidi's input thread.
  static void Received(double, std::vector<unsigned char>* message, void* user) {
    if (message == nullptr || message->empty()) return;
    static_cast<AlsaMidiPorts*>(user)->on_input_(message->data(), message->size());
  }

  std::string client_;
  InputHandler on_input_;
  RtMidiIn source_lister_;
  RtMidiOut destination_lister_;
  std::map<std::string, std::unique_ptr<RtMidiIn>> sources_;
  std::unique_ptr<RtMidiOut> destination_;
  std::unique_ptr<AlsaPortWatch> watch_;  // last: stopped first
};

}  // namespace

std::unique_ptr<HostMidiPorts> OpenAlsaMidiPorts(std::string_view client_name,
                                                 HostMidiPorts::InputHandler on_input,
                                                 HostMidiPorts::PortsChanged on_ports_changed) {
  if (!SequencerPresent()) return nullptr;
  try {
    return std::make_unique<AlsaMidiPorts>(std::string(client_name), std::move(on_input),
                                           std::move(on_ports_changed));
  } catch (const RtMidiError&) {
    return nullptr;
  }
}

}  // namespace pc
