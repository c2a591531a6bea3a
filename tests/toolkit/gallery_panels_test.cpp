// The gallery of lists, message panels, transient messages, the disk question and the help
// viewer on every display kind: PNGs under the build folder's gallery/ to look at.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"
#include "tests/toolkit/toolkit_screen.h"
#include "toolkit/drawing.h"
#include "toolkit/help_text.h"
#include "toolkit/help_viewer.h"
#include "toolkit/list_menu.h"
#include "toolkit/ok_panel.h"
#include "toolkit/text_box.h"
#include "toolkit/transient_message.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::ToolkitScreen;
using testing::WorkingFolder;

// FillInset takes a width and a height, and maxX and maxY are the last pixel's coordinates, so 1
// is added to cover the right column and the bottom row.
void Desk(ToolkitScreen& screen) {
  FillInset(0, 0, screen.maxX() + 1, screen.maxY() + 1, 0, screen.scheme()->deskColour,
            kDotsPattern);
}

// The strings are padded with spaces to one length, 19 here, as in the tables below. Keep that
// when changing a text.
const char* const kMenu[] = {" Single Note       ", " Melody            ", " Interval          ",
                             " Chord Composition ", nullptr};
// One null for each of the four menu rows and one more at the end. The list is only shown, so no
// row's action is needed.
const ActionProc kNoActions[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
const char* const kMessage[] = {
    "                                 ", " Sorry, there are no valid triad ",
    " inversions.  Please modify the  ", "                                 ", nullptr};
const char* const kQuestion[] = {" This action will end the  ", " current exercise session. ",
                                 " Would you like to proceed ", " and end the exercise?     ",
                                 nullptr};
const char* const kOk[] = {"      ", "  OK  ", "      ", nullptr};
const char* const kOops[] = {"       ", " OOPS! ", "       ", nullptr};
const char* const kDisk[] = {"                         ", "   DISK ERROR.  Retry?   ",
                             "                         ", nullptr};

TEST(GalleryPanels, ListsAndMessagePanels) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    ColorScheme* scheme = screen.scheme();
    Desk(screen);
    auto* list =
        Send(ListMenuProc, msg::kCreate, "exercise menu", 20, 30, scheme, kMenu, kNoActions)
            .As<ListMenu>();
    Send(ListMenuProc, msg::kShow, list);
    auto* ok = Send(OkPanelProc, msg::kCreate, "warning", 210, 20, kMessage, scheme, nullptr)
                   .As<OkPanel>();
    Send(OkPanelProc, msg::kShow, ok);
    auto* ask =
        Send(YesNoPanelProc, msg::kCreate, "warning", 210, 90, kQuestion, 1, scheme, nullptr)
            .As<YesNoPanel>();
    Send(YesNoPanelProc, msg::kShow, ask);
    // The good box goes to y = 50 and the other to y = 110. Each is destroyed right after it is
    // shown, so the picture has them only as long as "DESTROY" leaves the screen alone.
    for (int good : {1, 0}) {
      Object* box =
          CreateTransientBox(good ? kOk : kOops, static_cast<int16_t>(good), 540, good ? 50 : 110);
      Send(TextBoxProc, msg::kShow, box);
      Send(TextBoxProc, msg::kDestroy, box);
    }
    // The picture is taken while the list and both panels still exist. They are destroyed before
    // the screen, whose colour scheme they were given.
    screen.Snap(std::string("panels_") + display.tag);
    Send(YesNoPanelProc, msg::kDestroy, ask);
    Send(OkPanelProc, msg::kDestroy, ok);
    Send(ListMenuProc, msg::kDestroy, list);
  }
}

TEST(GalleryPanels, DiskQuestionAndHelpViewer) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    ToolkitScreen screen(display);
    Desk(screen);
    // The text is 25 characters of 8 pixels, 200 wide, so half the screen less 100 puts the
    // question near the middle on each display size.
    auto* disk = Send(YesNoPanelProc, msg::kCreate, "warning", screen.maxX() / 2 - 100,
                      screen.maxY() / 2 - 50, kDisk, 1, screen.scheme(), nullptr)
                     .As<YesNoPanel>();
    Send(YesNoPanelProc, msg::kShow, disk);
    screen.Snap(std::string("disk_") + display.tag);
    Send(YesNoPanelProc, msg::kDestroy, disk);

    // Covers the disk question, which would otherwise show up in the help picture.
    Desk(screen);
    // Declared outside the block below because the viewer is given its table and is used after the
    // block ends.
    HelpText help;
    {
      // The help file is named without a path, so the read needs this working folder. The block
      // ends the folder object as soon as the read is done.
      WorkingFolder folder(std::string(QLT_SOURCE_DIR) + "/help");
      // On failure the test ends here, before a viewer is made from a table that was not read.
      ASSERT_TRUE(help.Read("qlt2.hlp"));
    }
    auto* viewer =
        Send(HelpViewerProc, msg::kCreate, "help", 100, 30, help.table(), screen.scheme(), nullptr)
            .As<HelpViewer>();
    Send(HelpViewerProc, msg::kShow, viewer);
    screen.Snap(std::string("help_") + display.tag);
    Send(HelpViewerProc, msg::kDestroy, viewer);
  }
}

}  // namespace
}  // namespace qlt
