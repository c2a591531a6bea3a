// SIGINT, SIGTERM and SIGHUP as a request to stop: recorded by an async-signal-safe handler and
// passed to the program through a pipe and a thread that wakes its display.
#include "platform/stop_signals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/display.h"

namespace pc {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free data");
int g_pipe[2] = {-1, -1};  // the handler writes the signal's number; 0 ends the thread

std::mutex g_wake_mutex;
Display* g_wake_target = nullptr;

bool g_installed = false;
struct sigaction g_previous[std::size(kSignals)]{};
bool g_taken[std::size(kSignals)] = {};
std::thread g_watcher;

// Only async-signal-safe work: an atomic exchange, write, and for a second signal the default
// action (signal, raise).
extern "C" void OnStopSignal(int signal_number) {
  const int saved_errno = errno;
  int none = 0;
  if (!g_signal.compare_exchange_strong(none, signal_number)) {
    // Asked again while stopping: whoever asks twice wants the program gone now.
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
  }
  const unsigned char byte = static_cast<unsigned char>(signal_number);
  [[maybe_unused]] const ssize_t written = write(g_pipe[1], &byte, 1);
  errno = saved_errno;
}

void WatchPipe() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t got = read(g_pipe[0], &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || byte == 0) return;
    const std::lock_guard lock(g_wake_mutex);
    if (g_wake_target != nullptr) g_wake_target->Wake();
  }
}

}  // namespace

StopSignals::StopSignals() {
  if (g_installed) throw std::logic_error("stop signals are already taken");
  if (pipe2(g_pipe, O_CLOEXEC) != 0) throw std::runtime_error("cannot make the stop signal pipe");
  // A full pipe must not block the handler: one byte waiting is enough to wake the thread.
  fcntl(g_pipe[1], F_SETFL, fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
  g_signal.store(0);
  g_installed = true;
  g_watcher = std::thread(WatchPipe);
  // SDL would otherwise turn SIGINT and SIGTERM into a quit event that only a window reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &g_previous[i]);
    g_taken[i] = g_previous[i].sa_handler != SIG_IGN;
    if (!g_taken[i]) continue;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the program's own system calls go on as if nothing came
    sigaction(kSignals[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    if (g_taken[i]) sigaction(kSignals[i], &g_previous[i], nullptr);
    g_taken[i] = false;
  }
  const unsigned char end = 0;
  while (write(g_pipe[1], &end, 1) < 0 && errno == EINTR) {}
  g_watcher.join();
  close(g_pipe[0]);
  close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
  g_signal.store(0);
  g_installed = false;
}

int StopSignal() { return g_signal.load(std::memory_order_relaxed); }

void SetStopWakeTarget(Display* display) {
  const std::lock_guard lock(g_wake_mutex);
  g_wake_target = display;
}

}  // namespace pc
