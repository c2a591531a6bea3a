// The names of the object protocol's messages, each written once. A message travels by its name,
// as the protocol has it; sending or testing one through these constants means a mistyped name
// does not compile, where a mistyped string would answer 0 without a word.
#pragma once

#include <string_view>

namespace qlt {

class Message {
 public:
  // Explicit, so that a plain string never passes as a message by accident.
  constexpr explicit Message(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }
  friend constexpr bool operator==(Message a, Message b) { return a.name_ == b.name_; }

 private:
  std::string_view name_;
};

namespace msg {
inline constexpr Message kAct{"ACT"};
inline constexpr Message kActMidi{"ACT MIDI"};
inline constexpr Message kActiveQ{"ACTIVE?"};
inline constexpr Message kActiveShow{"ACTIVE SHOW"};
inline constexpr Message kAnswerAct{"answer act"};
inline constexpr Message kAnswerActive{"answer active"};
inline constexpr Message kAtLeastOne{"at least one"};
inline constexpr Message kButtonDown{"BUTTON DOWN"};
inline constexpr Message kClearInst{"clear inst"};
inline constexpr Message kClone{"CLONE"};
inline constexpr Message kCollect{"collect"};
inline constexpr Message kCopy{"copy"};
inline constexpr Message kCreate{"CREATE"};
inline constexpr Message kDestroy{"DESTROY"};
inline constexpr Message kEval{"eval"};
inline constexpr Message kGen{"gen"};
inline constexpr Message kIncCorrectScore{"inc correct score"};
inline constexpr Message kIncWrongScore{"inc wrong score"};
inline constexpr Message kNewBc{"new bc"};
inline constexpr Message kNewBg{"new bg"};
inline constexpr Message kNewBw{"new bw"};
inline constexpr Message kNewFg{"new fg"};
inline constexpr Message kNewX{"new x"};
inline constexpr Message kNewY{"new y"};
inline constexpr Message kNextAct{"next act"};
inline constexpr Message kNextActive{"next active"};
inline constexpr Message kOffAction{"off action"};
inline constexpr Message kOnAction{"on action"};
inline constexpr Message kPlay{"play"};
inline constexpr Message kPlayAct{"play act"};
inline constexpr Message kQuiz{"quiz"};
inline constexpr Message kRefresh{"REFRESH"};
inline constexpr Message kRepAct{"rep act"};
inline constexpr Message kRepActive{"rep active"};
inline constexpr Message kReset{"RESET"};
inline constexpr Message kResetCell{"reset cell"};
inline constexpr Message kSet{"SET"};
inline constexpr Message kShow{"SHOW"};
inline constexpr Message kShowInact{"show inact"};
inline constexpr Message kShowNoteOff{"SHOW NOTE OFF"};
inline constexpr Message kShowNoteOn{"SHOW NOTE ON"};
inline constexpr Message kShowOff{"show off"};
inline constexpr Message kShowOn{"show on"};
inline constexpr Message kStartActive{"start active"};
inline constexpr Message kUpdIconColors{"upd icon colors"};
inline constexpr Message kUpdate{"UPDATE"};
inline constexpr Message kUpdateSeq{"update seq"};
inline constexpr Message kUpdateText{"UPDATE TEXT"};
inline constexpr Message kUpdateValue{"UPDATE VALUE"};
inline constexpr Message kValueQ{"VALUE?"};

}  // namespace msg
}  // namespace qlt
