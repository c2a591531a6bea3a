// The text console: flushed output through a swappable sink, and key strikes from the machine's
// keyboard or the host's standard input, with the terminal's mode kept and restored.
#include "platform/console.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

namespace con {
namespace {

OutputSink g_sink;
bool g_output_failed = false;  // said once; the rest of the text has nowhere to go

// The terminal's mode before the session; restored from a signal handler too, so plain data.
struct termios g_saved_mode {};
volatile std::sig_atomic_t g_terminal_raw = 0;
bool g_atexit_registered = false;

constexpr int kUnwatchedInputWait_ms = 25;
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous_actions[3]{};

void RestoreTerminal() {
  if (g_terminal_raw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
    g_terminal_raw = 0;
  }
}

// Only async-signal-safe calls: tcsetattr and _exit.
extern "C" void OnTerminatingSignal(int signal_number) {
  if (g_terminal_raw) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
  _exit(128 + signal_number);
}

// A key strike on standard input: a byte, or the end of the input.
bool HostKeyStruck() {
  pollfd in{STDIN_FILENO, POLLIN, 0};
  if (poll(&in, 1, 0) <= 0) return false;
  if (in.revents & POLLNVAL) return true;  // no standard input at all: nobody will type
  unsigned char byte = 0;
  const ssize_t got = read(STDIN_FILENO, &byte, 1);
  if (got < 0) return errno != EAGAIN && errno != EINTR;
  return true;
}

// Standard output that takes no more (closed, a full disk): the run cannot show what it monitors.
[[noreturn]] void OutputFailed(int error) {
  g_output_failed = true;
  const char* program =
      pc::Machine::HasCurrent() ? pc::Machine::Current().config().program_name.c_str() : "QLT";
  std::fprintf(stderr, "%s: cannot write to standard output (%s)\n", program, std::strerror(error));
  throw pc::ProgramExit{1};
}

}  // namespace

void Print(std::string_view text) {
  if (g_sink) {
    g_sink(text);
    return;
  }
  if (g_output_failed || text.empty()) return;
  errno = 0;
  const bool whole = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) != 0 || !whole) OutputFailed(errno != 0 ? errno : EIO);
}

void Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length > 0) {
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(length));
    Print(text);
  }
  va_end(args);
}

OutputSink SetOutputSink(OutputSink sink) {
  OutputSink previous = std::move(g_sink);
  g_sink = std::move(sink);
  return previous;
}

bool PollKey() {
  pc::Machine& machine = pc::Machine::Current();
  machine.InputPoll();
  pc::KeyStroke key;
  if (machine.keyboard().Take(key)) return true;
  if (machine.script() == nullptr && HostKeyStruck()) return true;
  return false;
}

bool KeyStruck() {
  if (PollKey()) return true;
  // Standard input and serial devices do not wake the machine: look again after a while.
  pc::Machine::Current().InputIdle(kUnwatchedInputWait_ms);
  return false;
}

KeyboardSession::KeyboardSession() {
  if (pc::Machine::Current().script() != nullptr) return;
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &g_previous_actions[i]);
    // A signal ignored from the start (a background job, nohup) stays ignored.
    if (g_previous_actions[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnTerminatingSignal;
    sigemptyset(&action.sa_mask);
    sigaction(kSignals[i], &action, nullptr);
  }
  handlers_installed_ = true;
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &g_saved_mode) != 0) return;
  struct termios keys = g_saved_mode;
  // Bytes one by one, no echo; signals (Ctrl-C) and output processing stay as they were.
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL));
  keys.c_cc[VMIN] = 0;
  keys.c_cc[VTIME] = 0;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0) return;
  g_terminal_raw = 1;
  raw_terminal_ = true;
  if (!g_atexit_registered) {
    g_atexit_registered = true;
    std::atexit(RestoreTerminal);
  }
}

KeyboardSession::~KeyboardSession() {
  if (raw_terminal_) {
    // The rest of a key's escape sequence must not spill into the shell.
    tcflush(STDIN_FILENO, TCIFLUSH);
    RestoreTerminal();
  }
  if (handlers_installed_) {
    for (size_t i = 0; i < std::size(kSignals); ++i) {
      sigaction(kSignals[i], &g_previous_actions[i], nullptr);
    }
  }
}

}  // namespace con
