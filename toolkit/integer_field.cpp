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
  f->display = Send(TextFieldProc, msg::kCreate, "integer value field", f->x, f->y, widest.c_str(),
                    &scheme, nullptr)
                   .As<TextField>();
  Send(TextFieldProc, msg::kNewBw, f->display, 1);
  Send(TextFieldProc, msg::kRefresh, f->display);
  const std::string shown = Decimal(f->value);
  Send(TextFieldProc, msg::kUpdate, f->display, shown.c_str());
  f->w = f->display->w;
  f->h = f->display->h;
  return Answer(f);
}

Answer PassOn(const IntegerField* f, Message message, const Args& args) {
  return Send(TextFieldProc, message, f->display, args.Word(0));
}

}  // namespace

Answer IntegerFieldProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* f = target.As<IntegerField>();
  if (message == msg::kShow) return Send(TextFieldProc, msg::kShow, f->display);
  if (message == msg::kAct) {
    ConsumeInputEvent();
    return f->action != nullptr ? f->action() : 0;
  }
  if (message == msg::kUpdateValue) {
    f->value = args.Word(0);
    const std::string shown = Decimal(f->value);
    Send(TextFieldProc, msg::kUpdate, f->display, shown.c_str());
    return 0;
  }
  // The field's own rectangle stays; only the display moves, resizes or recolours.
  if (message == msg::kNewX || message == msg::kNewY || message == msg::kNewBw ||
      message == msg::kNewFg || message == msg::kNewBg || message == msg::kNewBc) {
    PassOn(f, message, args);
    return 0;
  }
  if (message == msg::kDestroy) {
    Send(TextFieldProc, msg::kDestroy, f->display);
    delete f;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
