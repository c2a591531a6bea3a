// Parsing and running the test machine's input script.
#include "platform/script.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/program_exit.h"

namespace pc {
namespace {

constexpr int64_t kClickHold_us = 60000;
constexpr int kLongestWait_ms = 86400000;  // one day of machine time
// A script is a page of test lines; anything larger is not one (an endless stream, a disk image).
constexpr size_t kLargestScript_bytes = 4 * 1024 * 1024;

// What one key press puts in the keyboard queue. A character of 0 marks a key known by its scan
// code alone, such as an arrow.
struct NamedKey {
  uint8_t character;
  uint8_t scan;
};

const std::map<std::string, NamedKey>& NamedKeys() {
  static const std::map<std::string, NamedKey> keys = [] {
    std::map<std::string, NamedKey> k = {{"Enter", {13, 28}},
                                         {"Esc", {27, 1}},
                                         {"Backspace", {8, 14}},
                                         {"Tab", {9, 15}},
                                         {"Space", {32, 57}},
                                         {"Left", {0, scan::kLeft}},
                                         {"Right", {0, scan::kRight}},
                                         {"Up", {0, scan::kUp}},
                                         {"Down", {0, scan::kDown}},
                                         {"Home", {0, scan::kHome}},
                                         {"End", {0, scan::kEnd}},
                                         {"Delete", {0, scan::kDelete}},
                                         {"PageUp", {0, scan::kPageUp}},
                                         {"PageDown", {0, scan::kPageDown}},
                                         {"Insert", {0, scan::kInsert}}};
    for (int f = 1; f <= 10; ++f) {
      // Relies on the scan codes of F1 to F10 being consecutive: F10 gets kF1 + 9.
      k["F" + std::to_string(f)] = {0, static_cast<uint8_t>(scan::kF1 + f - 1)};
    }
    return k;
  }();
  return keys;
}

// Decodes UTF-8 text into code page 437 key presses; characters without a code are dropped.
// Answers false for text that is not UTF-8 (a stray or missing continuation byte, an overlong
// form, a surrogate, a code past U+10FFFF).
bool TextToCp437(const std::string& text, std::vector<uint8_t>& codes) {
  codes.clear();
  // The lead byte and the inner loop both advance i, so each pass starts on a new character. For
  // the bytes C3 A9 the lead leaves 3 and one byte to follow; 3 << 6 | 0x29 gives U+00E9.
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    char32_t c = lead;
    int extra = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      extra = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      c = lead & 0x1F, extra = 1, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      c = lead & 0x0F, extra = 2, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      c = lead & 0x07, extra = 3, least = 0x10000;
    } else {
      return false;  // a continuation byte, an overlong two-byte lead, or no lead at all
    }
    for (int k = 0; k < extra; ++k, ++i) {
      if (i >= text.size()) return false;
      const unsigned char next = static_cast<unsigned char>(text[i]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below the 0x800 a
    // three-byte form must reach, and F4 90 80 80 decodes to 0x110000.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    const uint8_t code = c < 0x80 ? static_cast<uint8_t>(c) : UnicodeToCp437(c);
    if (code != 0) codes.push_back(code);
  }
  return true;
}

// Accepts a decimal number only when it fills the whole word. stoi stops at the first character it
// cannot use, so "12px" is caught by comparing lengths; a number too large for int throws and
// answers false. The value may have been overwritten even when the answer is false.
bool ParseInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(word, &used, 10);
  } catch (...) {
    return false;
  }
  return used == word.size();
}

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// One script line as a command's parser sees it.
struct ScriptLine {
  int number = 0;
  std::string line;               // as read, without its line end
  std::string trimmed;            // without surrounding blanks
  std::vector<std::string> rest;  // the words after the command's name

  ScriptError Bad() const {
    return ScriptError("script line " + std::to_string(number) + ": " + trimmed);
  }
  // The first two words as a position.
  void ReadXy(ScriptCommand& c) const {
    // Extra words are left to the caller, since press allows a third one and the other position
    // commands do not.
    if (rest.size() < 2 || !ParseInt(rest[0], c.x) || !ParseInt(rest[1], c.y)) throw Bad();
  }
};

// click|rclick|move X Y
void ParsePosition(const ScriptLine& l, ScriptCommand& c, ScriptCommand::Kind kind) {
  l.ReadXy(c);
  if (l.rest.size() != 2) throw l.Bad();
  c.kind = kind;
}

void ParseClick(const ScriptLine& l, ScriptCommand& c) {
  ParsePosition(l, c, ScriptCommand::Kind::Click);
}

void ParseRightClick(const ScriptLine& l, ScriptCommand& c) {
  ParsePosition(l, c, ScriptCommand::Kind::RightClick);
}

void ParseMove(const ScriptLine& l, ScriptCommand& c) {
  ParsePosition(l, c, ScriptCommand::Kind::Move);
}

// press X Y [right]
void ParsePress(const ScriptLine& l, ScriptCommand& c) {
  l.ReadXy(c);
  if (l.rest.size() == 3 && l.rest[2] == "right")
    c.right = true;
  else if (l.rest.size() != 2)
    throw l.Bad();
  c.kind = ScriptCommand::Kind::Press;
}

void ParseRelease(const ScriptLine& l, ScriptCommand& c) {
  if (!l.rest.empty()) throw l.Bad();
  c.kind = ScriptCommand::Kind::Release;
}

// key NAME|CHARACTER
void ParseKey(const ScriptLine& l, ScriptCommand& c) {
  if (l.rest.size() != 1) throw l.Bad();
  c.kind = ScriptCommand::Kind::Key;
  const auto& named = NamedKeys();
  // Names are tried first and are case-sensitive. A blank has to be written as Space, because the
  // line is split into words at blanks.
  if (auto it = named.find(l.rest[0]); it != named.end()) {
    c.keys_char.push_back(it->second.character);
    c.keys_scan.push_back(it->second.scan);
  } else {
    std::vector<uint8_t> codes;
    // A character without a code page 437 code leaves the list empty and makes the line an error
    // here, whereas type just drops it.
    if (!TextToCp437(l.rest[0], codes) || codes.size() != 1) throw l.Bad();
    c.keys_char.push_back(codes[0]);
    c.keys_scan.push_back(0);
  }
}

// type TEXT: everything after the one blank that follows the name, blanks included.
void ParseType(const ScriptLine& l, ScriptCommand& c) {
  c.kind = ScriptCommand::Kind::Type;
  // Works on the untrimmed line so that blanks at the end are typed too. Only blanks can precede
  // the command's name, so the first match is the name itself. "type  a" with two blanks types a
  // blank and an a; "type" alone types nothing.
  const size_t at = l.line.find("type") + 4;
  c.text = at < l.line.size() ? l.line.substr(at + 1) : std::string();
  std::vector<uint8_t> codes;
  if (!TextToCp437(c.text, codes)) throw l.Bad();
  for (uint8_t code : codes) {
    c.keys_char.push_back(code);
    c.keys_scan.push_back(0);
  }
}

// midi HH [HH...]: hexadecimal bytes
void ParseMidi(const ScriptLine& l, ScriptCommand& c) {
  if (l.rest.empty()) throw l.Bad();
  c.kind = ScriptCommand::Kind::Midi;
  for (const std::string& w : l.rest) {
    // At most two hexadecimal digits and no sign or prefix, so the conversion below cannot throw
    // and its result fits a byte: "9" is 0x09, "0x90" is refused.
    if (w.size() > 2 || w.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      throw l.Bad();
    }
    c.bytes.push_back(static_cast<uint8_t>(std::stoi(w, nullptr, 16)));
  }
}

// heard [sorted] [+N]
void ParseHeard(const ScriptLine& l, ScriptCommand& c) {
  c.kind = ScriptCommand::Kind::Heard;
  const std::vector<std::string>& rest = l.rest;
  size_t at = 0;
  if (at < rest.size() && rest[at] == "sorted") {
    c.sorted = true;
    ++at;
  }
  // After the optional "sorted" at most one word may remain, the shift. It may be negative, as in
  // "-12"; without it the shift keeps its default.
  if (rest.size() > at + 1) throw l.Bad();
  if (at < rest.size() && !ParseInt(rest[at][0] == '+' ? rest[at].substr(1) : rest[at], c.shift)) {
    throw l.Bad();
  }
}

// wait MS
void ParseWait(const ScriptLine& l, ScriptCommand& c) {
  if (l.rest.size() != 1 || !ParseInt(l.rest[0], c.ms) || c.ms < 0 || c.ms > kLongestWait_ms) {
    throw l.Bad();
  }
  c.kind = ScriptCommand::Kind::Wait;
}

// snap PATH
void ParseSnap(const ScriptLine& l, ScriptCommand& c) {
  if (l.rest.size() != 1) throw l.Bad();
  c.kind = ScriptCommand::Kind::Snap;
  c.text = l.rest[0];
}

void ParseClose(const ScriptLine& l, ScriptCommand& c) {
  if (!l.rest.empty()) throw l.Bad();
  c.kind = ScriptCommand::Kind::Close;
}

using CommandParser = void (*)(const ScriptLine&, ScriptCommand&);

const std::map<std::string, CommandParser>& CommandParsers() {
  static const std::map<std::string, CommandParser> parsers = {
      {"click", ParseClick}, {"rclick", ParseRightClick}, {"move", ParseMove},
      {"press", ParsePress}, {"release", ParseRelease},   {"key", ParseKey},
      {"type", ParseType},   {"midi", ParseMidi},         {"heard", ParseHeard},
      {"wait", ParseWait},   {"snap", ParseSnap},         {"close", ParseClose}};
  return parsers;
}

}  // namespace

// Checks the whole script before any of it runs: the first bad line throws, and no partly filled
// script comes back.
Script Script::Parse(const std::string& text) {
  Script script;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ScriptLine l;
    // Blank and comment lines are counted as well, so the number in an error or a trace matches
    // the line in the file.
    l.number = ++number;
    l.line = raw;
    // Without this, a script with CR LF line ends would have type press an extra key, character
    // 13, after its text.
    if (!l.line.empty() && l.line.back() == '\r') l.line.pop_back();
    l.trimmed = Trim(l.line);
    if (l.trimmed.empty() || l.trimmed[0] == '#') continue;

    std::istringstream words(l.trimmed);
    std::string verb;
    words >> verb;
    for (std::string w; words >> w;) l.rest.push_back(w);

    const auto& parsers = CommandParsers();
    const auto parser = parsers.find(verb);
    if (parser == parsers.end()) throw l.Bad();
    ScriptCommand c;
    c.line = l.number;
    c.source = l.trimmed;
    parser->second(l, c);
    script.commands_.push_back(std::move(c));
  }
  return script;
}

Script Script::Load(const std::string& path) {
  struct stat info {};
  // Opening a directory for reading can succeed and fail only at the first read, so it is refused
  // here by name. When stat itself fails, the open below reports the error.
  if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    throw ScriptError("cannot read the input script " + path + " (a directory)");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError("cannot read the input script " + path);
  std::string text;
  char block[65536];
  // The last block is usually short: read then fails, yet gcount still holds bytes to keep. A
  // 70000-byte file comes as 65536, then 4464, then 0, which ends the loop.
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    text.append(block, static_cast<size_t>(in.gcount()));
    // Tested after each block, so an endless stream stops at most one block past the limit.
    if (text.size() > kLargestScript_bytes) {
      throw ScriptError("the input script " + path + " is larger than 4 MiB");
    }
  }
  if (in.bad()) throw ScriptError("cannot read the input script " + path);
  return Parse(text);
}

// Follows the order of tests in Step: a pending release counts before the hold. Zero means Step
// has something to do now.
int64_t Script::us_until_due(int64_t now_us) const {
  const int64_t due_us = release_pending_ ? release_at_us_ : hold_until_us_;
  return due_us > now_us ? due_us - now_us : 0;
}

// Does at most one thing per call, a button release or one command, so the program gets a chance
// to see each input before the next one comes.
void Script::Step(Machine& machine) {
  const int64_t now = machine.clock().now_us();
  if (release_pending_) {
    if (now < release_at_us_) return;
    machine.mouse().HostButton(release_button_, false);
    release_pending_ = false;
    // The next command may run at the following Step, even if the clock has not moved.
    hold_until_us_ = now;
    return;
  }
  if (now < hold_until_us_) return;
  // Reached only once the last command's release and wait are over, so a final wait still gives
  // the program its full time. The exception then ends the program with status 3.
  if (next_ >= commands_.size()) {
    machine.trace().Event("script", "ended");
    std::fprintf(stderr, "%s: input script ended\n", machine.config().program_name.c_str());
    throw ProgramExit{3};
  }
  Execute(machine, commands_[next_++]);
}

void Script::Execute(Machine& machine, const ScriptCommand& c) {
  using Kind = ScriptCommand::Kind;
  // When each line came: a stretch in which the program took no input shows as a late line.
  machine.trace().Event("script", std::to_string(c.line) + " " + c.source);
  // Called for every command, whatever its kind, although heard alone uses the result.
  const std::vector<int> started = machine.TakeStartedNotes();
  const int64_t now = machine.clock().now_us();
  MouseDriver& mouse = machine.mouse();
  switch (c.kind) {
    case Kind::Click:
    case Kind::RightClick:
      // The pointer moves first, so the button goes down at the new position. The release is only
      // scheduled here; Step performs it 60 ms later and runs no other command before that.
      mouse.HostMove(c.x, c.y);
      release_button_ = c.kind == Kind::Click ? 0 : 1;
      mouse.HostButton(release_button_, true);
      release_pending_ = true;
      release_at_us_ = now + kClickHold_us;
      break;
    case Kind::Press:
      mouse.HostMove(c.x, c.y);
      // No release is scheduled: the button stays down across later lines, so a move before the
      // release line is a drag.
      mouse.HostButton(c.right ? 1 : 0, true);
      break;
    case Kind::Release:
      mouse.HostButton(0, false);
      mouse.HostButton(1, false);
      break;
    case Kind::Move: mouse.HostMove(c.x, c.y); break;
    case Kind::Key:
    case Kind::Type:
      for (size_t i = 0; i < c.keys_char.size(); ++i) {
        machine.keyboard().Push(KeyStroke{c.keys_char[i], c.keys_scan[i]});
      }
      break;
    case Kind::Midi: machine.midi_inputs().Deliver(c.bytes.data(), c.bytes.size()); break;
    case Kind::Heard: {
      std::vector<int> notes = started;
      if (c.sorted) {
        // The drill's order for chords, intervals and scales, whose notes rise from the lowest;
        // the players start a chord's notes in another order (its lowest last).
        std::sort(notes.begin(), notes.end());
        // unique removes only neighbouring duplicates, which is why the sort comes first: 64, 60,
        // 64, 67 becomes 60, 64, 67.
        notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
      }
      for (int note : notes) {
        const int heard = note + c.shift;
        // A shifted note outside the MIDI range is left out, since its number would not fit a data
        // byte: 120 with a shift of 12 gives 132.
        if (heard < 0 || heard > 127) continue;
        // Note on and note off on the first channel, sent together, so each note has ended before
        // the next begins.
        const uint8_t bytes[] = {0x90, static_cast<uint8_t>(heard), 0x40,
                                 0x80, static_cast<uint8_t>(heard), 0x40};
        machine.midi_inputs().Deliver(bytes, sizeof bytes);
      }
      break;
    }
    // Widened before multiplying: the longest wait, 86400000 ms, is 86400000000 us and would
    // overflow an int.
    case Kind::Wait: hold_until_us_ = now + int64_t(c.ms) * 1000; break;
    case Kind::Snap:
      // A failed snapshot is reported and the script goes on with its next line.
      if (std::string why; !WritePng(machine.screen(), c.text, &why)) {
        std::fprintf(stderr, "%s: cannot write the snapshot %s (%s)\n",
                     machine.config().program_name.c_str(), c.text.c_str(), why.c_str());
      }
      break;
    case Kind::Close: machine.RequestClose(); break;
  }
}

}  // namespace pc
