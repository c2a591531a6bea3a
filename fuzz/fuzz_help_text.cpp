// Fuzz target: the help-file reader. The input is written as a help file in a private folder and
// read back; the table must stay within its stated limits and hold only whole display lines.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "toolkit/help_text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/qlt-fuzz-help-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen("qlt1.hlp", "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  qlt::HelpText help;
  if (!help.Read("qlt1.hlp")) std::abort();
  if (help.count() < 1 || help.count() > qlt::HelpText::kMaxLines) __builtin_trap();
  for (int i = 0; i < help.count(); ++i) {
    const char* line = help.table()[i];
    if (line == nullptr || std::strlen(line) != qlt::HelpText::kShownLength) __builtin_trap();
  }
  if (help.table()[help.count()] != nullptr) __builtin_trap();
  return 0;
}
