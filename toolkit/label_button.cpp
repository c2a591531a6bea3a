// The base procedure of the label buttons.
#include "toolkit/label_button.h"

#include "toolkit/button_look.h"
#include "toolkit/element.h"

namespace qlt {

Answer LabelButtonProc(Message message, Target target, const Args& args) {
  auto* b = target.As<LabelButton>();
  if (message == msg::kRefresh) {
    FitLabelBox(b);
    return 0;
  }
  if (SetPlace(message, b, args)) return 0;  // "new x", "new y"
  if (message == msg::kNewBw) {
    b->bw = args.Word(0);
    FitLabelBox(b);
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
