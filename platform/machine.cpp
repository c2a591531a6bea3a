// The virtual PC's heart: device ownership, the current-machine handle and the yield points that
// keep polling loops from spinning a host core.
#include "platform/machine.h"

#include <sys/prctl.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/host_midi.h"
#include "platform/mpu401.h"
#include "platform/pic.h"
#include "platform/printer.h"
#include "platform/program_exit.h"
#include "platform/sb_dsp.h"
#include "platform/script.h"
#include "platform/sound_system.h"
#include "platform/stop_signals.h"

namespace pc {
namespace {

Machine* g_current = nullptr;

// Sleeps until the deadline (steady_clock is the host's CLOCK_MONOTONIC): an absolute sleep, so
// the time spent before it is not added to it, and without the thread's timer slack (50 us by
// default, which the kernel may add to any sleep).
void SleepUntil(std::chrono::steady_clock::time_point deadline) {
  const auto ns =
      std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  const timespec at{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  ::prctl(PR_SET_TIMERSLACK, 1UL);
  while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {}
  ::prctl(PR_SET_TIMERSLACK, 0UL);  // the thread's default again
}

constexpr int64_t kPumpInterval_us = 1000;
constexpr int64_t kPresentInterval_us = 16667;  // 60 frames a second at most
// An input poll that finds nothing sleeps until a host event (or Wake): at most this long while
// the program is timing something (it read the clock lately); with no limit while it only waits
// for input, unless the window owes a frame, the host ports are due for a rescan or a script's
// next line is due.
constexpr int kTimedIdleWait_ms = 2;
constexpr int64_t kTimingWindow_us = 100000;
// Input that came in keeps every idle wait open until the program takes it: host MIDI until it
// reads a MIDI interface, a key or a mouse press until it asks for them. A program that does not
// take it within this time (a menu that takes no notes, a loop that leaves keys alone) waits as
// usual.
constexpr int64_t kUnreadInputGrace_us = 50000;
// More notes than any chord or run between two script lines: a flood keeps only the first.
constexpr size_t kStartedNotesLimit = 4096;

}  // namespace

Machine::Machine(MachineConfig config)
    : config_(std::move(config)),
      clock_(config_.clock, config_.start_time_cs, config_.start_day),
      trace_(clock_, config_.trace_path, config_.keep_records, config_.program_name),
      mouse_(config_.mouse),
      display_(MakeHeadlessDisplay()),
      mpu401_(std::make_unique<Mpu401>(trace_)),
      sb_dsp_(std::make_unique<SbDsp>(trace_)),
      pic_(std::make_unique<Pic>()),
      printer_(std::make_unique<Printer>(config_.printer, trace_, clock_)) {
  disk = dos::DiskState::For(config_.disk);
  if (!config_.script_path.empty()) {
    try {
      script_ = std::make_unique<Script>(Script::Load(config_.script_path));
    } catch (const ScriptError& error) {
      std::fprintf(stderr, "%s: %s\n", config_.program_name.c_str(), error.what());
      throw ProgramExit{2};
    }
  }
  sb_dsp_->SetBase(config_.sb_port);
  if (config_.mpu401) io_.Attach(mpu401_.get());
  if (config_.sound_blaster) io_.Attach(sb_dsp_.get());
  io_.Attach(pic_.get());
  midi_inputs_.Plug(mpu401_.get());
  midi_inputs_.Plug(sb_dsp_.get());
  // Learn which notes the program starts on the MIDI outputs, for the script's "heard".
  auto watch = [this](MidiOutputJack& jack) {
    auto watcher = std::make_shared<NoteOnWatcher>();
    jack.Listen([this, watcher](uint8_t byte) {
      if (int note = watcher->Feed(byte); note >= 0) NoteStarted(note);
    });
  };
  watch(mpu401_->output());
  watch(sb_dsp_->output());
  sound_ = std::make_unique<SoundSystem>(
      config_, SoundSystem::Wiring{clock_, trace_, io_, memory_, *mpu401_, *sb_dsp_,
                                   [this](int note) { NoteStarted(note); }});
  host_midi_ = std::make_unique<HostMidi>(config_, midi_inputs_);
  io_.SetReadObserver([this](const IoDevice& device) {
    if (&device == mpu401_.get() || &device == sb_dsp_.get()) HostInputSeen();
  });
  host_midi_->SetWakeTarget(display_.get());
  SetStopWakeTarget(display_.get());
  host_midi_->ListenTo(mpu401_->output());
  host_midi_->ListenTo(sb_dsp_->output());
}

Machine::~Machine() {
  SetStopWakeTarget(nullptr);
  WriteExitSnapshot();
  midi_inputs_.Unplug(mpu401_.get());
  midi_inputs_.Unplug(sb_dsp_.get());
}

Machine& Machine::Current() {
  if (g_current == nullptr) throw std::logic_error("no virtual machine is running");
  return *g_current;
}

bool Machine::HasCurrent() { return g_current != nullptr; }

void Machine::Housekeeping() {
  const int64_t now = clock_.now_us();
  if (window_opened_ && now - last_pump_us_ >= kPumpInterval_us) {
    last_pump_us_ = now;
    const bool open = script_ ? display_->PumpEvents(scratch_mouse_, scratch_keyboard_)
                              : display_->PumpEvents(mouse_, keyboard_);
    if (!open) closed_ = true;
  }
  if (mouse_.TakeWarp()) display_->WarpPointer(mouse_.x(), mouse_.y());
  host_midi_->Poll(mpu401_->uart_mode());
  sound_->Housekeeping();
  printer_->Tick();
  Present(false);
}

bool Machine::FrameChanged() const {
  return screen_.generation() != presented_generation_ || mouse_.x() != presented_mouse_x_ ||
         mouse_.y() != presented_mouse_y_ || mouse_.cursor_visible() != presented_cursor_;
}

void Machine::Present(bool force) {
  if (!window_opened_ || screen_.empty()) return;
  if (!FrameChanged() && !force) return;
  const int64_t now = clock_.now_us();
  if (!force && now - last_present_us_ < kPresentInterval_us) return;
  last_present_us_ = now;
  presented_generation_ = screen_.generation();
  presented_mouse_x_ = mouse_.x();
  presented_mouse_y_ = mouse_.y();
  presented_cursor_ = mouse_.cursor_visible();
  display_->Present(screen_, mouse_);
}

bool Machine::StopPending() const { return StopSignal() != 0 && !stop_thrown_; }

void Machine::InputPoll() {
  Housekeeping();
  if (closed_) {
    closed_ = false;  // thrown once; the program's shutdown may poll no more
    throw WindowClosed{};
  }
  if (StopPending()) {
    stop_thrown_ = true;  // once, as for a closed window
    throw WindowClosed{};
  }
  if (script_) script_->Step(*this);
  ServiceInterrupts();
}

void Machine::HostInputSeen() {
  // Loaded before the device is read: a message counted later is still pending afterwards.
  host_input_seen_ = midi_inputs_.deliveries();
  unread_since_us_ = -1;
}

bool Machine::HostInputPending() {
  const int64_t now = clock_.now_us();
  bool pending = false;
  const uint64_t arrived = midi_inputs_.deliveries();
  if (arrived != host_input_seen_) {
    if (unread_since_us_ < 0) unread_since_us_ = now;
    if (now - unread_since_us_ < kUnreadInputGrace_us) {
      pending = true;
    } else {
      host_input_seen_ = arrived;  // nobody reads MIDI now: waiting on is no use
      unread_since_us_ = -1;
    }
  }
  if (keyboard_.Available() || mouse_.has_presses()) {
    if (untaken_since_us_ < 0) untaken_since_us_ = now;
    if (now - untaken_since_us_ < kUnreadInputGrace_us) pending = true;
  } else {
    untaken_since_us_ = -1;
  }
  return pending;
}

int Machine::IdleWaitLimit_ms(int limit) const {
  auto at_most = [&limit](int ms) {
    if (ms >= 0 && (limit < 0 || ms < limit)) limit = ms;
  };
  if (window_opened_ && !screen_.empty() && FrameChanged()) {
    // A frame held back by the present rate is shown when its time comes.
    const int64_t due_us = last_present_us_ + kPresentInterval_us - clock_.now_us();
    at_most(static_cast<int>(std::max<int64_t>(0, (due_us + 999) / 1000)));
  }
  at_most(host_midi_->ms_until_rescan());
  // A script on the real clock: its next line is due when its wait or click hold runs out.
  if (script_) at_most(static_cast<int>((script_->us_until_due(clock_.now_us()) + 999) / 1000));
  return limit;
}

void Machine::InputIdle(int limit_ms) {
  if (StopPending()) {
    ServiceInterrupts();  // the next input poll ends the program: no wait before it
    return;
  }
  if (clock_.is_virtual()) {
    clock_.Advance(1000);
    // Without a script the input comes from the host: give it the core while waiting for it.
    if (!script_) display_->WaitForEvent(1);
  } else if (!HostInputPending()) {
    const bool timing = clock_.now_us() - last_clock_read_us_ < kTimingWindow_us;
    display_->WaitForEvent(timing ? kTimedIdleWait_ms : IdleWaitLimit_ms(limit_ms));
  }
  ServiceInterrupts();
}

int64_t Machine::ReadTimeOfDayCs() {
  Housekeeping();
  last_clock_read_us_ = clock_.now_us();
  int64_t tick = clock_.time_of_day_cs();
  if (tick == last_tick_cs_) {
    // The program cannot see time pass within a hundredth: wait for the next one.
    if (clock_.is_virtual()) {
      clock_.Advance(10000 - clock_.now_us() % 10000);
    } else {
      while ((tick = clock_.time_of_day_cs()) == last_tick_cs_) {
        const int64_t left_us = 10000 - clock_.now_us() % 10000;
        display_->WaitForEvent(static_cast<int>((left_us + 999) / 1000));
        Housekeeping();
      }
    }
    tick = clock_.time_of_day_cs();
  }
  last_tick_cs_ = tick;
  ServiceInterrupts();
  return tick;
}

void Machine::Sleep(int ms) {
  if (ms <= 0) return;
  if (clock_.is_virtual()) {
    clock_.Advance(int64_t(ms) * 1000);
    Housekeeping();
    ServiceInterrupts();
    return;
  }
  // The pause ends at a deadline on the host's monotonic clock. The window's events are taken
  // in waits of whole milliseconds that stop at least a millisecond short of it (a wait may end
  // late); the rest is slept to the deadline itself, so the pause ends on time (a settling pause
  // is part of the MIDI latency).
  using Host = std::chrono::steady_clock;
  const Host::time_point deadline = Host::now() + std::chrono::milliseconds(ms);
  // A request to stop cuts the pause short: the program ends at its next input poll.
  for (Host::time_point now = Host::now(); now < deadline && StopSignal() == 0; now = Host::now()) {
    const auto left_ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
    if (left_ms.count() >= 2) {
      display_->WaitForEvent(static_cast<int>(left_ms.count() - 1));
    } else {
      SleepUntil(deadline);
    }
    Housekeeping();
    ServiceInterrupts();
  }
}

void Machine::Settle(int ms) {
  if (ms <= 0) return;
  clock_.Skip(int64_t(ms) * 1000);
  Housekeeping();
  ServiceInterrupts();
}

void Machine::ServiceInterrupts() { pic_->Service(); }

void Machine::NoteStarted(int note) {
  // Only a reader needs them: the script's "heard" (which takes them at every line) or a test.
  if (!config_.keep_records && script_ == nullptr) return;
  if (started_notes_.size() >= kStartedNotesLimit) return;
  started_notes_.push_back(note);
}

std::vector<int> Machine::TakeStartedNotes() {
  std::vector<int> notes;
  notes.swap(started_notes_);
  return notes;
}

void Machine::ModeOpened(int width, int height, bool monochrome) {
  if (config_.display == DisplayMode::Window && !window_opened_) {
    std::unique_ptr<Display> window =
        MakeWindowDisplay(window_title_.empty() ? config_.program_name : window_title_);
    host_midi_->SetWakeTarget(window.get());  // before the old display goes
    SetStopWakeTarget(window.get());
    display_ = std::move(window);
    window_opened_ = true;
  }
  mouse_.SetScreen(width, height);
  display_->ModeChanged(screen_);
  presented_generation_ = ~uint64_t(0);
  Present(true);
}

void Machine::SetWindowTitle(const std::string& title) {
  window_title_ = title;
  display_->SetTitle(title);
}

void Machine::WriteExitSnapshot() {
  if (snapshot_written_ || config_.snap_path.empty()) return;
  snapshot_written_ = true;
  if (screen_.empty()) {
    std::fprintf(stderr, "%s: no screen was opened; no snapshot written\n",
                 config_.program_name.c_str());
    return;
  }
  std::string why;
  if (!WritePng(screen_, config_.snap_path, &why)) {
    std::fprintf(stderr, "%s: cannot write the snapshot %s (%s)\n", config_.program_name.c_str(),
                 config_.snap_path.c_str(), why.c_str());
  }
}

MachineScope::MachineScope(MachineConfig config)
    : machine_(std::make_unique<Machine>(std::move(config))) {
  if (g_current != nullptr) throw std::logic_error("a virtual machine is already running");
  g_current = machine_.get();
}

MachineScope::~MachineScope() {
  g_current = nullptr;
  machine_.reset();
}

}  // namespace pc
