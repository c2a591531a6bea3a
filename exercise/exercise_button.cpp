// The two-colour layout's exercise button.
#include "exercise/exercise_button.h"

#include "core/handles.h"
#include "core/input_state.h"
#include "platform/graphics.h"
#include "toolkit/color_scheme.h"
#include "toolkit/message_panels.h"
#include "toolkit/push_button.h"
#include "toolkit/text_box.h"

namespace qlt {

// Builds the button in two passes: a probe of size 0 yields the width and height the title needs,
// then it is destroyed and the real button is created centred with that size. Without a "color
// map" nothing changes and the old button stays. Pressing the button runs ShowExerciseDescription,
// which reads "description" at that moment.
void RecreateExerciseButton(const char* title) {
  const ColorScheme* scheme = ColorMap();
  if (scheme == nullptr) return;
  if (const Handle old = GetHandle("exercise button")) old.Send(msg::kDestroy);

  ActionProc action = ShowExerciseDescription;
  auto* probe =
      Send(PushButtonProc, msg::kCreate, "exercise button", 0, 0, 0, 0, title, scheme, action)
          .As<PushButton>();
  const int16_t w = probe->w;
  const int16_t h = probe->h;
  Send(PushButtonProc, msg::kDestroy, probe);
  // GetMaxX is the last column, hence the + 1: with 639 and a width of 200, x is 220.
  const int x = (gfx::GetMaxX() + 1 - w) / 2;
  const Answer button =
      Send(PushButtonProc, msg::kCreate, "exercise button", x, 4, w, h, title, scheme, action);
  SetHandle("exercise button", Handle{PushButtonProc, button.instance()});
  // The title strip of the two-colour layout leaves its middle to this button.
  Send(PushButtonProc, msg::kShow, button.instance());
}

int16_t ShowExerciseDescription() {
  if (auto* input = Lookup<InputState>("action")) input->x = 100;
  if (const auto* description = Lookup<const TextBox>("description")) {
    ShowMessage(description->lines);
  }
  return 1;
}

}  // namespace qlt
