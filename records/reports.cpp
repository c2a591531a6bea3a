// Showing the options listing and printing the activity report.
#include "records/reports.h"

#include <vector>

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/option_set_record.h"
#include "platform/graphics.h"
#include "platform/printer.h"
#include "records/progress_score.h"
#include "records/report_text.h"
#include "records/run_facts.h"
#include "records/user_names.h"
#include "sound/notes.h"
#include "toolkit/message_panels.h"

namespace qlt {
namespace {

// Shows the current exercise's options on screen and prints the report of the run just finished.
// Both take the option set, exercise number and user name from shared state and let the report
// text functions build the lines. The listing goes to a message panel, the report byte by byte to
// the printer. Printing asks first and then checks the printer; a fault stops it before the first
// byte unless forcePrint is set.
constexpr int kFaultBits = pc::kPrinterTimeOut | pc::kPrinterIoError | pc::kPrinterOutOfPaper;

// The pointer coordinates the next panel opens at: near the middle of the screen.
void CentrePanels() {
  // Without an "action" handle the coordinates stay as they are.
  if (const Handle input = GetHandle("action")) {
    input.instance->x = static_cast<int16_t>(gfx::GetMaxX() / 2 - 100);
    input.instance->y = static_cast<int16_t>(gfx::GetMaxY() / 2 - 20);
  }
}

void ReportFaults(int16_t status) {
  PlayNote(70, 20, 0);
  PlayNote(69, 20, 0);
  CentrePanels();
  struct Fault {
    int bit;
    const char* line;
  };
  static const Fault kFaults[] = {{pc::kPrinterTimeOut, " printer. (TIME OUT)       "},
                                  {pc::kPrinterIoError, " printer. (I/O ERROR)      "},
                                  {pc::kPrinterOutOfPaper, " printer. (OUT OF PAPER)   "}};
  // Each set bit gets its own panel, so a status of 0x09 shows the time-out and then the I/O
  // error.
  for (const Fault& fault : kFaults) {
    if ((status & fault.bit) == 0) continue;
    ShowMessage({" Sorry, there seems to be  ", " something wrong with your ", fault.line, " "});
  }
}

}  // namespace

int16_t ListCurrentOptions() {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  const std::vector<std::string> lines =
      CurrentOptionsLines(*options, CurrentExerciseNumber(), UserName(globalSettings.currentUser),
                          globalSettings.displayKind);
  // A panel's width follows its first line: every line is padded to it.
  std::vector<std::string> padded;
  for (const std::string& line : lines) padded.push_back(PadTo(line, lines.front().size()));
  std::vector<const char*> table;
  // The table borrows pointers into the padded strings, so it is filled only once that vector is
  // complete; the null after them marks the end.
  for (const std::string& line : padded) table.push_back(line.c_str());
  table.push_back(nullptr);
  ShowMessageInTextColours(table.data());
  return 1;
}

int16_t PrinterStatus() {
  const int16_t status = bios::PrinterStatus(0);
  // Bits outside the mask do not count as a fault by themselves, but when a fault is set the whole
  // status is returned.
  return (status & kFaultBits) != 0 ? status : 0;
}

void PrintLine(const std::string& line) {
  // The cast sends characters above 127 as 128-255, also where char is signed.
  for (char c : line) bios::PrintByte(0, static_cast<uint8_t>(c));
  bios::PrintByte(0, 13);
  bios::PrintByte(0, 10);
}

int16_t PrintActivityReport() {
  if (AskYesOrNo({" Would you like to print ", " an activity report for  ",
                  " this last exercise? "}) == -1) {
    return 1;
  }
  CentrePanels();
  ShowMessage({" Please make sure your printer ", " is powered up, connected and  ",
               " properly configured. ", " "});
  const int16_t status = PrinterStatus();
  if (status != 0 && !globalSettings.forcePrint) {
    ReportFaults(status);
    return 1;
  }
  const OptionSet* options = CurrentOptions();
  if (options == nullptr) return 1;
  ReportFacts facts;
  facts.date = ReportDate();
  facts.userName = UserName(globalSettings.currentUser);
  facts.exercise = CurrentExerciseNumber();
  facts.counters = FinishedRun();
  facts.meanResponse = ResponseTimeAverage(kQueryAverage);
  // The score is worked out from the counters, so they must be filled in first.
  facts.score = ComputeProgressScore(facts.counters);
  for (const std::string& line : ActivityReportLines(facts, *options)) PrintLine(line);
  return 1;
}

}  // namespace qlt
