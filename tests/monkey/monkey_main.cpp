// qlt_monkey: random sessions of clicks, keys and MIDI against QLT on the test machine.
//
//   qlt_monkey --qlt PATH [options] --seeds FIRST COUNT   runs the sessions of those seeds
//   qlt_monkey --qlt PATH [options] --replay FILE|FOLDER... replays saved sessions (*.script)
//   qlt_monkey --qlt PATH --snaps DIR                      each state's way in on each layout,
//                                                          with a snapshot at its end
//   qlt_monkey --print SEED                                prints a seed's session
// Options: --jobs N (1), --timeout S (60 s of wall-clock time a session), --state NAME (start
// every session from that state), --work DIR (where sessions run; a failed one's folder stays),
// --keep (every session's folder stays, not only a failed one's), --corpus DIR and --help-pages
// DIR (the fuzz corpora and the help pages of the source tree).
// Every failure prints its seed, what went wrong and the session, which replays as it is.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modal_states.h"
#include "session.h"
#include "session_runner.h"

namespace {

namespace fs = std::filesystem;
using namespace monkey;

struct Command {
  RunnerSettings runner;
  std::string corpus = MONKEY_SOURCE_DIR "/fuzz/corpus";
  std::string state;
  uint64_t first = 1;
  uint64_t count = 0;
  std::vector<std::string> replays;
  std::string snaps;
  bool print = false;
  bool keep = false;
};

[[noreturn]] void Usage(const std::string& why) {
  std::fprintf(stderr, "qlt_monkey: %s\n(see the top of tests/monkey/monkey_main.cpp)\n",
               why.c_str());
  std::exit(2);
}

Command Parse(int argc, char** argv) {
  Command c;
  c.runner.help_dir = MONKEY_SOURCE_DIR "/help";
  c.runner.work_root =
      (fs::temp_directory_path() / ("qlt-monkey-" + std::to_string(getpid()))).string();
  std::vector<std::string> a(argv + 1, argv + argc);
  auto value = [&](size_t& i) -> const std::string& {
    if (i + 1 >= a.size()) Usage(a[i] + " needs a value");
    return a[++i];
  };
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--qlt")
      c.runner.qlt = fs::absolute(value(i)).string();
    else if (a[i] == "--jobs")
      c.runner.jobs = std::max(1, std::atoi(value(i).c_str()));
    else if (a[i] == "--timeout")
      c.runner.timeout_s = std::max(1, std::atoi(value(i).c_str()));
    else if (a[i] == "--work")
      c.runner.work_root = fs::absolute(value(i)).string();
    else if (a[i] == "--corpus")
      c.corpus = value(i);
    else if (a[i] == "--help-pages")
      c.runner.help_dir = value(i);
    else if (a[i] == "--state")
      c.state = value(i);
    else if (a[i] == "--keep")
      c.keep = true;
    else if (a[i] == "--snaps")
      c.snaps = fs::absolute(value(i)).string();
    else if (a[i] == "--print") {
      c.print = true;
      c.first = std::strtoull(value(i).c_str(), nullptr, 10);
    } else if (a[i] == "--seeds") {
      c.first = std::strtoull(value(i).c_str(), nullptr, 10);
      c.count = std::strtoull(value(i).c_str(), nullptr, 10);
    } else if (a[i] == "--replay") {
      while (i + 1 < a.size() && a[i + 1].rfind("--", 0) != 0) c.replays.push_back(a[++i]);
    } else {
      Usage("unknown argument " + a[i]);
    }
  }
  if (!c.print && c.runner.qlt.empty()) Usage("--qlt PATH is needed");
  return c;
}

std::vector<Session> Replays(const std::vector<std::string>& paths) {
  std::vector<fs::path> files;
  for (const std::string& p : paths) {
    if (fs::is_directory(p)) {
      for (const auto& entry : fs::directory_iterator(p)) {
        if (entry.path().extension() == ".script") files.push_back(entry.path());
      }
    } else {
      files.push_back(p);
    }
  }
  std::sort(files.begin(), files.end());
  std::vector<Session> sessions;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
      sessions.push_back(ParseSession(text));
    } catch (const std::exception& e) {
      Usage(file.string() + ": " + e.what());
    }
    sessions.back().label = file.stem().string();
  }
  return sessions;
}

// Each state's way in, once on each layout (a seed that picks the layout), ending in a snapshot.
std::vector<Session> SnapSessions(const Command& c) {
  std::vector<Session> sessions;
  fs::create_directories(c.snaps);
  for (const ModalState& state : ModalStates()) {
    for (const char* video : {"vga", "hercules", "cga"}) {
      Session s = MakeSession(1, c.corpus, state.name);
      for (uint64_t seed = 1;; ++seed) {
        s = MakeSession(seed, c.corpus, state.name);
        if (s.env.front().second == video && s.args.size() <= 1 && s.env.size() == 1) break;
      }
      const auto random = std::find(s.script.begin(), s.script.end(), "# random input");
      s.script.erase(random, s.script.end());
      if (state.start != Start::UserList) s.files.clear();
      std::string name = std::string(state.name) + "-" + video;
      std::replace(name.begin(), name.end(), ' ', '-');
      s.script.push_back("snap " + (fs::path(c.snaps) / (name + ".png")).string());
      s.label = name;
      sessions.push_back(s);
    }
  }
  return sessions;
}

void Report(const Verdict& v) {
  std::ostringstream out;
  out << "FAIL " << v.session.label;
  if (!v.session.state.empty()) out << " (from the " << v.session.state << ")";
  out << ":";
  for (const std::string& fault : v.faults) out << "\n  " << fault;
  out << "\n--- session (replay: qlt_monkey --qlt QLT --replay " << v.folder << "/session.script)\n"
      << SessionText(v.session) << "--- stderr\n";
  // The sanitizer's report, or the last lines the program wrote.
  const std::string& err = v.stderr_text;
  out << (err.size() > 6000 ? "...\n" + err.substr(err.size() - 6000) : err) << "---\n";
  std::cout << out.str() << std::flush;
}

}  // namespace

int main(int argc, char** argv) {
  const Command c = Parse(argc, argv);
  if (c.print) {
    std::cout << SessionText(MakeSession(c.first, c.corpus, c.state));
    return 0;
  }
  std::vector<Session> listed;
  if (!c.snaps.empty())
    listed = SnapSessions(c);
  else if (!c.replays.empty())
    listed = Replays(c.replays);
  size_t listed_next = 0;
  uint64_t seed = c.first;
  const uint64_t end = c.first + c.count;
  auto next = [&](Session& s) {
    if (c.snaps.empty() && c.replays.empty()) {
      if (seed >= end) return false;
      s = MakeSession(seed++, c.corpus, c.state);
      return true;
    }
    if (listed_next >= listed.size()) return false;
    s = listed[listed_next++];
    return true;
  };

  int passed = 0, failed = 0, writing = 0;
  std::map<int, int> statuses;
  RunSessions(c.runner, next, [&](Verdict& v) {
    ++statuses[v.exit_status];
    if (v.files_written > 0) ++writing;
    if (v.faults.empty()) {
      ++passed;
      if (c.snaps.empty() && !c.keep) fs::remove_all(v.folder);
    } else {
      ++failed;
      Report(v);
    }
  });
  std::cout << "exit statuses:";
  for (const auto& [status, n] : statuses) std::cout << ' ' << status << ": " << n;
  std::cout << "\nsessions that wrote users' files: " << writing << "\n"
            << passed << " passed, " << failed << " failed\n";
  std::error_code error;
  if (failed == 0 && c.snaps.empty() && !c.keep) fs::remove(c.runner.work_root, error);
  return failed == 0 ? 0 : 1;
}
