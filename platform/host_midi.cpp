// Host MIDI ports through RtMidi: choosing the MIDI system (ALSA, else a running JACK server),
// opening ports by name, forwarding bytes both ways, and following ports that come and go.
#include "platform/host_midi.h"

#include <fcntl.h>
#include <jack/jack.h>
#include <unistd.h>

#include <RtMidi.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

#include "platform/display.h"

namespace pc {

// ---- message assembly ------------------------------------------------------------------------

void MidiMessageAssembler::Start(uint8_t status, int data_count) {
  message_.assign(1, status);
  data_needed_ = data_count;
  if (data_count == 0) {
    sink_(message_.data(), message_.size());
    message_.clear();
  }
}

void MidiMessageAssembler::Feed(uint8_t byte) {
  if (byte >= 0xF8) {
    // Real-time bytes may stand anywhere, even inside another message; undefined ones are dropped.
    if (byte != 0xF9 && byte != 0xFD) sink_(&byte, 1);
    return;
  }
  if (in_sysex_) {
    if (byte < 0x80) {
      if (message_.size() < kSysexLimit) {
        message_.push_back(byte);
      } else {
        in_sysex_ = false;  // too long for a host message: dropped whole
        message_.clear();
      }
      return;
    }
    in_sysex_ = false;
    if (byte == 0xF7) {
      message_.push_back(byte);
      sink_(message_.data(), message_.size());
      message_.clear();
      return;
    }
    message_.clear();  // cut off by another status: dropped, and the new status is taken below
  }
  if (byte >= 0x80) {
    data_needed_ = 0;
    message_.clear();
    if (byte < 0xF0) {
      running_status_ = byte;
      const uint8_t kind = byte & 0xF0;
      Start(byte, (kind == 0xC0 || kind == 0xD0) ? 1 : 2);
      return;
    }
    running_status_ = 0;  // system messages end running status
    switch (byte) {
      case 0xF0:
        in_sysex_ = true;
        message_.assign(1, byte);
        return;
      case 0xF1:
      case 0xF3:
        Start(byte, 1);
        return;
      case 0xF2:
        Start(byte, 2);
        return;
      case 0xF6:
        Start(byte, 0);
        return;
      default:
        return;  // 0xF4, 0xF5 (undefined) and a stray 0xF7
    }
  }
  if (data_needed_ == 0) {
    // A data byte after a complete message: running status starts the next one.
    if (running_status_ == 0) return;
    const uint8_t kind = running_status_ & 0xF0;
    message_.assign(1, running_status_);
    data_needed_ = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
  }
  message_.push_back(byte);
  if (--data_needed_ == 0) {
    sink_(message_.data(), message_.size());
    message_.clear();
  }
}

// ---- port choice -----------------------------------------------------------------------------

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsEchoPort(std::string_view name) { return ContainsIgnoringCase(name, "through"); }

bool IsSynthesizerPort(std::string_view name) {
  static constexpr std::string_view kWords[] = {"synth", "fluid", "timidity", "wavetable",
                                                "soundfont", "sound canvas", "munt", "mt-32"};
  for (std::string_view word : kWords) {
    if (ContainsIgnoringCase(name, word)) return true;
  }
  return false;
}

}  // namespace

bool ContainsIgnoringCase(std::string_view text, std::string_view pattern) {
  return Lower(text).find(Lower(pattern)) != std::string::npos;
}

bool IsOwnMidiPort(std::string_view port_name) {
  return Lower(port_name).rfind(Lower(kHostMidiClientName), 0) == 0;
}

bool WantsMidiInput(std::string_view port_name, MidiInMode mode, std::string_view pattern) {
  if (IsOwnMidiPort(port_name)) return false;
  switch (mode) {
    case MidiInMode::Auto:
      return !IsEchoPort(port_name);
    case MidiInMode::Pattern:
      return ContainsIgnoringCase(port_name, pattern);
    case MidiInMode::None:
      return false;
  }
  return false;
}

std::optional<size_t> MatchingMidiOutput(const std::vector<std::string>& names,
                                         std::string_view pattern) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (!IsOwnMidiPort(names[i]) && ContainsIgnoringCase(names[i], pattern)) return i;
  }
  return std::nullopt;
}

std::optional<size_t> PreferredMidiOutput(const std::vector<std::string>& names) {
  std::optional<size_t> other, echo;
  for (size_t i = 0; i < names.size(); ++i) {
    if (IsOwnMidiPort(names[i])) continue;
    if (IsSynthesizerPort(names[i])) return i;
    if (IsEchoPort(names[i])) {
      if (!echo) echo = i;
    } else if (!other) {
      other = i;
    }
  }
  return other ? other : echo;
}

// ---- the host ports --------------------------------------------------------------------------

namespace {

constexpr auto kRescanInterval = std::chrono::seconds(1);
constexpr const char* kInputPortName = "midi in";
constexpr const char* kOutputPortName = "midi out";

// RtMidi reports through this once a port object exists: a vanished port must not print a line
// per message, and open failures are reported once by the caller.
void IgnoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

void QuietJack(const char*) {}

bool AlsaSequencerPresent() {
  const int fd = open("/dev/snd/seq", O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  close(fd);
  return true;
}

// Asks JACK directly whether its server runs: RtMidi would print a warning for every object it
// makes when none does, and must never start a server of its own.
bool JackServerRunning() {
  setenv("JACK_NO_START_SERVER", "1", 1);
  void (*saved_error)(const char*) = jack_error_callback;
  void (*saved_info)(const char*) = jack_info_callback;
  jack_set_error_function(QuietJack);
  jack_set_info_function(QuietJack);
  jack_status_t status{};
  const std::string name(kHostMidiClientName);
  jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status);
  if (client != nullptr) jack_client_close(client);
  jack_set_error_function(saved_error);
  jack_set_info_function(saved_info);
  return client != nullptr;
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

// Opens the port of that name on a fresh port object, enumerating again: indices change as
// ports come and go.
template <class Port>
std::unique_ptr<Port> OpenByName(RtMidi::Api api, const std::string& name,
                                 const std::function<void(Port&)>& prepare,
                                 const char* local_name) {
  try {
    auto port = std::make_unique<Port>(api, std::string(kHostMidiClientName));
    port->setErrorCallback(IgnoreRtMidiError, nullptr);
    const unsigned count = port->getPortCount();
    for (unsigned i = 0; i < count; ++i) {
      if (port->getPortName(i) != name) continue;
      if (prepare) prepare(*port);
      port->openPort(i, local_name);
      if (port->isPortOpen()) return port;
      break;
    }
  } catch (const RtMidiError&) {
  }
  return nullptr;
}

struct InputSink {
  MidiInputHub* hub = nullptr;
  std::mutex wake_mutex;
  Display* wake = nullptr;
};

// Runs on RtMidi's thread: the hub and the display's Wake are both thread-safe.
void OnHostInput(double, std::vector<unsigned char>* message, void* user) {
  if (message == nullptr || message->empty()) return;
  auto* sink = static_cast<InputSink*>(user);
  sink->hub->Deliver(message->data(), message->size());
  std::lock_guard lock(sink->wake_mutex);
  if (sink->wake != nullptr) sink->wake->Wake();
}

struct OpenInput {
  std::string name;
  std::unique_ptr<RtMidiIn> port;
};

struct Listening {
  MidiOutputJack* jack = nullptr;
  int id = 0;
  std::unique_ptr<MidiMessageAssembler> assembler;
};

}  // namespace

struct HostMidi::Impl {
  MachineConfig config;
  std::string program;
  MidiSystem system = MidiSystem::None;
  RtMidi::Api api = RtMidi::UNSPECIFIED;
  bool wants_input = false;
  bool wants_output = false;

  InputSink sink;
  std::unique_ptr<RtMidiIn> input_scanner;
  std::unique_ptr<RtMidiOut> output_scanner;
  std::vector<OpenInput> inputs;
  std::unique_ptr<RtMidiOut> output;
  std::string output_name;
  std::vector<Listening> listening;

  std::set<std::string> failed;  // ports that would not open: not tried again
  bool told_no_input = false;
  bool told_output = false;
  bool was_uart = false;
  std::chrono::steady_clock::time_point next_scan{};

  void Say(const std::string& text) const {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), text.c_str());
  }

  void ChooseSystem() {
    const bool try_alsa = config.midi_system == MidiSystem::Auto ||
                          config.midi_system == MidiSystem::Alsa;
    const bool try_jack = config.midi_system == MidiSystem::Auto ||
                          config.midi_system == MidiSystem::Jack;
    if (try_alsa && AlsaSequencerPresent() && MakeScanners(RtMidi::LINUX_ALSA)) {
      system = MidiSystem::Alsa;
    } else if (try_jack && JackServerRunning() && MakeScanners(RtMidi::UNIX_JACK)) {
      system = MidiSystem::Jack;
    } else if (config.midi_system == MidiSystem::Alsa) {
      Say("host MIDI is off: no ALSA sequencer (/dev/snd/seq)");
    } else if (config.midi_system == MidiSystem::Jack) {
      Say("host MIDI is off: no JACK server is running");
    } else {
      Say("host MIDI is off: no ALSA sequencer and no JACK server running");
    }
  }

  bool MakeScanners(RtMidi::Api which) {
    try {
      const std::string client(kHostMidiClientName);
      if (wants_input) {
        input_scanner = std::make_unique<RtMidiIn>(which, client);
        input_scanner->setErrorCallback(IgnoreRtMidiError, nullptr);
      }
      if (wants_output) {
        output_scanner = std::make_unique<RtMidiOut>(which, client);
        output_scanner->setErrorCallback(IgnoreRtMidiError, nullptr);
      }
      api = which;
      return true;
    } catch (const RtMidiError&) {
      input_scanner.reset();
      output_scanner.reset();
      return false;
    }
  }

  void ScanInputs() {
    const std::vector<std::string> names = PortNames(*input_scanner);
    auto listed = [&names](const std::string& name) {
      return std::find(names.begin(), names.end(), name) != names.end();
    };
    // An unplugged port is simply gone; its object is closed.
    std::erase_if(inputs, [&](const OpenInput& input) { return !listed(input.name); });
    bool any = !inputs.empty();
    for (const std::string& name : names) {
      if (!WantsMidiInput(name, config.midi_in, config.midi_in_pattern)) continue;
      any = true;
      const bool open = std::any_of(inputs.begin(), inputs.end(),
                                    [&name](const OpenInput& input) { return input.name == name; });
      if (open || failed.count(name) != 0) continue;
      std::function<void(RtMidiIn&)> prepare = [this](RtMidiIn& port) {
        port.ignoreTypes(true, true, true);  // sysex, clock and sensing mean nothing here
        port.setCallback(OnHostInput, &sink);
      };
      if (auto port = OpenByName<RtMidiIn>(api, name, prepare, kInputPortName)) {
        inputs.push_back({name, std::move(port)});
      } else {
        failed.insert(name);
        Say("cannot open the host MIDI input \"" + name + "\"");
      }
    }
    if (!any && config.midi_in == MidiInMode::Pattern && !told_no_input) {
      told_no_input = true;
      Say("no host MIDI input port matches \"" + config.midi_in_pattern +
          "\"; one that appears later will be used");
    }
  }

  void ScanOutput() {
    const std::vector<std::string> names = PortNames(*output_scanner);
    if (output && std::find(names.begin(), names.end(), output_name) == names.end()) {
      output.reset();
      output_name.clear();
    }
    if (output) return;
    std::vector<std::string> candidates;
    for (const std::string& name : names) {
      if (failed.count(name) == 0) candidates.push_back(name);
    }
    const std::string& pattern = config.midi_out_pattern;
    std::optional<size_t> pick;
    bool fallback = false;
    if (!pattern.empty()) pick = MatchingMidiOutput(candidates, pattern);
    if (!pick) {
      pick = PreferredMidiOutput(candidates);
      fallback = !pattern.empty();
    }
    if (!pick) {
      if (!told_output) {
        told_output = true;
        Say("no host MIDI output port; one that appears later will be used");
      }
      return;
    }
    const std::string name = candidates[*pick];
    output = OpenByName<RtMidiOut>(api, name, {}, kOutputPortName);
    if (!output) {
      failed.insert(name);
      Say("cannot open the host MIDI output \"" + name + "\"");
      return;
    }
    output_name = name;
    if (fallback && !told_output) {
      told_output = true;
      Say("no host MIDI output port matches \"" + pattern + "\"; playing on \"" + name + "\"");
    }
  }

  void Send(const uint8_t* bytes, size_t count) {
    if (!output) return;
    try {
      output->sendMessage(bytes, count);
    } catch (const RtMidiError&) {
      // A port that vanished mid-run: the next rescan drops it.
    }
  }
};

HostMidi::HostMidi(const MachineConfig& config, MidiInputHub& inputs)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.config = config;
  m.program = config.program_name;
  m.sink.hub = &inputs;
  m.wants_input = config.midi_in != MidiInMode::None;
  m.wants_output = config.midi_out == MidiOutMode::Host || config.midi_out == MidiOutMode::Both;
  if (config.midi_system == MidiSystem::None || (!m.wants_input && !m.wants_output)) return;
  m.ChooseSystem();
  Rescan();
}

HostMidi::~HostMidi() {
  Impl& m = *impl_;
  SilenceOutput();
  m.inputs.clear();  // no more callbacks after this
  for (Listening& l : m.listening) l.jack->Remove(l.id);
  m.output.reset();
}

void HostMidi::ListenTo(MidiOutputJack& jack) {
  Impl& m = *impl_;
  if (!m.wants_output || m.system == MidiSystem::None) return;
  Impl* impl = impl_.get();
  auto assembler = std::make_unique<MidiMessageAssembler>(
      [impl](const uint8_t* bytes, size_t count) { impl->Send(bytes, count); });
  MidiMessageAssembler* feed = assembler.get();
  const int id = jack.Listen([feed](uint8_t byte) { feed->Feed(byte); });
  m.listening.push_back({&jack, id, std::move(assembler)});
}

void HostMidi::SetWakeTarget(Display* display) {
  std::lock_guard lock(impl_->sink.wake_mutex);
  impl_->sink.wake = display;
}

void HostMidi::Poll(bool interface_in_uart_mode) {
  Impl& m = *impl_;
  if (m.system == MidiSystem::None) return;
  if (m.was_uart && !interface_in_uart_mode) SilenceOutput();
  m.was_uart = interface_in_uart_mode;
  if (std::chrono::steady_clock::now() >= m.next_scan) Rescan();
}

void HostMidi::Rescan() {
  Impl& m = *impl_;
  if (m.system == MidiSystem::None) return;
  if (m.input_scanner) m.ScanInputs();
  if (m.output_scanner) m.ScanOutput();
  m.next_scan = std::chrono::steady_clock::now() + kRescanInterval;
}

void HostMidi::SilenceOutput() {
  Impl& m = *impl_;
  if (!m.output) return;
  for (uint8_t channel = 0; channel < 16; ++channel) {
    const uint8_t all_notes_off[3] = {uint8_t(0xB0 | channel), 123, 0};
    const uint8_t reset_controllers[3] = {uint8_t(0xB0 | channel), 121, 0};
    m.Send(all_notes_off, 3);
    m.Send(reset_controllers, 3);
  }
}

MidiSystem HostMidi::system() const { return impl_->system; }

std::vector<std::string> HostMidi::input_ports() const {
  std::vector<std::string> names;
  for (const OpenInput& input : impl_->inputs) names.push_back(input.name);
  return names;
}

std::string HostMidi::output_port() const { return impl_->output_name; }

}  // namespace pc
