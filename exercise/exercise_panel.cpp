// The exercise panel.
#include "exercise/exercise_panel.h"

#include "exercise/drill_actions.h"
#include "exercise/run_exercise.h"
#include "exercise/score_pictures.h"
#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Builds the panel from child elements and passes messages on to them. Create lays the children
// out from one another's positions and sizes, and Show draws them over the backing.
// ExercisePanelProc is the entry point: it forwards a message to the child concerned and keeps the
// run's counters in step with the score icons. Outside a run a press comes in through Act. During
// a run the same procedure takes the scoring and button messages, while Act is still waiting for
// START's action to return.
constexpr int16_t kGap = 2;
constexpr int16_t kBackingWidth = 450;
constexpr int16_t kIconsX = 365;

// Create passes a width of 0 for the first button and reads the resulting width back from the
// element, so w is not necessarily the final width.
PushButton* Button(const char* name, int x, int y, int w, int h, const char* label,
                   const ColorScheme& scheme, ActionProc action) {
  return Send(PushButtonProc, msg::kCreate, name, x, y, w, h, label, &scheme, action)
      .As<PushButton>();
}

ScoreIcon* Icon(const char* name, int x, int y, const ScorePicture& picture,
                const ColorScheme& scheme, int16_t fg, int16_t bg) {
  auto* icon = Send(ScoreIconProc, msg::kCreate, name, x, y, picture.data(), kScorePictureW,
                    kScorePictureH, 0, 0, kScoreIconMaximum, &scheme, nullptr)
                   .As<ScoreIcon>();
  // The black-and-white scheme gives the pictures the desk's own white: they are drawn in its
  // text colour instead, so that they show.
  if (fg == bg) fg = scheme.textFg;
  // The colours go in a second message because creation takes only the scheme; this gives the
  // right and wrong icons their different text colours.
  Send(ScoreIconProc, msg::kUpdIconColors, icon, fg, bg);
  return icon;
}

// The order of creation matters: each child is placed from fields of children made before it, so
// moving a block up would read a null pointer or an unset size.
Answer Create(const char* name, const Args& args) {
  auto* panel = NewElement<ExercisePanel>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  panel->action = args.Action(3);
  panel->fg = 15;
  panel->bc = scheme.controlBc;
  // The distance from the panel's outer edge to its contents: with a bw of 2 and the gap of 2 it
  // is 4.
  const int16_t edge = static_cast<int16_t>(panel->bw + kGap);
  const int16_t buttonH = static_cast<int16_t>(gfx::TextHeight("X") + 6);

  panel->replay = Button("progress help", panel->x + edge, panel->y + edge, 0, buttonH, " \r\r\r ",
                         scheme, ReplayDrill);
  // The three buttons below reuse the replay button's width and height, so the column stays even
  // whatever size that button came out with.
  const int16_t buttonW = panel->replay->w;
  const int16_t step = static_cast<int16_t>(panel->replay->h + kGap);
  panel->start = Button("start", panel->replay->x, panel->replay->y + step, buttonW,
                        panel->replay->h, "START", scheme, RunExercise);
  panel->next = Button("next", panel->start->x, panel->start->y + step, buttonW, panel->replay->h,
                       "SKIP", scheme, NextDrill);
  panel->answer = Button("answer", panel->next->x, panel->next->y + step, buttonW, panel->replay->h,
                         "???", scheme, ShowAnswer);

  panel->correctIcon = Icon("correct score", panel->x + kIconsX, panel->y + edge,
                            kRightAnswerPicture, scheme, scheme.correctColour, scheme.deskColour);
  panel->wrongIcon = Icon("wrong score", panel->correctIcon->x,
                          panel->correctIcon->y + panel->correctIcon->h + kGap, kMistakePicture,
                          scheme, scheme.wrongColour, scheme.deskColour);

  // The backing is made after the icons because its height depends on theirs: two icons, a gap
  // above, between and below them, and the frame twice. With a bw of 2 that is twice the icon
  // height plus 10.
  panel->backing =
      Send(HotAreaProc, msg::kCreate, "progress area backing", panel->x, panel->y, kBackingWidth,
           2 * panel->correctIcon->h + 3 * kGap + 2 * panel->bw, &scheme, nullptr)
          .As<HotArea>();
  Send(HotAreaProc, msg::kNewBg, panel->backing, scheme.instrumentFrameColour);
  // The panel takes its size from the backing, and the display's height below is worked out from
  // it, so this must come first.
  panel->w = panel->backing->w;
  panel->h = panel->backing->h;

  // The display fills the space between the buttons and the icons. With the panel at x 0 and the
  // buttons ending at 60, it starts at 64 and is 365 - 66 = 299 wide, so it ends at 363, 2 short
  // of the icons.
  const int16_t displayX = static_cast<int16_t>(panel->start->x + panel->start->w + 4);
  panel->display = Send(DrillDisplayProc, msg::kCreate, "sequence", displayX, panel->y + edge,
                        panel->correctIcon->x - (panel->start->x + panel->start->w + 6),
                        panel->h - 2 * edge, &scheme, nullptr)
                       .As<DrillDisplay>();
  return Answer(panel);
}

// START is left out, since it is the button that still works outside a run.
void ShowInactive(const ExercisePanel* panel) {
  for (PushButton* button : {panel->replay, panel->next, panel->answer}) {
    Send(PushButtonProc, msg::kShowInact, button);
  }
}

// The backing is drawn first because it lies under all the other parts, and the greyed look comes
// last because the plain show before it would undo it. The mouse stays hidden until the function
// returns.
void Show(const ExercisePanel* panel) {
  HiddenMouse hidden;
  Send(HotAreaProc, msg::kShow, panel->backing);
  for (PushButton* button : {panel->replay, panel->start, panel->next, panel->answer}) {
    Send(PushButtonProc, msg::kShow, button);
  }
  Send(ScoreIconProc, msg::kShow, panel->correctIcon);
  Send(ScoreIconProc, msg::kShow, panel->wrongIcon);
  Send(DrillDisplayProc, msg::kShow, panel->display);
  ShowInactive(panel);
}

bool Hit(PushButton* button) { return Send(PushButtonProc, msg::kActiveQ, button).value() != 0; }

// Outside a run only START acts; it runs the whole exercise and comes back when it ends.
int16_t Act(const ExercisePanel* panel) {
  if (Hit(panel->start)) {
    // The label changes and the other three buttons lose their greyed look before the run starts,
    // because nothing after the kAct below happens until the run is over.
    Send(PushButtonProc, msg::kUpdate, panel->start, "STOP");
    for (PushButton* button : {panel->replay, panel->answer, panel->next}) {
      Send(PushButtonProc, msg::kShow, button);
    }
    Send(PushButtonProc, msg::kAct, panel->start);
    // From here the steps before the run are undone: the label goes back to START and the three
    // buttons are greyed again.
    Send(PushButtonProc, msg::kUpdate, panel->start, "START");
    ShowInactive(panel);
    return 0;
  }
  // A press on a greyed button is swallowed here; without this line it would fall through to the
  // panel's own action.
  if (Hit(panel->replay) || Hit(panel->answer) || Hit(panel->next)) return 0;
  return panel->action != nullptr ? panel->action() : 0;
}

// Icons and counters are cleared together, since each keeps its own count and they would otherwise
// disagree in the next run.
void Reset(ExercisePanel* panel) {
  Send(ScoreIconProc, msg::kReset, panel->correctIcon);
  Send(ScoreIconProc, msg::kReset, panel->wrongIcon);
  Send(DrillDisplayProc, msg::kReset, panel->display);
  panel->correct = 0;
  panel->mistakes = 0;
  panel->presented = 0;
  panel->replays = 0;
}

// Leaves presented alone, because only some mistakes finish a drill. A drill answered wrong twice
// and then right gives mistakes 2, correct 1 and presented 1.
void CountMistake(ExercisePanel* panel) {
  Send(ScoreIconProc, msg::kUpdate, panel->wrongIcon);
  ++panel->mistakes;
}

}  // namespace

Answer ExercisePanelProc(Message message, Target target, const Args& args) {
  // Handled before the cast below because on creation the target carries a name and there is no
  // instance yet.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* panel = target.As<ExercisePanel>();
  if (message == msg::kShow) {
    Show(panel);
    return 0;
  }
  if (message == msg::kAct) return Act(panel);
  if (message == msg::kStartActive) return Send(PushButtonProc, msg::kActiveQ, panel->start);
  if (message == msg::kRepActive) return Send(PushButtonProc, msg::kActiveQ, panel->replay);
  if (message == msg::kNextActive) return Send(PushButtonProc, msg::kActiveQ, panel->next);
  if (message == msg::kAnswerActive) return Send(PushButtonProc, msg::kActiveQ, panel->answer);
  // A replay costs nothing in the score: only its own counter moves.
  if (message == msg::kRepAct) {
    Send(PushButtonProc, msg::kAct, panel->replay);
    ++panel->replays;
    return 0;
  }
  // The button acts first and the counters move afterwards, so during the act they still hold the
  // values from before this skip.
  if (message == msg::kNextAct) {
    Send(PushButtonProc, msg::kAct, panel->next);
    CountMistake(panel);
    ++panel->presented;
    return 0;
  }
  if (message == msg::kAnswerAct) {
    Send(PushButtonProc, msg::kAct, panel->answer);
    CountMistake(panel);
    ++panel->presented;
    return 0;
  }
  if (message == msg::kIncCorrectScore) {
    Send(ScoreIconProc, msg::kUpdate, panel->correctIcon);
    ++panel->correct;
    ++panel->presented;
    return 0;
  }
  // The same drill is tried again after a wrong answer, so presented must not move here.
  if (message == msg::kIncWrongScore) {
    CountMistake(panel);
    return 0;
  }
  if (message == msg::kUpdateSeq) {
    Send(DrillDisplayProc, msg::kUpdate, panel->display, args[0], args[1]);
    return 0;
  }
  if (message == msg::kShowInact) {
    ShowInactive(panel);
    return 0;
  }
  if (message == msg::kReset) {
    Reset(panel);
    return 0;
  }
  // The children go before the panel, because their pointers are read from it.
  if (message == msg::kDestroy) {
    for (PushButton* button : {panel->replay, panel->start, panel->next, panel->answer}) {
      Send(PushButtonProc, msg::kDestroy, button);
    }
    Send(ScoreIconProc, msg::kDestroy, panel->correctIcon);
    Send(ScoreIconProc, msg::kDestroy, panel->wrongIcon);
    Send(HotAreaProc, msg::kDestroy, panel->backing);
    Send(DrillDisplayProc, msg::kDestroy, panel->display);
    delete panel;
    return 0;
  }
  // Messages without a branch above get the general element behaviour; kActiveQ for the whole
  // panel is one of them.
  return ElementProc(message, target, args);
}

}  // namespace qlt
