// The virtual PC: one object owning the clock, the screen, the mouse, the keyboard, memory, the
// I/O bus with its devices, the trace and the input script. The free-function services (gfx::,
// dos::, PortIn/PortOut, the mouse interrupt) work on the current machine, installed by a
// MachineScope for the life of a program run or a test.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/dos.h"
#include "platform/framebuffer.h"
#include "platform/io_bus.h"
#include "platform/keyboard.h"
#include "platform/machine_clock.h"
#include "platform/machine_config.h"
#include "platform/memory.h"
#include "platform/midi_wire.h"
#include "platform/mouse_driver.h"
#include "platform/trace.h"

namespace pc {

class HostMidi;
class Script;
class Mpu401;
class Pic;
class Printer;
class SbDsp;
class SoundSystem;

// Thrown at an input poll after the user closed the window, or once a stop signal came
// (stop_signals.h): the program ends as if it quit.
struct WindowClosed {};

class Machine {
 public:
  explicit Machine(MachineConfig config);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The machine the services work on; there is exactly one while a MachineScope lives.
  static Machine& Current();
  static bool HasCurrent();

  const MachineConfig& config() const { return config_; }
  MachineClock& clock() { return clock_; }
  Trace& trace() { return trace_; }
  FrameBuffer& screen() { return screen_; }
  MouseDriver& mouse() { return mouse_; }
  Keyboard& keyboard() { return keyboard_; }
  Memory& memory() { return memory_; }
  IoBus& io() { return io_; }
  MidiInputHub& midi_inputs() { return midi_inputs_; }
  Mpu401& mpu401() { return *mpu401_; }
  SbDsp& sb_dsp() { return *sb_dsp_; }
  SoundSystem& sound() { return *sound_; }
  Pic& pic() { return *pic_; }
  Printer& printer() { return *printer_; }
  HostMidi& host_midi() { return *host_midi_; }
  Display& display() { return *display_; }
  Script* script() { return script_.get(); }

  // Yield points. An input poll (keyboard status, mouse status) delivers due script lines, takes
  // host events and presents a changed frame; when it found nothing it yields the host core
  // (sleeping until a host event, or advancing the virtual clock by a millisecond). Input the
  // program has not taken yet (host MIDI, a key, a mouse press) keeps it from sleeping.
  void InputPoll();
  // limit_ms bounds the wait for a caller whose input the machine does not watch (a terminal, a
  // serial device); -1: until a host event.
  void InputIdle(int limit_ms = -1);
  // A read of the time of day: presents and pumps; same hundredth as the previous read: waits for
  // the next one.
  int64_t ReadTimeOfDayCs();
  // A pause of machine time: sleeps (real) or advances (virtual).
  void Sleep(int ms);
  // A pause for one of the machine's devices to settle (a MIDI interface between its commands).
  // They settle at once, so no host time is spent: machine time moves on by ms on either clock
  // (on the real one as an offset), and every later reading is as if the pause had been waited.
  // On the virtual clock it is the same as Sleep.
  void Settle(int ms);
  // Delivers the hardware interrupts that are due; every yield point and port access calls it.
  void ServiceInterrupts();

  // Devices report every note they start here (for the script's "heard").
  void NoteStarted(int note);
  std::vector<int> TakeStartedNotes();

  // The mode that the graphics library opened.
  void ModeOpened(int width, int height, bool monochrome);
  // The host window's title, now or when the window opens (the program's name until set).
  void SetWindowTitle(const std::string& title);
  // The user closed the host window: the next input poll throws WindowClosed (once).
  void RequestClose() { closed_ = true; }
  const std::string& window_title() const { return window_title_; }

  // Writes the snapshot (QLT_SNAP) if one was asked for; called once when the program ends.
  void WriteExitSnapshot();

  // DOS state: the scan code owed by the keyboard read after an extended key's 0, and the
  // critical-error hook.
  int pending_scan = -1;
  dos::CriticalErrorHook critical_error_hook;
  dos::DiskState disk;

 private:
  void Housekeeping();
  // A stop signal came and no input poll has thrown for it yet.
  bool StopPending() const;
  bool FrameChanged() const;
  void Present(bool force);
  void HostInputSeen();
  bool HostInputPending();
  int IdleWaitLimit_ms(int limit) const;  // -1: no limit

  MachineConfig config_;
  MachineClock clock_;
  Trace trace_;
  FrameBuffer screen_;
  MouseDriver mouse_;
  Keyboard keyboard_;
  Memory memory_;
  IoBus io_;
  MidiInputHub midi_inputs_;
  MouseDriver scratch_mouse_{false};  // takes host input while a script drives the machine
  Keyboard scratch_keyboard_;
  std::unique_ptr<Display> display_;
  bool window_opened_ = false;
  std::string window_title_;
  int presented_mouse_x_ = -1;
  int presented_mouse_y_ = -1;
  bool presented_cursor_ = false;
  std::unique_ptr<Script> script_;
  std::unique_ptr<Mpu401> mpu401_;
  std::unique_ptr<SbDsp> sb_dsp_;
  std::unique_ptr<Pic> pic_;
  std::unique_ptr<Printer> printer_;
  std::vector<int> started_notes_;
  uint64_t presented_generation_ = ~uint64_t(0);
  int64_t last_present_us_ = -1000000;
  int64_t last_pump_us_ = -1000000;
  int64_t last_tick_cs_ = -1;
  int64_t last_clock_read_us_ = -1000000;
  int idle_streak_ = 0;
  uint64_t host_input_seen_ = 0;   // host messages that had arrived when a MIDI port was last read
  int64_t unread_since_us_ = -1;   // host MIDI came and was not read since
  int64_t untaken_since_us_ = -1;  // a key or a mouse press waits since
  bool closed_ = false;
  bool stop_thrown_ = false;
  bool snapshot_written_ = false;
  std::unique_ptr<SoundSystem> sound_;  // listens to the MIDI jacks above; after them
  // Last: its input threads deliver into the devices above, so it closes first.
  std::unique_ptr<HostMidi> host_midi_;
};

// Installs a machine as the current one for its lifetime.
class MachineScope {
 public:
  explicit MachineScope(MachineConfig config);
  ~MachineScope();
  Machine& machine() { return *machine_; }

 private:
  std::unique_ptr<Machine> machine_;
};

}  // namespace pc
