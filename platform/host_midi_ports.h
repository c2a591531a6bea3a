// One host MIDI system's ports as HostMidi uses them: lists of port names, listening to sources,
// playing on one destination. Two systems: ALSA (through RtMidi) and JACK (through libjack).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine_config.h"

namespace pc {

class HostMidiPorts {
 public:
  // Called on the MIDI system's own thread with one whole message.
  using InputHandler = std::function<void(const uint8_t* bytes, size_t count)>;
  // Called on the MIDI system's own thread when ports came or went (the caller rescans).
  using PortsChanged = std::function<void()>;

  virtual ~HostMidiPorts() = default;
  virtual MidiSystem system() const = 0;
  // Ports that send MIDI (keyboards) and ports that take it (synthesizers), ours included; empty
  // when the system went away during the run.
  virtual std::vector<std::string> Sources() = 0;
  virtual std::vector<std::string> Destinations() = 0;
  virtual bool Listen(const std::string& source) = 0;
  virtual void StopListening(const std::string& source) = 0;
  virtual bool PlayOn(const std::string& destination) = 0;
  virtual void StopPlaying() = 0;
  // Whether the system announces ports that come and go (PortsChanged: JACK's registration
  // callback, the ALSA sequencer's announce port); else the caller rescans now and then.
  virtual bool AnnouncesPorts() const = 0;
  // One whole message to the output. Program thread only.
  virtual void Send(const uint8_t* bytes, size_t count) = 0;
};

// Each answers nullptr, quietly, when its system is not there; the caller says so once.
std::unique_ptr<HostMidiPorts> OpenAlsaMidiPorts(std::string_view client_name,
                                                 HostMidiPorts::InputHandler on_input,
                                                 HostMidiPorts::PortsChanged on_ports_changed);
std::unique_ptr<HostMidiPorts> OpenJackMidiPorts(std::string_view client_name,
                                                 HostMidiPorts::InputHandler on_input,
                                                 HostMidiPorts::PortsChanged on_ports_changed,
                                                 bool input, bool output);

}  // namespace pc
