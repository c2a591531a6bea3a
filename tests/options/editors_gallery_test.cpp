// Pictures of the options menus, the range and value editors and the Interface questions on
// every display kind, written to the build folder's gallery/ for people to look at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "options/editor_entries.h"
#include "options/option_questions.h"
#include "options/options_menus.h"
#include "options/range_editor.h"
#include "options/value_editor.h"
#include "sound/channel_preview.h"
#include "tests/options/editors_screen.h"
#include "toolkit/list_menu.h"
#include "toolkit/yes_no_panel.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::EditorScreen;

// Draws the menus, editors and questions on a plain desk and saves three pictures for each display
// kind. Desk paints the whole screen, so it has to run before anything is shown. The helpers
// create an object, show it and destroy it at once, and the drawing left behind is what Snap
// saves. Nothing here checks the pixels; the test only fails if a step itself breaks.
void Desk(EditorScreen& s) {
  gfx::SetFillSolid(s.scheme()->deskColour);
  gfx::Bar(0, 0, s.screen().maxX(), s.screen().maxY());
}

// The list gets its real actions but is never sent kAct, so none of them runs.
void ShowList(EditorScreen& s, int x, int y, const char* const* labels, const ActionProc* actions) {
  auto* list =
      Send(ListMenuProc, msg::kCreate, "menu", x, y, s.scheme(), labels, actions).As<ListMenu>();
  Send(ListMenuProc, msg::kShow, list);
  Send(ListMenuProc, msg::kDestroy, list);
}

// PreviewMidiChannel is passed for every field, not just the MIDI channel; no arrow is clicked
// while the picture is made.
void ShowValueEditor(EditorScreen& s, int x, int y, const char* name, int16_t value,
                     const ValueLimits& limits) {
  auto* e = Send(ValueEditorProc, msg::kCreate, name, x, y, value, limits.minimum, limits.maximum,
                 s.scheme(), PreviewMidiChannel)
                .As<ValueEditor>();
  Send(ValueEditorProc, msg::kShow, e);
  Send(ValueEditorProc, msg::kDestroy, e);
}

TEST(EditorsGallery, MenusEditorsAndQuestions) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    const std::string tag = display.tag;
    {
      // Each picture has a screen of its own, closed at the end of its block, so nothing drawn for
      // one shows up in the next.
      EditorScreen s(display);
      Desk(s);
      ShowList(s, 10, 10, kOptionsMenuLabels, kOptionsMenuActions);
      ShowList(s, 170, 10, kInterfaceMenuLabels, kInterfaceMenuActions);
      ShowList(s, 390, 10, kIncludedChordsMenuLabels, kIncludedChordsMenuActions);
      ShowList(s, 10, 120, kInstrumentMenuLabels, kInstrumentMenuActions);
      s.screen().Snap("editors_menus_" + tag);
    }
    {
      EditorScreen s(display);
      Desk(s);
      // The range editor is given no notes when created; it takes them from the option set, so
      // they must be stored before kCreate.
      OptionSet& o = s.options();
      o.lowNote = 54;  // F sharp 3
      o.rootNote = 60;
      o.highNote = 71;  // B4, stepped down to B flat 4 below
      auto* range =
          Send(RangeEditorProc, msg::kCreate, "range", 5, 2, s.scheme(), nullptr).As<RangeEditor>();
      Send(RangeEditorProc, msg::kShow, range);
      // The high note stepped down once: written with a flat.
      Send(StaffViewProc, msg::kAct, range->high->staff, 1);
      // The editor's drawing stays at the left, and the value editors go beside it from x 225 on.
      Send(RangeEditorProc, msg::kDestroy, range);
      ShowValueEditor(s, 225, 10, "length", o.melodyLength, kMelodyLengthLimits);
      ShowValueEditor(s, 225, 70, "length", o.drillsPerExercise, kExerciseLengthLimits);
      ShowValueEditor(s, 430, 10, "countdown", o.countdown, kCountdownLimits);
      ShowValueEditor(s, 225, 130, "midi channel", o.midiChannel, kMidiChannelLimits);
      s.screen().Snap("editors_editors_" + tag);
    }
    {
      EditorScreen s(display);
      Desk(s);
      // Each question is paired with its top edge, 90 pixels apart, so that both fit in one
      // picture.
      const std::pair<const char* const*, int> questions[] = {{kShowFirstNoteQuestion, 10},
                                                              {kUseInternalSpeakerQuestion, 100}};
      for (auto [lines, y] : questions) {
        auto* panel =
            Send(YesNoPanelProc, msg::kCreate, "warning", 10, y, lines, 1, s.scheme(), nullptr)
                .As<YesNoPanel>();
        // Shown but never sent kAct, so no answer is awaited.
        Send(YesNoPanelProc, msg::kShow, panel);
        Send(YesNoPanelProc, msg::kDestroy, panel);
      }
      s.screen().Snap("editors_questions_" + tag);
    }
  }
}

}  // namespace
}  // namespace qlt
