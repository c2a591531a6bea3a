// The help viewer class and the Help menu's actions.
#include "toolkit/help_viewer.h"

#include <cstdio>

#include "core/handles.h"
#include "platform/graphics.h"
#include "toolkit/arrow_button.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/help_text.h"
#include "toolkit/mouse.h"
#include "toolkit/pop_up.h"
#include "toolkit/push_button.h"
#include "toolkit/screen_fit.h"
#include "toolkit/text_panel.h"

namespace qlt {
namespace {

// Shows a help file in a pop-up with a text panel, an OK button and two arrows for paging.
// ShowHelp reads the file, creates and shows the viewer, then runs Act until OK is hit. The page
// on view is set by firstShown: Update points shown at the lines from there on, and RefreshPage
// passes them to the text panel. The lines themselves are not copied, so the text table must
// outlive the viewer.
constexpr int kMargin = 2;
constexpr int kButtonWidth = 100;
constexpr int kArrowUp = 0;
constexpr int kArrowDown = 1;

// Lines past the last page a 16-bit first-line index can reach are never shown.
constexpr int kMostLines = 32767 - HelpViewer::kPageLines;

int LineCount(const HelpViewer* viewer) {
  int count = 0;
  while (count < kMostLines && viewer->lines[count] != nullptr) ++count;
  return count;
}

void Update(HelpViewer* viewer) {
  const int count = LineCount(viewer);
  for (int i = 0; i < HelpViewer::kPageLines; ++i) {
    const int line = viewer->firstShown + i;
    // Blanks stand in past the last line, so a short last page still gives the panel kPageLines
    // entries.
    viewer->shown[i] = line < count ? viewer->lines[line] : " ";
  }
  viewer->shown[HelpViewer::kPageLines] = nullptr;
}

// The order matters, as each part is placed by the finished size of the one before: the text panel
// fixes the OK button's place, and the button's height sets the size of both arrows.
void BuildParts(HelpViewer* viewer, const ColorScheme* scheme) {
  const int b = viewer->bw;
  viewer->text = AddPart(viewer, TextPanelProc, "info", viewer->x + b + kMargin,
                         viewer->y + b + kMargin, scheme, viewer->shown.data(), nullptr);
  const Object* text = viewer->text;
  const int button_h = gfx::TextHeight("X") + 8;
  viewer->okButton =
      AddPart(viewer, PushButtonProc, "ok", text->x + text->w - kButtonWidth,
              text->y + text->h + kMargin, kButtonWidth, button_h, "OK", scheme, nullptr);
  const Object* ok = viewer->okButton;
  viewer->upArrow = AddPart(viewer, ArrowButtonProc, "up arrow", text->x, ok->y, ok->h, ok->h,
                            kArrowUp, scheme, nullptr);
  const Object* up = viewer->upArrow;
  viewer->downArrow = AddPart(viewer, ArrowButtonProc, "down arrow", up->x + up->w + kMargin, ok->y,
                              ok->h, ok->h, kArrowDown, scheme, nullptr);
  viewer->w = static_cast<int16_t>(text->w + 2 * (b + kMargin));
  // The three margins lie above the text, between text and buttons, and below the buttons. With b
  // 2, a text height of 200 and a button height of 16 this gives 226.
  viewer->h = static_cast<int16_t>(text->h + ok->h + 3 * kMargin + 2 * b);
}

Answer Create(Target target, const Args& args) {
  auto* viewer = NewElement<HelpViewer>(target.name(), args);
  viewer->lines = args.Reference<const char* const>(2);
  const auto* scheme = args.Reference<const ColorScheme>(3);
  viewer->extra = args.Reference<void>(4);
  TakeListColours(viewer, *scheme);
  viewer->bw = 2;
  viewer->firstShown = 0;
  // The page must be filled before BuildParts hands shown to the text panel.
  Update(viewer);
  BuildOnScreen(*viewer, [&] { BuildParts(viewer, scheme); });
  return Answer(viewer);
}

void RefreshPage(HelpViewer* viewer) {
  Update(viewer);
  Send(TextPanelProc, msg::kUpdate, viewer->text, viewer->shown.data());
  Send(TextPanelProc, msg::kRefresh, viewer->text);
}

// The input's last position is tested before new input is asked for at the end of the loop. Only
// the OK button ends the loop, and its answer is passed on.
int16_t Act(HelpViewer* viewer) {
  const Handle input = GetHandle("action");
  for (;;) {
    if (Send(PushButtonProc, msg::kActiveQ, viewer->okButton).value() != 0) {
      return Send(PushButtonProc, msg::kAct, viewer->okButton).word();
    }
    if (Send(ArrowButtonProc, msg::kActiveQ, viewer->upArrow).value() != 0) {
      Send(ArrowButtonProc, msg::kAct, viewer->upArrow);
      // firstShown starts at 0 and moves by whole pages, so this test keeps it from going
      // negative; on the first page the arrow acts but the text stays.
      if (viewer->firstShown >= HelpViewer::kPageLines) {
        viewer->firstShown = static_cast<int16_t>(viewer->firstShown - HelpViewer::kPageLines);
        RefreshPage(viewer);
      }
    } else if (Send(ArrowButtonProc, msg::kActiveQ, viewer->downArrow).value() != 0) {
      Send(ArrowButtonProc, msg::kAct, viewer->downArrow);
      // If a page held 20 lines, a 45-line text would step through 0, 20 and 40 and stop there,
      // since 60 is not below 45.
      if (viewer->firstShown + HelpViewer::kPageLines < LineCount(viewer)) {
        viewer->firstShown = static_cast<int16_t>(viewer->firstShown + HelpViewer::kPageLines);
        RefreshPage(viewer);
      }
    }
    input.Send(msg::kReset);
    input.Send(msg::kAct);
  }
}

// A menu action takes no argument, so the page index is fixed as a template parameter. The answer
// is 1 even when ShowHelp could not read the file.
template <int kIndex>
int16_t ShowHelpPage() {
  ShowHelp(kIndex);
  return 1;
}

}  // namespace

Answer HelpViewerProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target, args);
  auto* viewer = target.As<HelpViewer>();
  if (message == msg::kUpdate) {
    Update(viewer);
    return 0;
  }
  if (message == msg::kActiveQ) {
    return ClickInside(viewer->x, viewer->y, viewer->w - 1, viewer->h - 1) ? 1 : 0;
  }
  if (message == msg::kAct) return Act(viewer);
  return PanelProc(message, target, args);
}

int16_t ShowHelp(int16_t index) {
  char file_name[16];
  std::snprintf(file_name, sizeof file_name, "qlt%d.hlp", index + 1);
  // Declared before pop_up and therefore destroyed after it, because the viewer points into these
  // lines.
  HelpText help;
  if (!help.Read(file_name)) return 0;
  const Object* input = GetHandle("action").instance;
  auto* scheme = Send(ColorSchemeProc, msg::kCreate, "warning colors").As<ColorScheme>();
  auto* viewer =
      Send(HelpViewerProc, msg::kCreate, "help", input->x, input->y, help.table(), scheme, nullptr)
          .As<HelpViewer>();
  // The scheme is needed only during creation, when the viewer and its parts copy their colours.
  Send(ColorSchemeProc, msg::kDestroy, scheme);
  const PopUp pop_up(HelpViewerProc, viewer);
  Send(HelpViewerProc, msg::kShow, viewer);
  const Object* ok = viewer->okButton;
  MouseMoveTo(static_cast<int16_t>(ok->x + ok->w / 2 + 10),
              static_cast<int16_t>(ok->y + ok->h / 2));
  Send(HelpViewerProc, msg::kAct, viewer);
  return 1;
}

const char* const kHelpMenuLabels[7] = {" About Help ", " Exercises  ", " Options    ",
                                        " Levels     ", " Progress   ", " Hardware   ",
                                        nullptr};
// Matched to kHelpMenuLabels by position: the third entry, Options, calls ShowHelp(2), which reads
// qlt3.hlp. A new label needs its action at the same index, before the closing nullptr.
const ActionProc kHelpMenuActions[7] = {ShowHelpPage<0>, ShowHelpPage<1>, ShowHelpPage<2>,
                                        ShowHelpPage<3>, ShowHelpPage<4>, ShowHelpPage<5>,
                                        nullptr};

}  // namespace qlt
