// The text console of the virtual PC for text-mode programs: output to standard output, and key
// strikes from the terminal (taken without Enter, not echoed), from a pipe, or from the script.
//
// Where keys come from: with an input script the machine's keyboard, which the script fills, is
// the only keyboard. Without one, the machine's keyboard and standard input: on a terminal every
// byte typed is a key strike; on a pipe or file every byte, and its end, is one (so a run with
// nothing to read ends at once instead of waiting for a keyboard that is not there).
#pragma once

#include <functional>
#include <string_view>

namespace con {

// Writes text at once (flushed), to standard output or to the installed sink. Standard output
// that takes no more (closed, a full disk) is said once on standard error and ends the program
// with status 1 (ProgramExit); nothing more is written to it.
void Print(std::string_view text);
void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the text goes instead of standard output (tests); an empty sink restores standard
// output. Answers the previous sink.
using OutputSink = std::function<void(std::string_view)>;
OutputSink SetOutputSink(OutputSink sink);

// One poll of the machine's input (script lines due, interrupts served): answers whether a key
// was struck, and takes it.
bool PollKey();
// PollKey for a waiting loop: when no key was struck it yields the host core.
bool KeyStruck();

// For the life of a text-mode program run: a terminal on standard input is switched to taking
// keys one by one without echo, and restored when the session ends, when the program exits, and
// on SIGINT, SIGTERM or SIGHUP (which end the program with status 128 + signal, 130 for Ctrl-C;
// a signal the program was started ignoring stays ignored).
// Does nothing to the terminal when the machine runs an input script.
class KeyboardSession {
 public:
  KeyboardSession();
  ~KeyboardSession();
  KeyboardSession(const KeyboardSession&) = delete;
  KeyboardSession& operator=(const KeyboardSession&) = delete;

  bool raw_terminal() const { return raw_terminal_; }

 private:
  bool raw_terminal_ = false;
  bool handlers_installed_ = false;
};

}  // namespace con
