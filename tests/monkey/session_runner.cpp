// Spawning QLT for each session and judging how it ended.
#include "session_runner.h"

#include "input_gaps.h"
#include "midi_output_check.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

// Starts the program once for each session, several at a time, and turns every ending into a list
// of faults. RunSessions drives it all from one loop: Prepare empties and fills the session's
// folder, Spawn forks a child that works in it, and polling reaps the children and kills those
// past their deadline. Judge then reads what the run left in that folder, so nothing else may
// write there meanwhile. A Running entry carries the Verdict all the way and leaves the list only
// when its child has been reaped.
extern char** environ;

namespace monkey {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The longest the program may take no input: the countdown before a run, 10 s at most, is the
// longest stretch that waits on purpose.
constexpr int kLongestInputGap_s = 15;

struct Running {
  pid_t pid = -1;
  Clock::time_point deadline;
  // Set once the deadline has passed. The entry stays listed until waitpid returns the child.
  bool killed = false;
  Verdict verdict;
};

// A file that cannot be opened reads as empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Prepare(const RunnerSettings& settings, const Verdict& verdict) {
  const fs::path work = fs::path(verdict.folder) / "work";
  // An old trace or stderr under the same label would otherwise be judged as this run's. As the
  // whole folder goes, the label must not be empty or belong to a session still running.
  fs::remove_all(verdict.folder);
  fs::create_directories(work);
  std::error_code error;
  if (verdict.session.help_pages && !settings.help_dir.empty()) {
    for (const auto& entry : fs::directory_iterator(settings.help_dir, error)) {
      if (entry.path().extension() == ".hlp")
        fs::copy_file(entry.path(), work / entry.path().filename(), error);
    }
  }
  LayFiles(verdict.session.files, work.string());
  // The script lies beside the working folder, since CheckFolder would report it as left behind
  // inside. The unnamed stream closes at the end of this statement, before Spawn starts the
  // reader.
  std::ofstream(fs::path(verdict.folder) / "session.script") << SessionText(verdict.session);
}

// The machine of the test: headless, on the virtual clock, silent, with no host MIDI; the
// session's own settings on top. The caller's QLT_ settings are left out; the sanitizers are told
// to stop at the first report with an exit status no program of ours uses.
std::vector<std::string> Environment(const Verdict& verdict) {
  std::vector<std::string> env;
  std::string asan = "halt_on_error=1:exitcode=86";
  std::string ubsan = "print_stacktrace=1:halt_on_error=1:exitcode=87";
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.rfind("QLT_", 0) == 0) continue;
    if (entry.rfind("ASAN_OPTIONS=", 0) == 0) {
      // The caller's options go first because a later value wins: "exitcode=1" becomes
      // "exitcode=1:halt_on_error=1:exitcode=86", and 86 holds.
      asan = entry.substr(13) + ":" + asan;
    } else if (entry.rfind("UBSAN_OPTIONS=", 0) == 0) {
      ubsan = entry.substr(14) + ":" + ubsan;
    } else {
      env.push_back(entry);
    }
  }
  env.push_back("ASAN_OPTIONS=" + asan);
  env.push_back("UBSAN_OPTIONS=" + ubsan);
  env.push_back("QLT_DISPLAY=headless");
  env.push_back("QLT_CLOCK=virtual");
  env.push_back("QLT_AUDIO=none");
  env.push_back("QLT_MIDI_SYSTEM=none");
  env.push_back("QLT_SCRIPT=" + (fs::path(verdict.folder) / "session.script").string());
  env.push_back("QLT_TRACE=" + (fs::path(verdict.folder) / "trace").string());
  for (const auto& [name, value] : verdict.session.env) env.push_back(name + "=" + value);
  return env;
}

pid_t Spawn(const RunnerSettings& settings, const Verdict& verdict) {
  const fs::path folder = verdict.folder;
  std::vector<std::string> args = {settings.qlt};
  args.insert(args.end(), verdict.session.args.begin(), verdict.session.args.end());
  const std::vector<std::string> env = Environment(verdict);
  // These pointers reach into args and env, which must not change from here on. Everything is
  // built before the fork, so that the child has only plain system calls left to make.
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const std::string work = (folder / "work").string();
  const std::string out = (folder / "stdout").string();
  const std::string err = (folder / "stderr").string();

  const pid_t pid = fork();
  // The parent leaves here, also with -1 when the fork failed, which RunSessions checks.
  if (pid != 0) return pid;
  // The child: a process group of its own, so a hang's kill reaches whatever it started.
  setpgid(0, 0);
  const int in_fd = open("/dev/null", O_RDONLY);
  const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The files are opened before chdir, while their paths still count from the parent's folder.
  // _exit keeps the child from flushing its copy of the parent's output buffers. Judge reports
  // both 125 and 126 as a failed start.
  if (in_fd < 0 || out_fd < 0 || err_fd < 0 || chdir(work.c_str()) != 0) _exit(125);
  dup2(in_fd, 0);
  dup2(out_fd, 1);
  dup2(err_fd, 2);
  // Comes after chdir and does not search PATH, so settings.qlt should be a full path.
  execve(argv[0], argv.data(), envp.data());
  _exit(126);
}

bool SanitizerReport(const std::string& text) {
  return text.find("Sanitizer") != std::string::npos ||
         text.find("runtime error:") != std::string::npos;
}

void Judge(const RunnerSettings& settings, Running& run, int status) {
  Verdict& v = run.verdict;
  v.stderr_text = ReadText(fs::path(v.folder) / "stderr");
  // Tested first, because the status of a killed child shows SIGKILL and would read as a crash.
  // exit_status stays -1 here and after a signal.
  if (run.killed) {
    v.faults.push_back("no exit within " + std::to_string(settings.timeout_s) + " s (a hang)");
  } else if (WIFSIGNALED(status)) {
    v.faults.push_back("killed by signal " + std::to_string(WTERMSIG(status)) + " (" +
                       strsignal(WTERMSIG(status)) + ")");
  } else if (WIFEXITED(status)) {
    v.exit_status = WEXITSTATUS(status);
    if (v.exit_status == 125 || v.exit_status == 126) {
      v.faults.push_back("could not start " + settings.qlt);
    } else if (v.exit_status > 3) {
      v.faults.push_back("exit status " + std::to_string(v.exit_status));
    }
  }
  if (SanitizerReport(v.stderr_text)) v.faults.push_back("a sanitizer report");
  const std::string trace = (fs::path(v.folder) / "trace").string();
  for (const std::string& gap : CheckInputGaps(trace, kLongestInputGap_s)) v.faults.push_back(gap);
  // With MIDI Thru the interface echoes what came in, whole or not; else every byte is the
  // program's own.
  const auto& args = v.session.args;
  const bool thru = std::find_if(args.begin(), args.end(), [](const std::string& a) {
                      return !a.empty() && (a[0] == 'T' || a[0] == 't');
                    }) != args.end();
  if (!thru) {
    for (const std::string& problem : CheckMidiOutput(trace)) {
      v.faults.push_back(problem);
    }
  }
  const std::string work = (fs::path(v.folder) / "work").string();
  for (const std::string& problem : CheckFolder(v.session.files, work)) v.faults.push_back(problem);
  v.files_written = WrittenFiles(v.session.files, work);
}

}  // namespace

void RunSessions(const RunnerSettings& settings, const std::function<bool(Session&)>& next,
                 const std::function<void(Verdict&)>& done) {
  std::vector<Running> running;
  bool more = true;
  while (more || !running.empty()) {
    // settings.jobs must be at least 1: with 0 nothing would start and the outer loop would not
    // end.
    while (more && static_cast<int>(running.size()) < settings.jobs) {
      Running run;
      more = next(run.verdict.session);
      if (!more) break;
      run.verdict.folder = (fs::path(settings.work_root) / run.verdict.session.label).string();
      Prepare(settings, run.verdict);
      run.pid = Spawn(settings, run.verdict);
      if (run.pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
      // The child does the same. Whichever runs first makes the group, so it exists before any
      // kill below needs it; if the child was first, a failure here does no harm.
      setpgid(run.pid, run.pid);
      run.deadline = Clock::now() + std::chrono::seconds(settings.timeout_s);
      running.push_back(std::move(run));
    }
    int status = 0;
    // Reaps any child of this process, so the caller should have none of its own to wait for:
    // their status would be dropped.
    const pid_t ended = waitpid(-1, &status, WNOHANG);
    if (ended > 0) {
      for (size_t i = 0; i < running.size(); ++i) {
        if (running[i].pid != ended) continue;
        kill(-ended, SIGKILL);  // anything it left running in its group
        Judge(settings, running[i], status);
        // The entry is erased right after, so the callback may move things out of the verdict.
        done(running[i].verdict);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
      // Looks for another ended child and refills the free place without sleeping first.
      continue;
    }
    const Clock::time_point now = Clock::now();
    for (Running& run : running) {
      // Only kills and marks; a later waitpid brings the entry to Judge. The mark also stops a
      // second kill on the next turn.
      if (!run.killed && now >= run.deadline) {
        kill(-run.pid, SIGKILL);
        kill(run.pid, SIGKILL);
        run.killed = true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace monkey
