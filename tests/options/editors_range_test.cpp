// The range editor: every move keeps low <= root <= high by dragging the other notes, OK stores
// the three notes and CANCEL none, the play button plays the notes being edited, right clicks do
// nothing, and the volume panel takes clicks outside the editor while it is open.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/handles.h"
#include "options/range_editor.h"
#include "tests/options/editors_screen.h"
#include "toolkit/drawing.h"

namespace qlt {
namespace {

using testing::ClickOn;
using testing::DisplayCase;
using testing::EditorScreen;
using testing::RightClickOn;

constexpr int kRangeX = 40;
constexpr int kRangeY = 10;

enum class Part { LowUp, LowDown, RootUp, RootDown, HighUp, HighDown, Play, Ok, Cancel };

// Where the parts of an editor at (kRangeX, kRangeY) lie, measured on a screen of its own.
std::map<Part, Object> Measure() {
  EditorScreen probe;
  auto* e = Send(RangeEditorProc, msg::kCreate, "range", kRangeX, kRangeY, probe.scheme(), nullptr)
                .As<RangeEditor>();
  std::map<Part, Object> parts = {{Part::LowUp, *e->low->upArrow},
                                  {Part::LowDown, *e->low->downArrow},
                                  {Part::RootUp, *e->root->upArrow},
                                  {Part::RootDown, *e->root->downArrow},
                                  {Part::HighUp, *e->high->upArrow},
                                  {Part::HighDown, *e->high->downArrow},
                                  {Part::Play, *e->play},
                                  {Part::Ok, *e->bar->okButton},
                                  {Part::Cancel, *e->bar->cancelButton}};
  Send(RangeEditorProc, msg::kDestroy, e);
  return parts;
}

std::string Clicks(const std::vector<Part>& parts) {
  static const std::map<Part, Object> at = Measure();
  std::string script;
  for (Part p : parts) {
    script += ClickOn(&at.at(p));
    if (p == Part::Play) script += "wait 500\n";  // the three notes play out
  }
  return script;
}

struct Notes {
  int16_t low, root, high;
  bool operator==(const Notes&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Notes& n) {
  return out << n.low << " " << n.root << " " << n.high;
}

struct RangeRun {
  int16_t answer = 0;
  Notes stored{};
  std::vector<int> sounded;
};

RangeRun RunRangeEditor(const std::string& script, Notes start, int16_t duration = 10) {
  EditorScreen s(DisplayCase{}, script);
  OptionSet& o = s.options();
  o.lowNote = start.low;
  o.rootNote = start.root;
  o.highNote = start.high;
  o.duration = duration;
  auto* e = Send(RangeEditorProc, msg::kCreate, "range", kRangeX, kRangeY, s.scheme(), nullptr)
                .As<RangeEditor>();
  Send(RangeEditorProc, msg::kShow, e);
  s.Forget();
  Send(InputObjectProc, msg::kAct, s.screen().input());
  RangeRun run;
  EXPECT_NE(Send(RangeEditorProc, msg::kActiveQ, e).value(), 0);
  run.answer = Send(RangeEditorProc, msg::kAct, e).word();
  run.stored = {o.lowNote, o.rootNote, o.highNote};
  run.sounded = s.SoundedNotes();
  Send(RangeEditorProc, msg::kDestroy, e);
  return run;
}

TEST(RangeEditorTest, EveryMoveKeepsLowRootHighInOrder) {
  struct Case {
    const char* what;
    Notes start;
    std::vector<Part> clicks;
    int16_t answer;
    Notes stored;
    std::vector<int> sounded;  // each step, then each note dragged along
  };
  const Case cases[] = {
      {"raising the low note drags root and high",
       {60, 60, 60},
       {Part::LowUp, Part::Ok},
       1,
       {61, 61, 61},
       {61, 61, 61}},
      {"lowering the high note drags them back",
       {60, 60, 60},
       {Part::LowUp, Part::HighDown, Part::Ok},
       1,
       {60, 60, 60},
       {61, 61, 61, 60, 60, 60}},
      {"the root drags the low note down and leaves the high one",
       {60, 62, 64},
       {Part::RootDown, Part::RootDown, Part::RootDown, Part::Ok},
       1,
       {59, 59, 64},
       {61, 60, 59, 59}},
      {"the root drags the high note up",
       {60, 62, 63},
       {Part::RootUp, Part::RootUp, Part::Ok},
       1,
       {60, 64, 64},
       {63, 64, 64}},
      {"cancel restores all three",
       {48, 60, 72},
       {Part::RootUp, Part::LowUp, Part::HighDown, Part::Cancel},
       -1,
       {48, 60, 72},
       {61, 49, 71}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RangeRun run = RunRangeEditor(Clicks(c.clicks), c.start);
    EXPECT_EQ(run.answer, c.answer);
    EXPECT_EQ(run.stored, c.stored);
    EXPECT_EQ(run.sounded, c.sounded);
  }
}

TEST(RangeEditorTest, ThePlayButtonPlaysTheWorkingNotesBeforeOk) {
  const RangeRun run =
      RunRangeEditor(Clicks({Part::RootUp, Part::Play, Part::Cancel}), {48, 60, 72});
  EXPECT_EQ(run.sounded, (std::vector<int>{61, 48, 61, 72}));
  EXPECT_EQ(run.stored, (Notes{48, 60, 72})) << "heard, not stored";
}

TEST(RangeEditorTest, RightClicksAndKeysDoNothing) {
  static const std::map<Part, Object> at = Measure();
  const std::string script = RightClickOn(&at.at(Part::LowUp)) + "key Up\n" +
                             RightClickOn(&at.at(Part::Ok)) + ClickOn(&at.at(Part::Ok));
  const RangeRun run = RunRangeEditor(script, {55, 60, 65});
  EXPECT_EQ(run.answer, 1);
  EXPECT_EQ(run.stored, (Notes{55, 60, 65}));
  EXPECT_TRUE(run.sounded.empty());
}

// A stand-in for the volume and duration panel: a rectangle that counts its "ACT"s.
// A volume panel that consumes the press it acts on, or leaves it held as the real one does when
// the press misses both sliders.
struct CountingPanel : Object {
  bool consumes = true;
  int acts = 0;
};
Answer CountingPanelProc(Message message, Target target, const Args&) {
  auto* p = target.As<CountingPanel>();
  if (message == msg::kActiveQ) return ClickInside(p->x, p->y, p->w, p->h) ? 1 : 0;
  if (message == msg::kAct) {
    if (p->consumes) Send(InputObjectProc, msg::kReset, GetHandle("action").instance);
    ++p->acts;
  }
  return 0;
}

// Each press reaches the panel once, whether or not the panel consumes it; a press left held is
// not taken again as if it had just come.
TEST(RangeEditorTest, TheVolumePanelTakesClicksOutsideTheEditor) {
  static const std::map<Part, Object> at = Measure();
  for (const bool consumes : {true, false}) {
    SCOPED_TRACE(consumes ? "the panel consumes the press" : "the press stays held");
    EditorScreen s(DisplayCase{}, testing::ClickAt(500, 300) + "wait 500\n" +
                                      testing::ClickAt(kRangeX + 1, kRangeY + 1) +
                                      ClickOn(&at.at(Part::Ok)));
    CountingPanel panel;
    panel.x = 450;
    panel.y = 250;
    panel.w = 150;
    panel.h = 90;
    panel.consumes = consumes;
    SetHandle("static control", Handle{CountingPanelProc, &panel});
    auto* e = Send(RangeEditorProc, msg::kCreate, "range", kRangeX, kRangeY, s.scheme(), nullptr)
                  .As<RangeEditor>();
    Send(RangeEditorProc, msg::kShow, e);
    s.screen().SetPointer(kRangeX + 5, kRangeY + 5);
    EXPECT_EQ(Send(RangeEditorProc, msg::kAct, e).word(), 1);
    EXPECT_EQ(panel.acts, 1);
    SetHandle("static control", Handle{});
    Send(RangeEditorProc, msg::kDestroy, e);
  }
}

TEST(RangeEditorTest, APopUpReachingTheEdgesMovesInside) {
  for (const DisplayCase& display : testing::AllDisplays()) {
    SCOPED_TRACE(display.tag);
    EditorScreen s(display);
    auto* e = Send(RangeEditorProc, msg::kCreate, "range", 600, 330, s.scheme(), nullptr)
                  .As<RangeEditor>();
    EXPECT_LT(e->x + e->w, s.screen().maxX());
    EXPECT_GE(e->x, 0);
    EXPECT_GE(e->y, 0);
    if (e->h + 2 < s.screen().maxY()) EXPECT_LT(e->y + e->h, s.screen().maxY());
    EXPECT_EQ(e->clefs->x, e->x + 3) << "the parts were built again at the new place";
    EXPECT_EQ(e->clefs->y, e->y + 3);
    Send(RangeEditorProc, msg::kDestroy, e);
  }
}

}  // namespace
}  // namespace qlt
