// The printer on the first parallel port and the BIOS printer service (interrupt 0x17) that
// reaches it: print a byte, read the status. Where the bytes go is the machine setting
// QLT_PRINTER: a file, a print command fed each finished job, or a fault the status reports.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine_config.h"

namespace pc {

class MachineClock;
class PrintCommand;
class Trace;

// Status bits of the BIOS printer service, as interrupt 0x17 answers them in AH.
inline constexpr uint8_t kPrinterTimeOut = 0x01;
inline constexpr uint8_t kPrinterIoError = 0x08;
inline constexpr uint8_t kPrinterSelected = 0x10;
inline constexpr uint8_t kPrinterOutOfPaper = 0x20;
inline constexpr uint8_t kPrinterNotBusy = 0x80;

class Printer {
 public:
  // A print command still running when the machine ends gets this long (real time) to finish;
  // then it is ended and its job kept in the default printer file.
  static constexpr int kExitGrace_ms = 3000;

  Printer(const PrinterSetting& setting, Trace& trace, const MachineClock& clock);
  ~Printer();  // a job still collecting is finished first; then the commands' exit grace
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // Function 2: the status byte.
  uint8_t Status();
  // Function 0: sends one byte; answers the status after it. A faulted printer takes nothing.
  uint8_t Write(uint8_t byte);
  // Called at the machine's yield points: a print command's job is complete once no byte came
  // for a second of machine time, and is then handed to the command.
  void Tick();
  // Hands a collected job to the print command now. The command is fed and waited for on a
  // thread of its own (platform/print_command.h): this returns at once.
  void FinishJob();
  // Waits up to `ms` of real time until every job handed to a command is settled (taken, or
  // kept in the default file); answers whether they all are.
  bool AwaitCommands(int ms);
  // Tests: the fault bits the status reports from now on (0: none); a shorter exit grace.
  void SetFaults(uint8_t bits) { faults_ = bits; }
  void SetExitGrace(int ms) { exit_grace_ms_ = ms; }

 private:
  bool OpenFile();

  PrinterSetting setting_;
  Trace& trace_;
  const MachineClock& clock_;
  uint8_t faults_ = 0;
  std::FILE* file_ = nullptr;
  bool file_failed_ = false;
  std::string job_;  // command mode: the bytes of the job being collected
  int64_t last_byte_us_ = 0;
  std::vector<std::unique_ptr<PrintCommand>> commands_;  // jobs handed over, not yet settled
  int exit_grace_ms_ = kExitGrace_ms;
};

}  // namespace pc

namespace bios {

// Interrupt 0x17 on printer port `lpt` (0 = LPT1; the machine has no other). Function 2:
// the status; function 0: print a byte, answering the status. A missing port answers time-out.
uint8_t PrinterStatus(int lpt);
uint8_t PrintByte(int lpt, uint8_t byte);

}  // namespace bios
