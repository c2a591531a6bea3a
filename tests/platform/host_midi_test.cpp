// Host MIDI: message assembly, port choice, the settings, a host without a MIDI system, and (with
// a JACK server, started by tests/shell/jack_midi.sh) notes both ways through real host ports.
#include <gtest/gtest.h>

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/host_midi.h"
#include "platform/io_bus.h"
#include "platform/machine.h"
#include "platform/mpu401.h"
#include "tests/support/scoped_env.h"

namespace pc {
namespace {

using Bytes = std::vector<uint8_t>;

using qlt::testing::ScopedEnv;

// Turns a whole stream into the list of messages the assembler delivers, so the tests compare the
// message boundaries as well as the bytes. Only what reaches the callback counts: bytes that never
// complete a message simply do not show in the result.
std::vector<Bytes> Assemble(const Bytes& stream) {
  std::vector<Bytes> messages;
  MidiMessageAssembler assembler([&messages](const uint8_t* bytes, size_t count) {
    // The bytes are copied, so the result does not depend on how long the assembler's buffer
    // lives.
    messages.emplace_back(bytes, bytes + count);
  });
  for (uint8_t byte : stream) assembler.Feed(byte);
  return messages;
}

TEST(MidiMessageAssemblerTest, TurnsAProgramsByteStreamIntoWholeMessages) {
  struct Case {
    const char* what;
    Bytes stream;
    std::vector<Bytes> messages;
  };
  // Each row gives the bytes written and the messages expected, in order. In 9F 3C 40 3C 00 the
  // second pair has no status of its own, so 9F is put in front of it again. C3 takes a single
  // data byte, so 05 and 06 make two messages. After F1 10 the bytes 3E 40 must not become a note,
  // because F1 has ended the running status of 90.
  const Case cases[] = {
      {"note on", {0x90, 0x3C, 0x40}, {{0x90, 0x3C, 0x40}}},
      {"running status is expanded",
       {0x9F, 0x3C, 0x40, 0x3C, 0x00},
       {{0x9F, 0x3C, 0x40}, {0x9F, 0x3C, 0x00}}},
      {"one data byte: program change", {0xC3, 0x05, 0x06}, {{0xC3, 0x05}, {0xC3, 0x06}}},
      {"a real-time byte inside a message passes first",
       {0x90, 0x3C, 0xF8, 0x40},
       {{0xF8}, {0x90, 0x3C, 0x40}}},
      {"data without a status is dropped", {0x3C, 0x40, 0x80, 0x3C, 0x00}, {{0x80, 0x3C, 0x00}}},
      {"a message cut off by a status is dropped",
       {0x90, 0x3C, 0x80, 0x3C, 0x00},
       {{0x80, 0x3C, 0x00}}},
      {"system exclusive stays together",
       {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
       {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}},
      {"a cut-off system exclusive is dropped",
       {0xF0, 0x7E, 0x90, 0x3C, 0x40},
       {{0x90, 0x3C, 0x40}}},
      {"system common ends running status",
       {0x90, 0x3C, 0x40, 0xF1, 0x10, 0x3E, 0x40},
       {{0x90, 0x3C, 0x40}, {0xF1, 0x10}}},
      {"tune request has no data", {0xF6, 0xB0, 0x7B, 0x00}, {{0xF6}, {0xB0, 0x7B, 0x00}}},
      {"undefined bytes are dropped", {0xF4, 0xF9, 0xF7, 0xFE}, {{0xFE}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Assemble(c.stream), c.messages) << c.what;
}

TEST(MidiMessageAssemblerTest, DropsASystemExclusiveTooLongForTheHost) {
  Bytes stream{0xF0};
  // With the leading F0, this is past the limit whether or not the start byte is counted. The F7
  // and the note on that follow show that the assembler drops only the long message and then finds
  // its way back to the next status.
  stream.insert(stream.end(), MidiMessageAssembler::kSysexLimit + 10, 0x11);
  stream.insert(stream.end(), {0xF7, 0x90, 0x3C, 0x40});
  EXPECT_EQ(Assemble(stream), (std::vector<Bytes>{{0x90, 0x3C, 0x40}}));
}

TEST(HostMidiPortChoiceTest, InputsNeverIncludeOurOwnOrEchoPortsUnlessNamed) {
  struct Case {
    const char* name;
    MidiInMode mode;
    const char* pattern;
    bool wanted;
  };
  // Our own ports are refused in every mode, whatever the case of the name and with or without a
  // suffix such as "-02"; the pattern "midi" would match one and still must not take it. The echo
  // port is refused in Auto mode but taken when a pattern names it. Patterns ignore case:
  // "keystation" finds "USB Keystation".
  const Case cases[] = {
      {"USB Keystation:USB Keystation MIDI 1 24:0", MidiInMode::Auto, "", true},
      {"Quaverlinthorp:midi out 130:0", MidiInMode::Auto, "", false},
      {"Quaverlinthorp-02:midi out", MidiInMode::Auto, "", false},
      {"quaverlinthorp:midi out", MidiInMode::Pattern, "midi", false},
      {"Midi Through:Midi Through Port-0 14:0", MidiInMode::Auto, "", false},
      {"Midi Through:Midi Through Port-0 14:0", MidiInMode::Pattern, "through", true},
      {"USB Keystation:USB Keystation MIDI 1 24:0", MidiInMode::Pattern, "keystation", true},
      {"USB Keystation:USB Keystation MIDI 1 24:0", MidiInMode::Pattern, "Oxygen", false},
      {"USB Keystation:USB Keystation MIDI 1 24:0", MidiInMode::None, "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WantsMidiInput(c.name, c.mode, c.pattern), c.wanted) << c.name << " / " << c.pattern;
  }
}

TEST(HostMidiPortChoiceTest, OutputPrefersASynthesizerAndTakesAnEchoPortLast) {
  const std::string own = "Quaverlinthorp-01:midi in";
  const std::string echo = "Midi Through:Midi Through Port-0 14:0";
  const std::string cable = "UM-ONE:UM-ONE MIDI 1 20:0";
  const std::string synth = "FLUID Synth (4711):Synth input port (4711:0) 128:0";
  const std::string timidity = "TiMidity:TiMidity port 0 129:0";
  struct Case {
    std::vector<std::string> names;
    std::optional<size_t> preferred;
  };
  // The expected number is an index into the row's names. A synthesizer beats a cable even when
  // listed later (3), the first of two synthesizers wins (2), and a cable beats an echo port
  // listed before it (1). The echo port is taken only when nothing but our own port is left beside
  // it, and our own port alone gives no choice at all.
  const Case cases[] = {
      {{own, echo, cable, synth}, 3},
      {{own, echo, timidity, synth}, 2},
      {{echo, cable}, 1},
      {{own, echo}, 1},
      {{own}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PreferredMidiOutput(c.names), c.preferred);

  const std::vector<std::string> names{own, echo, cable, synth};
  EXPECT_EQ(MatchingMidiOutput(names, "um-one"), 2u);
  // In this list the text "midi in" occurs, ignoring case, only in our own port, so a match here
  // could mean nothing else.
  EXPECT_EQ(MatchingMidiOutput(names, "MIDI IN"), std::nullopt) << "our own port is never taken";
  EXPECT_EQ(MatchingMidiOutput(names, "sc-55"), std::nullopt);
}

TEST(HostMidiSettingsTest, ReadsTheMidiVariables) {
  struct Case {
    const char* system;
    const char* in;
    const char* out;
    MidiSystem want_system;
    MidiInMode want_in;
    std::string want_in_pattern;
    MidiOutMode want_out;
    std::string want_out_pattern;
  };
  // The row of nulls shows the defaults. For the input, a word that is neither "auto" nor "none"
  // becomes a pattern and keeps its case. For the output, "host:TiMidity" is split at the colon
  // into the mode Host and the pattern "TiMidity", while plain "host" leaves the pattern empty.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, MidiSystem::Auto, MidiInMode::Auto, "", MidiOutMode::Synth, ""},
      {"jack", "Keystation", "host", MidiSystem::Jack, MidiInMode::Pattern, "Keystation",
       MidiOutMode::Host, ""},
      {"alsa", "none", "host:TiMidity", MidiSystem::Alsa, MidiInMode::None, "", MidiOutMode::Host,
       "TiMidity"},
      {"none", "auto", "both", MidiSystem::None, MidiInMode::Auto, "", MidiOutMode::Both, ""},
      {"auto", nullptr, "none", MidiSystem::Auto, MidiInMode::Auto, "", MidiOutMode::None, ""},
  };
  for (const Case& c : cases) {
    // All three variables have to be in place before FromEnvironment reads them, and they are set
    // anew for each row.
    ScopedEnv system("QLT_MIDI_SYSTEM", c.system);
    ScopedEnv in("QLT_MIDI_IN", c.in);
    ScopedEnv out("QLT_MIDI_OUT", c.out);
    const MachineConfig config = MachineConfig::FromEnvironment();
    EXPECT_EQ(config.midi_system, c.want_system);
    EXPECT_EQ(config.midi_in, c.want_in);
    EXPECT_EQ(config.midi_in_pattern, c.want_in_pattern);
    EXPECT_EQ(config.midi_out, c.want_out);
    EXPECT_EQ(config.midi_out_pattern, c.want_out_pattern);
  }
}

TEST(HostMidiSettingsTest, ABadValueNamesItsVariable) {
  struct Case {
    const char* variable;
    const char* value;
  };
  // "host:" is refused although "host" alone is valid: a colon promises a pattern, and an empty
  // one is an error.
  for (const Case& c : {Case{"QLT_MIDI_SYSTEM", "oss"}, Case{"QLT_MIDI_OUT", "host:"},
                        Case{"QLT_MIDI_OUT", "speaker"}}) {
    ScopedEnv bad(c.variable, c.value);
    try {
      MachineConfig::FromEnvironment();
      // Reached only when FromEnvironment did not throw, so a bad value that is silently accepted
      // fails the test.
      ADD_FAILURE() << c.variable << "=" << c.value << " was taken";
    } catch (const ConfigError& error) {
      EXPECT_NE(std::string(error.what()).find(c.variable), std::string::npos) << error.what();
    }
  }
}

TEST(HostMidiAbsentTest, NoMidiSystemIsOneLineAndTheMachineRunsOn) {
  // libjack takes its default server name from this variable. A name that no server has makes the
  // connection fail even on a host where JACK is running.
  ScopedEnv server("JACK_DEFAULT_SERVER", "qlt-no-such-server");
  MachineConfig config = MachineConfig::TestMachine();
  config.midi_system = MidiSystem::Jack;
  config.midi_in = MidiInMode::Auto;
  config.midi_out = MidiOutMode::Host;
  // The capture spans the machine's whole life, from construction to teardown, so a message
  // repeated at any point would break the exact comparison at the end.
  testing::internal::CaptureStderr();
  {
    MachineScope scope(config);
    Machine& machine = scope.machine();
    EXPECT_EQ(machine.host_midi().system(), MidiSystem::None);
    // In UART mode the bytes written to 0x330 are MIDI data: here a note on, then by running
    // status the same note with velocity 0. With no host system behind the interface they must do
    // no harm.
    PortOut(0x331, 0x3F);
    for (uint8_t byte : {0x90, 0x3C, 0x40, 0x3C, 0x00}) PortOut(0x330, byte);
    // Neither a direct rescan nor a long sleep may bring up ports or print the message a second
    // time.
    machine.host_midi().Rescan();
    machine.Sleep(2000);
    EXPECT_TRUE(machine.host_midi().input_ports().empty());
    EXPECT_EQ(machine.host_midi().output_port(), "");
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "QLT: host MIDI is off: no JACK server is running\n");
}

TEST(HostMidiAbsentTest, NothingAskedForIsNothingSaid) {
  MachineConfig config = MachineConfig::TestMachine();
  // This output mode needs no host port, so a host without a MIDI system is nothing to report.
  config.midi_out = MidiOutMode::Synth;
  testing::internal::CaptureStderr();
  {
    MachineScope scope(config);
    EXPECT_EQ(scope.machine().host_midi().system(), MidiSystem::None);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// ---- with a JACK server ----------------------------------------------------------------------

constexpr std::chrono::milliseconds kDeliveryTimeout{5000};
// JACK lets a new connection carry data only some cycles after it was made, later still on a busy
// machine: this harmless message (note 0 off on channel 16) is sent until one gets through, and
// is then left out of what the tests look at.
const Bytes kSync{0x8F, 0x00, 0x00};

// A JACK client of another program, with one MIDI port: a keyboard that plays, or a synthesizer
// that records what it hears. Written on libjack directly, apart from the code under test.
class PeerClient {
 public:
  enum class Role { Keyboard, Synthesizer };

  // An inactive peer has its port registered but cannot be connected until Activate.
  PeerClient(const char* name, Role role, bool active = true) : role_(role) {
    // JackNoStartServer makes the open fail instead of launching a server, so a missing server
    // ends in the exception below.
    client_ = jack_client_open(name, JackNoStartServer, nullptr);
    if (client_ == nullptr) throw std::runtime_error("no JACK server for the test peer");
    const bool keys = role == Role::Keyboard;
    // The direction is seen from the client: a keyboard sends, so its port is an output, and a
    // synthesizer's is an input.
    port_ = jack_port_register(client_, keys ? "out" : "in", JACK_DEFAULT_MIDI_TYPE,
                               keys ? JackPortIsOutput : JackPortIsInput, 0);
    queue_ = jack_ringbuffer_create(4096);
    // JACK wants the callback set before activation. The port and the queue are ready by now too,
    // because Process may run on JACK's thread as soon as the client is active.
    jack_set_process_callback(client_, &PeerClient::Process, this);
    if (active) Activate();
  }
  void Activate() { jack_activate(client_); }
  std::string port_name() const { return jack_port_name(port_); }
  jack_client_t* client() const { return client_; }
  // The order matters: deactivating stops the calls to Process, closing gives up the client with
  // its port, and only then can the queue that Process reads be freed.
  ~PeerClient() {
    jack_deactivate(client_);
    jack_client_close(client_);
    jack_ringbuffer_free(queue_);
  }

  // Keyboard: one message (up to 3 bytes) in the next cycle.
  void Play(const Bytes& message) {
    // One record of four bytes, written at once: the process thread sees all of it or none.
    char record[4] = {static_cast<char>(message.size()), 0, 0, 0};
    // The length goes first and the message behind it: 90 3C 40 is stored as 03 90 3C 40, and FE
    // as 01 FE 00 00. The three places after the length are the reason for the limit of three
    // bytes.
    std::copy(message.begin(), message.end(), record + 1);
    jack_ringbuffer_write(queue_, record, sizeof(record));
  }

  // Synthesizer: waits (real time) until `count` messages arrived; answers them all.
  std::vector<Bytes> WaitForMessages(size_t count) {
    std::unique_lock lock(mutex_);
    // On a timeout the result is still whatever arrived, so the caller's comparison shows what was
    // missing. Messages stay in heard_ until Forget, and the count includes those already seen by
    // an earlier call.
    arrived_.wait_for(lock, kDeliveryTimeout, [&] { return heard_.size() >= count; });
    return heard_;
  }
  bool WaitForSync(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // synced_ is never cleared, not even by Forget, so after the first sync message this returns
    // true at once.
    return arrived_.wait_for(lock, timeout, [&] { return synced_; });
  }
  void Forget() {
    std::lock_guard lock(mutex_);
    heard_.clear();
  }

 private:
  // Called by JACK on its own thread, once per cycle, while the client is active. A keyboard
  // empties its queue into the port; a synthesizer moves what arrived into heard_ and wakes the
  // waiting test.
  static int Process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<PeerClient*>(arg);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    if (self->role_ == Role::Keyboard) {
      // An output buffer has to be cleared in every cycle before events are written, or events of
      // an earlier cycle could be sent again.
      jack_midi_clear_buffer(buffer);
      char record[4];
      // A short read means the queue is empty and ends the loop. All messages of a cycle are
      // written at frame 0, so they keep the order in which they were played.
      while (jack_ringbuffer_read(self->queue_, record, sizeof(record)) == sizeof(record)) {
        jack_midi_event_write(buffer, 0, reinterpret_cast<jack_midi_data_t*>(record + 1),
                              static_cast<size_t>(record[0]));
      }
      return 0;
    }
    const uint32_t count = jack_midi_get_event_count(buffer);
    for (uint32_t i = 0; i < count; ++i) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, buffer, i) != 0) continue;
      // The event points into the port's buffer, which is valid only during this cycle, so the
      // bytes are copied.
      Bytes message(event.buffer, event.buffer + event.size);
      {
        std::lock_guard lock(self->mutex_);
        // However many sync messages get through, they only set the flag. A test must therefore
        // not use 8F 00 00 as a message it wants to find in heard_.
        if (message == kSync) {
          self->synced_ = true;
        } else {
          self->heard_.push_back(std::move(message));
        }
      }
      // The lock is released before the notification, so the woken test thread can take it
      // straight away.
      self->arrived_.notify_all();
    }
    return 0;
  }

  Role role_;
  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  // One thread writes (the test, in Play) and one reads (JACK's, in Process), which is what this
  // ring buffer supports without a lock.
  jack_ringbuffer_t* queue_ = nullptr;
  // Guards synced_ and heard_, which JACK's thread writes and the test thread reads.
  std::mutex mutex_;
  std::condition_variable arrived_;
  bool synced_ = false;
  std::vector<Bytes> heard_;
};

class HostMidiJackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test touches the empty
    // optionals below.
    if (std::getenv("QLT_TEST_JACK") == nullptr) {
      GTEST_SKIP() << "needs a JACK server: run by tests/shell/jack_midi.sh";
    }
    // Both peers exist before the machine is built, so it can find their ports when it starts.
    synth_.emplace("qlt-test-synth", PeerClient::Role::Synthesizer);
    keys_.emplace("qlt-test-keys", PeerClient::Role::Keyboard);
    MachineConfig config = MachineConfig::TestMachine();
    config.midi_system = MidiSystem::Jack;
    config.midi_in = MidiInMode::Auto;
    config.midi_out = MidiOutMode::Host;
    config.midi_out_pattern = "qlt-test-synth";
    scope_.emplace(config);
    ASSERT_EQ(host().system(), MidiSystem::Jack);
    PortOut(0x331, 0x3F);  // UART mode
    while (HasMpuByte()) PortIn(0x330);
    // Both directions are proven before a test begins, so a single message played later is not
    // lost to a connection that carries nothing yet.
    ASSERT_TRUE(InputCarries()) << "the keyboard's notes never arrived";
    ASSERT_TRUE(OutputCarries()) << "the synthesizer never heard the program";
  }

  HostMidi& host() { return scope_->machine().host_midi(); }
  // Bit 7 of the status port is clear while a byte is waiting: a status of 0x80 means empty, 0x00
  // means there is something to read.
  static bool HasMpuByte() { return (PortIn(0x331) & 0x80) == 0; }

  // Sends a sync message every 5 ms until the interface holds a byte, and leaves all of them there
  // for ReadMpu to drop. A byte already waiting counts as success, so the interface is to be
  // emptied before this is called.
  bool InputCarries() {
    const auto until = std::chrono::steady_clock::now() + kDeliveryTimeout;
    while (!HasMpuByte() && std::chrono::steady_clock::now() < until) {
      keys_->Play(kSync);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return HasMpuByte();
  }
  bool OutputCarries() {
    // A thousand tries of up to 5 ms each come to about 5 s, the same patience as
    // kDeliveryTimeout.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      for (uint8_t byte : kSync) PortOut(0x330, byte);
      if (synth_->WaitForSync(std::chrono::milliseconds(5))) return true;
    }
    return false;
  }

  // The bytes the emulated interface holds for the program after the sync messages, waiting up to
  // the timeout (real time) for at least `count`.
  Bytes ReadMpu(size_t count, std::chrono::milliseconds timeout = kDeliveryTimeout) {
    Bytes bytes;
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (bytes.size() < count && std::chrono::steady_clock::now() < until) {
      if (HasMpuByte()) {
        bytes.push_back(PortIn(0x330));
        // The comparison is with everything collected so far, so only sync messages at the front
        // are dropped: 8F 00 00 8F 00 00 90 3C 40 is emptied twice and leaves the note. For this
        // to work `count` must be at least 3, or the loop would stop in the middle of a sync
        // message.
        if (bytes == kSync) bytes.clear();
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    return bytes;
  }

  // What the host synthesizer must hear when it is silenced: for each of the 16 channels,
  // controller 123 (all notes off) and then 121 (reset controllers), 32 messages in this order.
  // Channel 0 gives B0 7B 00 and B0 79 00.
  static std::vector<Bytes> SilenceMessages() {
    std::vector<Bytes> messages;
    for (uint8_t channel = 0; channel < 16; ++channel) {
      messages.push_back({uint8_t(0xB0 | channel), 123, 0});
      messages.push_back({uint8_t(0xB0 | channel), 121, 0});
    }
    return messages;
  }

  std::optional<PeerClient> synth_;
  std::optional<PeerClient> keys_;
  // Declared last and so destroyed first: the machine shuts down while both peers are still there.
  // The optionals also let a test unplug a peer or replace the machine halfway.
  std::optional<MachineScope> scope_;
};

TEST_F(HostMidiJackTest, NotesFromAHostKeyboardReachTheInterface) {
  ASSERT_EQ(host().input_ports(), std::vector<std::string>{"qlt-test-keys:out"})
      << "only the keyboard: never our own output port";
  keys_->Play({0x90, 0x3C, 0x40});
  keys_->Play({0x80, 0x3C, 0x00});
  EXPECT_EQ(ReadMpu(6), (Bytes{0x90, 0x3C, 0x40, 0x80, 0x3C, 0x00}));
}

TEST_F(HostMidiJackTest, TheProgramsOutputPlaysOnTheHostSynthesizerAndNeverLoopsBack) {
  EXPECT_EQ(host().output_port(), "qlt-test-synth:in");
  // The second note relies on running status, but the synthesizer must hear it with its own 90,
  // since every host message is a whole one.
  for (uint8_t byte : {0x90, 0x3C, 0x40, 0x3E, 0x40}) PortOut(0x330, byte);
  EXPECT_EQ(synth_->WaitForMessages(2),
            (std::vector<Bytes>{{0x90, 0x3C, 0x40}, {0x90, 0x3E, 0x40}}));
  // Nothing is expected, so this waits out the full 200 ms. Sync messages left over from the input
  // check are dropped by ReadMpu and do not count as a loop.
  EXPECT_EQ(ReadMpu(3, std::chrono::milliseconds(200)), Bytes{}) << "our own output came back in";
}

TEST_F(HostMidiJackTest, ExitAndInterfaceResetSilenceTheHostSynthesizer) {
  scope_->machine().Sleep(1);  // the program runs on in UART mode ...
  PortOut(0x331, 0xFF);        // ... and resets the interface, which leaves UART mode
  scope_->machine().Sleep(1);  // a yield: the reset is seen there
  EXPECT_EQ(synth_->WaitForMessages(32), SilenceMessages());
  // Without this the first 32 messages would satisfy the next wait at once, and the ones sent at
  // exit could not be told apart from them.
  synth_->Forget();
  // Destroying the machine stands for the program's exit; the synthesizer outlives it and records
  // the second round.
  scope_.reset();
  EXPECT_EQ(synth_->WaitForMessages(32), SilenceMessages());
}

TEST_F(HostMidiJackTest, AKeyboardUnpluggedAndPluggedInAgainIsFollowedAtYields) {
  testing::internal::CaptureStderr();
  // Closing the JACK client removes its port, which to the machine looks like a pulled cable.
  keys_.reset();  // unplugged
  host().Rescan();
  EXPECT_TRUE(host().input_ports().empty());
  scope_->machine().Sleep(10);

  keys_.emplace("qlt-test-keys", PeerClient::Role::Keyboard);
  const auto until = std::chrono::steady_clock::now() + kDeliveryTimeout;
  // Rescan is not called here on purpose of the check: the returning keyboard has to be noticed
  // through the clock reads alone.
  while (host().input_ports().empty() && std::chrono::steady_clock::now() < until) {
    scope_->machine().ReadTimeOfDayCs();  // the program polling the clock
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(host().input_ports(), std::vector<std::string>{"qlt-test-keys:out"});
  EXPECT_TRUE(InputCarries());
  keys_->Play({0x93, 0x40, 0x7F});
  EXPECT_EQ(ReadMpu(3), (Bytes{0x93, 0x40, 0x7F}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "ports coming and going say nothing";
}

TEST_F(HostMidiJackTest, SystemMessagesFromAHostKeyboardPassEveryByte) {
  // Each program's own parser decides what it keeps; the cable drops nothing.
  const std::vector<Bytes> messages = {{0xF0, 0x7D, 0xF7}, {0xFE}, {0xF8}, {0xF1, 0x23}};
  Bytes expected;
  // The lengths 3, 1, 1 and 2 all fit a record of the keyboard's queue. Joined together they must
  // come out as the seven bytes F0 7D F7 FE F8 F1 23.
  for (const Bytes& message : messages) {
    keys_->Play(message);
    expected.insert(expected.end(), message.begin(), message.end());
  }
  EXPECT_EQ(ReadMpu(expected.size()), expected);
}

TEST_F(HostMidiJackTest, APortAnnouncedByJackIsTakenWithoutWaitingForARescan) {
  host().Rescan();  // the timed rescan is now a second away
  keys_.reset();
  std::optional<PeerClient> other;
  other.emplace("qlt-test-keys2", PeerClient::Role::Keyboard);
  // Well short of the second until the timed rescan, so success within this limit can only come
  // from JACK's announcement.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
  // Waits for the exact list, so the old keyboard must be gone as well as the new one taken.
  while (host().input_ports() != std::vector<std::string>{"qlt-test-keys2:out"} &&
         std::chrono::steady_clock::now() < until) {
    scope_->machine().ReadTimeOfDayCs();  // yields
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(host().input_ports(), std::vector<std::string>{"qlt-test-keys2:out"});
}

TEST_F(HostMidiJackTest, HostInputEndsEveryIdleWaitUntilTheProgramReadsIt) {
  MachineConfig config = MachineConfig::TestMachine();
  // Idle waits have to sleep in real time here, or measuring them against the steady clock would
  // prove nothing.
  config.clock = ClockMode::Real;
  config.midi_system = MidiSystem::Jack;
  config.midi_in = MidiInMode::Pattern;
  config.midi_in_pattern = "qlt-test-keys";
  config.midi_out = MidiOutMode::None;
  scope_.reset();
  scope_.emplace(config);
  Machine& machine = scope_->machine();
  PortOut(0x331, 0x3F);
  while (HasMpuByte()) PortIn(0x330);
  // This is a new machine with a new connection, so the checks made in SetUp no longer vouch for
  // it.
  ASSERT_TRUE(InputCarries());
  while (HasMpuByte()) PortIn(0x330);
  // A safety net: a wait that nothing ends would hang the test.
  std::atomic<bool> done{false};
  // Looks at `done` every 10 ms for up to 2 s and then wakes the display in either case, so a
  // stuck wait ends and shows up as a failed time limit instead of a hang.
  std::thread waker([&] {
    for (int i = 0; i < 200 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    machine.display().Wake();
  });
  keys_->Play({0x90, 0x40, 0x40});
  machine.Sleep(30);  // the note arrives during a pause, whose wait takes the wake
  const auto start = std::chrono::steady_clock::now();
  // The note is still unread, so none of the three calls may sleep; together they have to stay
  // below the 40 ms checked further down.
  for (int i = 0; i < 3; ++i) machine.InputIdle();  // the keyboard and both mouse polls
  const auto idle = std::chrono::steady_clock::now() - start;
  done = true;
  // Joined before the checks that follow. Destroying a thread that is still joinable would end the
  // whole test program.
  waker.join();
  EXPECT_LT(idle, std::chrono::milliseconds(40)) << "an idle wait slept on unread host MIDI";
  EXPECT_EQ(ReadMpu(3), (Bytes{0x90, 0x40, 0x40}));
}

// Without a destination of its own, the output still plays on whatever someone else connected it
// to (a patchbay), from the first message on.
TEST(HostMidiJackOutputTest, AConnectionMadeBySomeoneElseCarriesEveryMessage) {
  if (std::getenv("QLT_TEST_JACK") == nullptr) {
    GTEST_SKIP() << "needs a JACK server: run by tests/shell/jack_midi.sh";
  }
  MachineConfig config = MachineConfig::TestMachine();
  config.midi_system = MidiSystem::Jack;
  config.midi_out = MidiOutMode::Host;
  testing::internal::CaptureStderr();
  MachineScope scope(config);
  const std::string said = testing::internal::GetCapturedStderr();
  // Host output with no pattern and no suitable port leaves the destination empty, which is the
  // state this test needs. If the host does offer one, the test stops here and shows what was
  // said.
  ASSERT_EQ(scope.machine().host_midi().output_port(), "") << said;
  // Created only after the machine, so the machine could not pick it at start.
  PeerClient synth("qlt-test-patched", PeerClient::Role::Synthesizer);
  const std::string ours = std::string(kHostMidiClientName) + ":midi out";
  // The peer's client makes the connection, with the source port first and the destination second;
  // the machine has no part in it.
  ASSERT_EQ(jack_connect(synth.client(), ours.c_str(), synth.port_name().c_str()), 0);
  PortOut(0x331, 0x3F);
  bool synced = false;
  for (int attempt = 0; attempt < 1000 && !synced; ++attempt) {
    for (uint8_t byte : kSync) PortOut(0x330, byte);  // no yield: the program never rescans
    synced = synth.WaitForSync(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(synced) << "nothing came through the patchbay's connection";
  for (uint8_t byte : {0x90, 0x3C, 0x40}) PortOut(0x330, byte);
  EXPECT_EQ(synth.WaitForMessages(1), (std::vector<Bytes>{{0x90, 0x3C, 0x40}}));
}

TEST(HostMidiJackRetryTest, APortThatFailedToOpenIsTriedAgain) {
  if (std::getenv("QLT_TEST_JACK") == nullptr) {
    GTEST_SKIP() << "needs a JACK server: run by tests/shell/jack_midi.sh";
  }
  // A client that is not active yet cannot be connected to.
  PeerClient keys("qlt-test-late-keys", PeerClient::Role::Keyboard, /*active=*/false);
  MachineConfig config = MachineConfig::TestMachine();
  config.midi_system = MidiSystem::Jack;
  config.midi_in = MidiInMode::Pattern;
  config.midi_in_pattern = "qlt-test-late-keys";
  testing::internal::CaptureStderr();
  // The first attempt to connect is made while the machine is being built, so its complaint falls
  // inside the capture.
  MachineScope scope(config);
  const std::string said = testing::internal::GetCapturedStderr();
  // The port is known to JACK and matches the pattern, but a port that could not be opened must
  // not be listed.
  ASSERT_TRUE(scope.machine().host_midi().input_ports().empty()) << said;
  EXPECT_NE(said.find("cannot open the host MIDI input \"qlt-test-late-keys:out\""),
            std::string::npos)
      << said;
  // The port was registered long ago, so activation adds no new one; the machine has to try the
  // same port again.
  keys.Activate();
  const auto until = std::chrono::steady_clock::now() + kDeliveryTimeout;
  while (scope.machine().host_midi().input_ports().empty() &&
         std::chrono::steady_clock::now() < until) {
    // Each sleep gives the machine a chance to look at the ports again, while the loop itself is
    // limited in real time.
    scope.machine().Sleep(20);
  }
  EXPECT_EQ(scope.machine().host_midi().input_ports(),
            std::vector<std::string>{"qlt-test-late-keys:out"});
}

}  // namespace
}  // namespace pc
