// Whole runs of QLT on the test machine: start-up messages and exit codes, display selection,
// and the end of an input script.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/global_settings.h"
#include "platform/graphics.h"
#include "platform/memory.h"
#include "tests/support/qlt_run.h"

namespace qlt {
namespace {

using testing::RunQltScripted;

// Matches by substring, so a trace line may carry other text before or after the wanted words; the
// first line that holds them ends the search.
bool TraceHas(const std::vector<std::string>& trace, const std::string& text) {
  for (const std::string& line : trace) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

// One run with its option words and machine, and the exit status and output it must give.
struct ExitCase {
  const char* name;
  std::vector<std::string> words;
  pc::VideoCard video;
  bool mouse;
  int status;
  std::string output;  // what standard output must begin with
};

TEST(QltRun, StartUpFailuresAndExitCodes) {
  const ExitCase cases[] = {
      {"revision", {"R"}, pc::VideoCard::Vga, true, 0, "\nCurrent revision: 1.00.24 (8/26/91)\n"},
      {"usage", {"K"}, pc::VideoCard::Vga, true, 1, "Unrecognized command line option.\n"},
      {"no graphics", {"R"}, pc::VideoCard::None, true, 1, "No graphics driver detected.\n"},
      {"unsupported",
       {},
       pc::VideoCard::Ega64k,
       true,
       1,
       "Sorry... UNSUPPORTED VIDEO MODE\n driver: 4  mode: 1\n"},
      {"no mouse", {}, pc::VideoCard::Vga, false, 1, "No mouse found...\n"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The script is empty, so each of these runs has to end through its own start-up path. A
    // status of 3 would mean that the script had run out instead.
    const auto result = RunQltScripted(c.words, "", [&](pc::MachineConfig& config) {
      config.video = c.video;
      config.mouse = c.mouse;
    });
    EXPECT_EQ(result.status, c.status);
    // Compares only the beginning, so text after the message is allowed. An output shorter than
    // expected still fails, since substr then answers just what there is.
    EXPECT_EQ(result.output.substr(0, c.output.size()), c.output);
  }
}

// The card and the message are those of the "unsupported" case above, which ends with status 1.
// With the word V the run goes on after the message, so the whole output is compared here, not
// just its beginning.
TEST(QltRun, UnsupportedDisplayWithForcingStartsInTheForcedKind) {
  // Values that no display has: if the callback below never ran, the expectations would fail.
  int16_t kind = -1;
  int maxX = 0;
  const auto result = RunQltScripted(
      {"V"}, "wait 10\n", [](pc::MachineConfig& config) { config.video = pc::VideoCard::Ega64k; },
      [&](pc::Machine& machine) {
        kind = globalSettings.displayKind;
        // Takes the full width, 640, not the last column, 639.
        maxX = machine.screen().width();
      });
  EXPECT_EQ(result.output, "Sorry... UNSUPPORTED VIDEO MODE\n driver: 4  mode: 1\n");
  EXPECT_EQ(result.status, 3);  // ran until the script ended
  EXPECT_EQ(kind, kSixteenColour);
  EXPECT_EQ(maxX, 640);
}

TEST(QltRun, DetectedCardsMapToDisplayKinds) {
  struct KindCase {
    pc::VideoCard video;
    std::vector<std::string> words;
    int16_t kind;
    int width, height;
  };
  // The rows without words show what each card gives by itself. The later rows force a kind
  // against the card, in both directions: a VGA goes down to two colours at 640 x 200 with C, and
  // a CGA goes up to sixteen at 640 x 350 with E.
  const KindCase cases[] = {
      {pc::VideoCard::Vga, {}, kSixteenColour, 640, 350},
      {pc::VideoCard::Ega, {}, kSixteenColour, 640, 350},
      {pc::VideoCard::EgaMono, {}, kEgaMono, 640, 350},
      {pc::VideoCard::Cga, {}, kTwoColour, 640, 200},
      {pc::VideoCard::Mcga, {}, kTwoColour, 640, 200},
      {pc::VideoCard::Att, {}, kTwoColour, 640, 200},
      {pc::VideoCard::Hercules, {}, kHerculesMono, 720, 348},
      {pc::VideoCard::Vga, {"C"}, kTwoColour, 640, 200},
      {pc::VideoCard::Cga, {"E"}, kSixteenColour, 640, 350},
      {pc::VideoCard::Vga, {"EM"}, kEgaMono, 640, 350},
      {pc::VideoCard::Vga, {"M"}, kHerculesMono, 720, 348},
  };
  for (const KindCase& c : cases) {
    int16_t kind = -1;
    int width = 0, height = 0;
    uint8_t videoMode = 0;
    const auto result = RunQltScripted(
        c.words, "wait 1\n", [&](pc::MachineConfig& config) { config.video = c.video; },
        [&](pc::Machine& machine) {
          kind = globalSettings.displayKind;
          width = machine.screen().width();
          height = machine.screen().height();
          // Read inside the callback, where the machine is at hand; after the call only the copied
          // values are left.
          videoMode = machine.memory().Peek(pc::bios::kDataSegment, pc::bios::kVideoModeOffset);
        });
    SCOPED_TRACE(static_cast<int>(c.video));
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    // The mode byte is read in every row but has an expected value only for the Hercules kind,
    // whether the card was detected or forced with M.
    if (c.kind == kHerculesMono) {
      EXPECT_EQ(videoMode, 6);
    }
  }
}

// The two ways a script can end a run have statuses of their own: 3 when it has run out, 2 when a
// line cannot be read. In the second script a click has a word where its coordinates belong, after
// a good click, a blank line and a # line.
TEST(QltRun, ScriptEndAndMalformedScript) {
  const auto ended = RunQltScripted({}, "click 300 200\nwait 100\n");
  EXPECT_EQ(ended.status, 3);

  const auto malformed = RunQltScripted({}, "click 300 200\n\n# fine\nclick here\n");
  EXPECT_EQ(malformed.status, 2);
}

// Both coordinates are odd and they differ, so swapping them or rounding either to an even pixel
// would change the traced text.
TEST(QltRun, ClickReachesTheProgramAtItsScreenPixel) {
  const auto result = RunQltScripted({}, "click 321 123\nwait 50\n");
  EXPECT_TRUE(TraceHas(result.trace, "input click 321 123"));
}

TEST(QltRun, AKeyPressAtTheMainScreenDoesNotBlockLaterClicks) {
  // The click comes 100 after the key. If the key left the program waiting for something, the
  // click would be missing from the trace.
  const auto result = RunQltScripted({}, "key a\nwait 100\nclick 200 150\nwait 50\n");
  EXPECT_TRUE(TraceHas(result.trace, "input click 200 150"));
}

TEST(QltRun, MidiThruEchoesTheKeyboardToTheInterface) {
  // The MPU-401 probe at start takes two seconds of machine time; the notes come after it.
  const std::string script = "wait 3000\nmidi 90 3c 40\nwait 500\nmidi 80 3c 00\nwait 500\n";
  // Joins what follows " mpu " (five characters) on each trace line, in trace order. Every piece
  // gets a space after it, so the expected strings end in one too.
  auto echoed = [](const std::vector<std::string>& trace) {
    std::string bytes;
    for (const std::string& line : trace) {
      const size_t at = line.find(" mpu ");
      if (at != std::string::npos) bytes += line.substr(at + 5) + " ";
    }
    return bytes;
  };
  // With T and U all six bytes pass unchanged: the note-on at velocity 40 hex, then the note-off,
  // 80.
  EXPECT_EQ(echoed(RunQltScripted({"T", "U"}, script).trace), "90 3c 40 80 3c 00 ");
  // Without Thru the keyboard's bytes are not echoed: the main loop sounds the note itself, on
  // the option set's channel at its volume (50), for as long as it shows it.
  EXPECT_EQ(echoed(RunQltScripted({"U"}, script).trace), "90 3c 32 90 3c 00 ");
}

TEST(QltRun, SameScriptGivesTheSameScreen) {
  std::vector<uint8_t> first, second;
  RunQltScripted({}, "wait 20\n", {}, [&](pc::Machine& m) { first = m.screen().pixels(); });
  RunQltScripted({}, "wait 20\n", {}, [&](pc::Machine& m) { second = m.screen().pixels(); });
  // Two callbacks that never ran would leave two empty vectors, which compare equal; this rules
  // that out.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

// Test binaries of several build folders run at once on one machine: a script another process
// writes under the same test name must not replace this one's before it is read.
TEST(QltRun, ScriptsOfTestsRunningAtOnceLieApart) {
  const std::string mine = testing::WriteTempFile("input.script", "wait 1\n");
  // Carries the path the child wrote to back to the parent, since the child's memory is its own
  // after the fork.
  int pipe_fds[2] = {-1, -1};
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string theirs = testing::WriteTempFile("input.script", "wait 2\n");
    const ssize_t written = write(pipe_fds[1], theirs.data(), theirs.size());
    // _exit leaves without the exit handlers and without flushing output buffers copied from the
    // parent, so the child neither finishes the test run nor prints anything twice.
    _exit(written == static_cast<ssize_t>(theirs.size()) ? 0 : 1);
  }
  // The parent's copy of the write end must go before the loop reads; while it is open, read never
  // reports the end and the loop would hang.
  close(pipe_fds[1]);
  std::string theirs;
  char buffer[256];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) theirs.append(buffer, n);
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  EXPECT_NE(theirs, mine);
  // The child's folder, two levels above its script, is removed only if it is another file's. Were
  // the paths equal, this would delete our own script before the check below reads it.
  if (!theirs.empty() && theirs != mine) {
    std::filesystem::remove_all(std::filesystem::path(theirs).parent_path().parent_path());
  }
  std::ostringstream text;
  text << std::ifstream(mine).rdbuf();
  EXPECT_EQ(text.str(), "wait 1\n");
}

}  // namespace
}  // namespace qlt
