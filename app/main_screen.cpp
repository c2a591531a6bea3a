// Creating the shell's objects of the main screen.
#include "app/main_screen.h"

#include "app/menu_bar.h"
#include "core/global_settings.h"
#include "core/handles.h"
#include "exercise/descriptions.h"
#include "options/context_options_panel.h"
#include "platform/graphics.h"
#include "records/reports.h"
#include "sound/static_control.h"
#include "toolkit/color_scheme.h"
#include "toolkit/framed_button.h"
#include "toolkit/push_button.h"
#include "toolkit/text_box.h"

namespace qlt {
namespace {

// Creates the main screen's objects, computing each place from objects already registered, and
// registers each under its name. The order of calls therefore matters: the description comes
// before "opt inst", and both before "context options". The static control needs "progress" and,
// on the two-colour layout, "info button" as well.
const ColorScheme* Scheme() { return Lookup<const ColorScheme>("color map"); }

void Register(const char* name, ClassProc proc, Answer created) {
  SetHandle(name, Handle{proc, created.instance()});
}

// A name that is not registered gives a shared default Object instead of null, so callers can read
// a position without a check. The placement is then worked out from those default values.
const Object& Named(const char* name) {
  static const Object kNone{};
  const Handle handle = GetHandle(name);
  return handle ? *handle.instance : kNone;
}

// The exercise panel's rectangle; its place at creation while it does not exist yet.
Object ProgressRect() {
  const Handle progress = GetHandle("progress");
  if (progress) return *progress.instance;
  Object place{};
  place.x = 10;
  place.y = globalSettings.displayKind == kTwoColour ? 52 : 155;
  return place;
}

}  // namespace

void CreateMenuBar() {
  Register("main menu", MenuBarProc, Send(MenuBarProc, msg::kCreate, "main menu", 1, 24, Scheme()));
}

void CreateDescription() {
  Register("description", TextBoxProc,
           Send(TextBoxProc, msg::kCreate, "description", 10, 51, Scheme(),
                DescriptionLines(ExerciseKind::Melody), nullptr));
}

void CreateOptionsButton() {
  const Object& description = Named("description");
  const int x = description.x + description.w + 6;
  // The description's width cancels out: x + w is description.x + maxX - 20. With the description
  // at x 10 the button ends at maxX - 10, whatever the text's width.
  const int w = gfx::GetMaxX() - description.w - 26;
  const int h = gfx::TextHeight("X") + 14;
  Register("opt inst", FramedButtonProc,
           Send(FramedButtonProc, msg::kCreate, "opt inst", x, description.y, w, h,
                "CURRENT OPTIONS", Scheme(), ListCurrentOptions));
}

void CreateContextOptions() {
  // The panel starts 3 below the button and loses button.h + 3 in height. As the button shares the
  // description's y, both bottoms meet.
  const Object& description = Named("description");
  const Object& button = Named("opt inst");
  Register("context options", ContextOptionsPanelProc,
           Send(ContextOptionsPanelProc, msg::kCreate, "context options",
                description.x + description.w + 6, button.y + button.h + 3, button.w,
                description.h - button.h - 3, Scheme(), nullptr));
}

void CreateInfoButton() {
  const Object progress = ProgressRect();
  const int x = progress.x + progress.w + 10;
  // With this width x + w is maxX - 10, wherever the exercise panel ends.
  const int w = gfx::GetMaxX() - progress.x - progress.w - 20;
  Register("info button", PushButtonProc,
           Send(PushButtonProc, msg::kCreate, "info button", x, progress.y, w, 0, "CURRENT OPTIONS",
                Scheme(), ListCurrentOptions));
}

void CreateStaticControl() {
  const Handle progress = GetHandle("progress");
  // Without the exercise panel nothing is created or registered, so the call has to be made again
  // once the panel exists.
  if (!progress) return;
  const Object& p = *progress.instance;
  int x = p.x + p.w + 6, y = p.y, w = gfx::GetMaxX() - p.x - p.w - 16, h = p.h;
  if (globalSettings.displayKind == kTwoColour) {
    const Object& info = Named("info button");
    x = info.x;
    y = info.y + info.h + 3;
    w = info.w;
    // The info button's height and the gap of 3 come off the panel's height, so the control ends
    // level with the panel when the button starts at the panel's y.
    h = p.h - info.h - 3;
  }
  Register("static control", StaticControlProc,
           Send(StaticControlProc, msg::kCreate, "static control", x, y, w, h, Scheme(), nullptr));
}

}  // namespace qlt
