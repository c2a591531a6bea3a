// The two documents: the options listing of the current exercise shown on screen (CURRENT
// OPTIONS) and the activity report of the run just finished, printed on LPT1 (REPORT).
#pragma once

#include <cstdint>
#include <string>

namespace qlt {

// The listing in the text colours at the pointer; answers 1.
int16_t ListCurrentOptions();

// Asks, checks the printer and prints the report (or says what is wrong); answers 1.
int16_t PrintActivityReport();

// The printer's fault bits (time-out 0x01, I/O error 0x08, out of paper 0x20) when any is set,
// else 0.
int16_t PrinterStatus();
// The line's characters, then CR and LF, to LPT1.
void PrintLine(const std::string& line);

}  // namespace qlt
