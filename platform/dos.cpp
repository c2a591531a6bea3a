// DOS and BIOS services on the current machine.
#include "platform/dos.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/mouse_driver.h"

namespace dos {

TimeOfDay GetTime() {
  int64_t cs = pc::Machine::Current().ReadTimeOfDayCs();
  TimeOfDay t;
  t.hundredths = static_cast<int>(cs % 100);
  cs /= 100;
  t.second = static_cast<int>(cs % 60);
  cs /= 60;
  t.minute = static_cast<int>(cs % 60);
  t.hour = static_cast<int>(cs / 60);
  return t;
}

bool KeyPressed() {
  pc::Machine& machine = pc::Machine::Current();
  machine.InputPoll();
  if (machine.pending_scan >= 0 || machine.keyboard().Available()) return true;
  machine.InputIdle();
  return false;
}

int ReadKey() {
  pc::Machine& machine = pc::Machine::Current();
  if (machine.pending_scan >= 0) {
    const int scan = machine.pending_scan;
    machine.pending_scan = -1;
    return scan;
  }
  // A key already waiting is taken before polling again, so a script whose last line is that
  // key does not end before the program has read it.
  for (;;) {
    pc::KeyStroke key;
    if (machine.keyboard().Take(key)) {
      if (key.character != 0) return key.character;
      machine.pending_scan = key.scan;
      return 0;
    }
    machine.InputPoll();
    if (!machine.keyboard().Available()) machine.InputIdle();
  }
}

void Delay(int ms) { pc::Machine::Current().Sleep(ms); }

void SetCriticalErrorHook(CriticalErrorHook hook) {
  pc::Machine::Current().critical_error_hook = std::move(hook);
}

namespace {

// DOS names are plain: no directories, no drive, nothing that leaves the current folder.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace

std::FILE* OpenFile(const char* name, const char* mode) {
  if (name == nullptr || !IsPlainName(name)) return nullptr;
  for (;;) {
    std::FILE* file = std::fopen(name, mode);
    if (file != nullptr) return file;
    const int error = errno;
    if (error == ENOENT) return nullptr;  // a missing file is not an error
    pc::Machine& machine = pc::Machine::Current();
    if (!machine.critical_error_hook) return nullptr;
    if (machine.critical_error_hook(CriticalDevice::Disk, error) != CriticalAnswer::Retry) {
      return nullptr;
    }
  }
}

}  // namespace dos

namespace pc {

void MouseInt33(MouseRegisters& regs) {
  Machine& machine = Machine::Current();
  const uint16_t function = regs.ax;
  const bool poll = function == 3 || function == 5;
  if (poll) machine.InputPoll();
  const uint16_t button = regs.bx;
  machine.mouse().Interrupt(regs);
  if (function == 5 && regs.bx > 0) {
    machine.trace().Event("input", (button == 1 ? "rclick " : "click ") + std::to_string(regs.cx) +
                                       " " + std::to_string(regs.dx));
  }
  // A status poll, or a press query that found no press, yields the host core.
  if (function == 3 || (function == 5 && regs.bx == 0)) machine.InputIdle();
}

}  // namespace pc
