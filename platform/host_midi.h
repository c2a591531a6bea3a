// The desktop's MIDI ports as cables of the virtual PC: notes from host MIDI keyboards reach every
// emulated interface's input, and what the program sends out can play on a host synthesizer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine_config.h"
#include "platform/midi_message_assembler.h"
#include "platform/midi_wire.h"

namespace pc {

class Display;

// The name the program has as a client of the host's MIDI system. Ports of clients whose name
// begins with it are ours and are never opened: that would loop our output back into our input.
inline constexpr std::string_view kHostMidiClientName = "Quaverlinthorp";

// Port choice by name, as QLT_MIDI_IN and QLT_MIDI_OUT describe it.
bool IsOwnMidiPort(std::string_view port_name);
bool ContainsIgnoringCase(std::string_view text, std::string_view pattern);
// Auto takes every port but ours and the echo ("through") ports, which would hand our own output
// back; Pattern takes the ports whose name contains the pattern.
bool WantsMidiInput(std::string_view port_name, MidiInMode mode, std::string_view pattern);
// The first port (not ours) whose name contains the pattern.
std::optional<size_t> MatchingMidiOutput(const std::vector<std::string>& names,
                                         std::string_view pattern);
// The port to play on when none is named: a synthesizer first, an echo port last.
std::optional<size_t> PreferredMidiOutput(const std::vector<std::string>& names);

class HostMidi {
 public:
  // Opens the ports the settings ask for. A host without a MIDI system gets one line on stderr
  // and the machine runs on without host ports; nothing here ever ends the program.
  HostMidi(const MachineConfig& config, MidiInputHub& inputs);
  // Silences the host output (no note hangs on an external synthesizer) and closes every port.
  ~HostMidi();
  HostMidi(const HostMidi&) = delete;
  HostMidi& operator=(const HostMidi&) = delete;

  // Forwards what the program sends to this jack, as whole messages, to the host output.
  void ListenTo(MidiOutputJack& jack);
  // Thread-safe: the display woken when host input arrives (the program may be asleep in a wait).
  void SetWakeTarget(Display* display);
  // Program thread, at machine yields: rescans the host ports when the MIDI system announced a
  // change (the wake target is woken then), else about once a second: a keyboard
  // plugged in during the run is opened, an unplugged one dropped. An interface that left UART
  // mode was reset by the program: the host output is silenced.
  void Poll(bool interface_in_uart_mode);
  void Rescan();
  // How long until Poll's next timed rescan; -1 when none is timed (the system announces ports).
  int ms_until_rescan() const;
  // All Notes Off and Reset All Controllers on all 16 channels of the host output.
  void SilenceOutput();

  MidiSystem system() const;  // the one in use; None when host MIDI is off
  std::vector<std::string> input_ports() const;
  std::string output_port() const;  // empty: none open

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pc
