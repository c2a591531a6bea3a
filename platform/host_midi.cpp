// Host MIDI: choosing the MIDI system (ALSA, else a running JACK server), choosing ports by name,
// forwarding bytes both ways, and following ports that come and go.
#include "platform/host_midi.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>

#include "platform/display.h"
#include "platform/host_midi_ports.h"

namespace pc {

// ---- port choice -----------------------------------------------------------------------------

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsEchoPort(std::string_view name) { return ContainsIgnoringCase(name, "through"); }

bool IsSynthesizerPort(std::string_view name) {
  static constexpr std::string_view kWords[] = {
      "synth", "fluid", "timidity", "wavetable", "soundfont", "sound canvas", "munt", "mt-32"};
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
    case MidiInMode::Auto: return !IsEchoPort(port_name);
    case MidiInMode::Pattern: return ContainsIgnoringCase(port_name, pattern);
    case MidiInMode::None: return false;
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
// A port just announced is left to its owner briefly: a client connects its own ports right after
// it registers them, and a connection we made first would make its own attempt fail.
constexpr auto kAnnouncedPortSettle = std::chrono::milliseconds(100);

// Where host input goes; shared with the MIDI system's threads, so it outlives the ports.
struct InputSink {
  MidiInputHub* hub = nullptr;
  std::atomic<bool> ports_changed{false};  // the system announced a port coming or going
  std::mutex wake_mutex;
  Display* wake = nullptr;

  void Deliver(const uint8_t* bytes, size_t count) {
    hub->Deliver(bytes, count);
    WakeProgram();
  }
  void PortsChanged() {
    ports_changed.store(true);
    WakeProgram();
  }
  void WakeProgram() {
    std::lock_guard lock(wake_mutex);
    if (wake != nullptr) wake->Wake();
  }
};

struct Listening {
  MidiOutputJack* jack = nullptr;
  int id = 0;
  std::unique_ptr<MidiMessageAssembler> assembler;
};

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

struct HostMidi::Impl {
  MachineConfig config;
  bool wants_input = false;
  bool wants_output = false;
  InputSink sink;  // before ports: destroyed after them
  std::unique_ptr<HostMidiPorts> ports;
  std::vector<std::string> sources;  // listened to
  std::string destination;           // played on; empty: none
  std::vector<Listening> listening;

  // Ports that would not open and were reported: tried again at every rescan, reported once
  // until they go away.
  std::set<std::string> failed;
  bool told_no_input = false;
  bool told_output = false;
  bool was_uart = false;
  bool scan_due = false;  // a rescan is due at next_scan
  std::chrono::steady_clock::time_point next_scan{};

  void Say(const std::string& text) const {
    std::fprintf(stderr, "%s: %s\n", config.program_name.c_str(), text.c_str());
  }

  void Open() {
    const MidiSystem wanted = config.midi_system;
    auto on_input = [this](const uint8_t* bytes, size_t count) { sink.Deliver(bytes, count); };
    auto on_ports_changed = [this] { sink.PortsChanged(); };
    const std::string client(kHostMidiClientName);
    if (wanted == MidiSystem::Auto || wanted == MidiSystem::Alsa) {
      ports = OpenAlsaMidiPorts(client, on_input, on_ports_changed);
    }
    if (!ports && (wanted == MidiSystem::Auto || wanted == MidiSystem::Jack)) {
      ports = OpenJackMidiPorts(client, on_input, on_ports_changed, wants_input, wants_output);
    }
    if (ports) return;
    if (wanted == MidiSystem::Alsa) {
      Say("host MIDI is off: no ALSA sequencer (/dev/snd/seq)");
    } else if (wanted == MidiSystem::Jack) {
      Say("host MIDI is off: no JACK server is running");
    } else {
      Say("host MIDI is off: no ALSA sequencer and no JACK server running");
    }
  }

  // A failed port that is no longer listed is forgotten: reported again if it fails once more.
  void ForgetGone(const std::vector<std::string>& sources_now,
                  const std::vector<std::string>& destinations_now) {
    std::erase_if(failed, [&](const std::string& name) {
      return !Listed(sources_now, name) && !Listed(destinations_now, name);
    });
  }

  void ScanInputs(const std::vector<std::string>& names) {
    // An unplugged port is simply gone.
    std::erase_if(sources, [&](const std::string& source) {
      if (Listed(names, source)) return false;
      ports->StopListening(source);
      return true;
    });
    bool any = false;
    for (const std::string& name : names) {
      if (!WantsMidiInput(name, config.midi_in, config.midi_in_pattern)) continue;
      any = true;
      if (Listed(sources, name)) continue;
      if (ports->Listen(name)) {
        sources.push_back(name);
        failed.erase(name);
      } else if (failed.insert(name).second) {
        Say("cannot open the host MIDI input \"" + name + "\"");
      }
    }
    if (!any && config.midi_in == MidiInMode::Pattern && !told_no_input) {
      told_no_input = true;
      Say("no host MIDI input port matches \"" + config.midi_in_pattern +
          "\"; one that appears later will be used");
    }
  }

  void ScanOutput(const std::vector<std::string>& names) {
    if (!destination.empty() && !Listed(names, destination)) {
      ports->StopPlaying();
      destination.clear();
    }
    if (!destination.empty()) return;
    const std::string& pattern = config.midi_out_pattern;
    std::optional<size_t> pick;
    if (!pattern.empty()) pick = MatchingMidiOutput(names, pattern);
    const bool fallback = !pattern.empty() && !pick;
    if (!pick) pick = PreferredMidiOutput(names);
    if (!pick) {
      if (!told_output) {
        told_output = true;
        Say("no host MIDI output port; one that appears later will be used");
      }
      return;
    }
    const std::string name = names[*pick];
    if (!ports->PlayOn(name)) {
      if (failed.insert(name).second) Say("cannot open the host MIDI output \"" + name + "\"");
      return;
    }
    failed.erase(name);
    destination = name;
    if (fallback && !told_output) {
      told_output = true;
      Say("no host MIDI output port matches \"" + pattern + "\"; playing on \"" + name + "\"");
    }
  }

  // Every message goes to the output, whoever is connected to it (ours, a patchbay's, none yet).
  void Send(const uint8_t* bytes, size_t count) { ports->Send(bytes, count); }
};

HostMidi::HostMidi(const MachineConfig& config, MidiInputHub& inputs)
    : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.config = config;
  m.sink.hub = &inputs;
  m.wants_input = config.midi_in != MidiInMode::None;
  m.wants_output = config.midi_out == MidiOutMode::Host || config.midi_out == MidiOutMode::Both;
  if (config.midi_system == MidiSystem::None || (!m.wants_input && !m.wants_output)) return;
  m.Open();
  Rescan();
}

HostMidi::~HostMidi() {
  Impl& m = *impl_;
  SilenceOutput();
  for (Listening& l : m.listening) l.jack->Remove(l.id);
  m.ports.reset();  // sends what is queued, then closes; no input arrives after this
}

void HostMidi::ListenTo(MidiOutputJack& jack) {
  Impl& m = *impl_;
  if (!m.wants_output || !m.ports) return;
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
  if (!m.ports) return;
  if (m.was_uart && !interface_in_uart_mode) SilenceOutput();
  m.was_uart = interface_in_uart_mode;
  const auto now = std::chrono::steady_clock::now();
  if (m.sink.ports_changed.exchange(false) && !m.scan_due) {
    m.scan_due = true;
    m.next_scan = now + kAnnouncedPortSettle;
  }
  if (m.scan_due && now >= m.next_scan) Rescan();
}

void HostMidi::Rescan() {
  Impl& m = *impl_;
  if (!m.ports) return;
  const std::vector<std::string> sources = m.ports->Sources();
  const std::vector<std::string> destinations = m.ports->Destinations();
  m.ForgetGone(sources, destinations);
  if (m.wants_input) m.ScanInputs(sources);
  if (m.wants_output) m.ScanOutput(destinations);
  m.next_scan = std::chrono::steady_clock::now() + kRescanInterval;
  // Else the next announcement asks for one; a port that failed is tried again now and then (a
  // JACK client's ports cannot be connected before it is active, which nothing announces).
  m.scan_due = !m.ports->AnnouncesPorts() || !m.failed.empty();
}

int HostMidi::ms_until_rescan() const {
  const Impl& m = *impl_;
  if (!m.ports || !m.scan_due) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      m.next_scan - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<int64_t>(0, left.count()));
}

void HostMidi::SilenceOutput() {
  Impl& m = *impl_;
  if (!m.ports) return;
  for (uint8_t channel = 0; channel < 16; ++channel) {
    const uint8_t all_notes_off[3] = {uint8_t(0xB0 | channel), 123, 0};
    const uint8_t reset_controllers[3] = {uint8_t(0xB0 | channel), 121, 0};
    m.Send(all_notes_off, 3);
    m.Send(reset_controllers, 3);
  }
}

MidiSystem HostMidi::system() const {
  return impl_->ports ? impl_->ports->system() : MidiSystem::None;
}

std::vector<std::string> HostMidi::input_ports() const { return impl_->sources; }

std::string HostMidi::output_port() const { return impl_->destination; }

}  // namespace pc
