// The test machine's input script (QLT_SCRIPT): one command a line, delivered one line per input
// poll of the program; "wait" holds the following lines back for machine time.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pc {

class Machine;

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptCommand {
  enum class Kind {
    Click,
    RightClick,
    Press,
    Release,
    Move,
    Key,
    Type,
    Midi,
    Heard,
    Wait,
    Snap,
    Close
  };
  Kind kind = Kind::Wait;
  int line = 0;        // line number in the file, from 1
  std::string source;  // the line as written
  int x = 0, y = 0;    // Click, RightClick, Press, Move
  bool right = false;  // Press
  int shift = 0;       // Heard
  bool sorted =
      false;   // Heard: each note once, lowest first (as a chord or interval drill lists them)
  int ms = 0;  // Wait
  std::string text;                // Type (raw text), Snap (path)
  std::vector<uint8_t> keys_char;  // Key, Type: BIOS keys (character, scan) pairs
  std::vector<uint8_t> keys_scan;
  std::vector<uint8_t> bytes;  // Midi
};

class Script {
 public:
  // Parses the whole script; a malformed line throws ScriptError naming its number and text.
  static Script Parse(const std::string& text);
  static Script Load(const std::string& path);

  // Called at every input poll: finishes a click whose release is due, then delivers the next
  // line unless a wait or a held click holds it back. Throws ProgramExit{3} when the script is
  // exhausted and the program polls again.
  void Step(Machine& machine);

  bool finished() const { return next_ >= commands_.size() && !release_pending_; }
  // Microseconds of machine time until Step has something to do (0: at once); an idle wait on
  // the real clock ends then.
  int64_t us_until_due(int64_t now_us) const;
  const std::vector<ScriptCommand>& commands() const { return commands_; }

 private:
  void Execute(Machine& machine, const ScriptCommand& command);

  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  int64_t hold_until_us_ = 0;
  bool release_pending_ = false;
  int release_button_ = 0;
  int64_t release_at_us_ = 0;
};

}  // namespace pc
