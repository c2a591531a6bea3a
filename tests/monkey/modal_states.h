// The ways into QLT's modal states: a short script that clicks its way from the start to the
// state, after which a session's random input begins.
#pragma once

#include <string>
#include <vector>

#include "rng.h"
#include "screen_places.h"

namespace monkey {

// A script being written: one line per command of QLT's input script.
class ScriptLines {
 public:
  void Click(Point p) { Add("click " + Xy(last_ = p)); }
  void RightClick(Point p) { Add("rclick " + Xy(last_ = p)); }
  void Press(Point p, bool right) { Add("press " + Xy(last_ = p) + (right ? " right" : "")); }
  void Move(Point p) { Add("move " + Xy(p)); }
  void Release() { Add("release"); }
  void Wait(int ms) { Add("wait " + std::to_string(ms)); }
  void Key(const std::string& name) { Add("key " + name); }
  void Type(const std::string& text) { Add("type " + text); }
  void Heard() { Add("heard"); }
  void Add(const std::string& line) { lines_.push_back(line); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Where the last click or press was: the pop-ups of the options open there.
  Point last_press() const { return last_; }

 private:
  static std::string Xy(Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  std::vector<std::string> lines_;
  Point last_{100, 100};  // the pointer's place at start
};

// How the program must start for the state: past the user selection (option U), at the name
// entry (no name file) or at the list of users (a name file with users).
enum class Start { SkipUsers, NameEntry, UserList };

struct ModalState {
  const char* name;
  Start start;
  // Writes the way in; the layout is the session's.
  void (*way_in)(const Layout& layout, Rng& rng, ScriptLines& script);
};

// Every state, the main screen first.
const std::vector<ModalState>& ModalStates();

}  // namespace monkey
