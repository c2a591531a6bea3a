// IntegerField: a number shown in a TextField as wide as the largest value it will show.
#include "toolkit/integer_field.h"

#include <string>

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"

namespace qlt {
namespace {

std::string Decimal(int16_t value) { return std::to_string(value); }

// The display is made with the text of limitB so it is wide enough for every value shown.
Answer Create(const char* name, const Args& args) {
  auto* f = NewElement<IntegerField>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 2);
  f->value = args.Word(3);
  f->limitA = args.Word(4);
  f->limitB = args.Word(5);
  f->action = args.Action(6);
  TakeTextColours(f, scheme);
  f->bw = 1;
  const std::string widest = Decimal(f->limitB);
  f->display = Send(TextFieldProc, "CREATE", "integer value field", f->x, f->y, widest.c_str(),
                    &scheme, nullptr)
                   .As<TextField>();
  Send(TextFieldProc, "new bw", f->display, 1);
  Send(TextFieldProc, "REFRESH", f->display);
  const std::string shown = Decimal(f->value);
  Send(TextFieldProc, "UPDATE", f->display, shown.c_str());
  f->w = f->display->w;
  f->h = f->display->h;
  return Answer(f);
}

Answer PassOn(const IntegerField* f, std::string_view message, const Args& args) {
  return Send(TextFieldProc, message, f->display, args.Word(0));
}

}  // namespace

Answer IntegerFieldProc(std::string_view message, Target target, const Args& args) {
  if (message == "CREATE") return Create(target.name(), args);
  auto* f = target.As<IntegerField>();
  if (message == "SHOW") return Send(TextFieldProc, "SHOW", f->display);
  if (message == "ACT") {
    ConsumeInputEvent();
    return f->action != nullptr ? f->action() : 0;
  }
  if (message == "UPDATE VALUE") {
    f->value = args.Word(0);
    const std::string shown = Decimal(f->value);
    Send(TextFieldProc, "UPDATE", f->display, shown.c_str());
    return 0;
  }
  // The field's own rectangle stays; only the display moves, resizes or recolours.
  if (message == "new x" || message == "new y" || message == "new bw" || message == "new fg" ||
      message == "new bg" || message == "new bc") {
    PassOn(f, message, args);
    return 0;
  }
  if (message == "DESTROY") {
    Send(TextFieldProc, "DESTROY", f->display);
    delete f;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
