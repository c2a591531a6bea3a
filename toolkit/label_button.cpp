// The base procedure of the label buttons.
#include "toolkit/label_button.h"

#include "toolkit/button_look.h"
#include "toolkit/element.h"

namespace qlt {

Answer LabelButtonProc(std::string_view message, Target target, const Args& args) {
  auto* b = target.As<LabelButton>();
  if (message == "REFRESH") {
    FitLabelBox(b);
    return 0;
  }
  if (SetPlace(message, b, args)) return 0;  // "new x", "new y"
  if (message == "new bw") {
    b->bw = args.Word(0);
    FitLabelBox(b);
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
