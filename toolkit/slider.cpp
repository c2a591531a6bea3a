// Slider: a framed SliderTrack with a label under it.
#include "toolkit/slider.h"

#include "platform/graphics.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

Answer Create(const char* name, const Args& args) {
  auto* s = NewSizedElement<Slider>(name, args);
  const int16_t min = args.Word(4);
  const int16_t max = args.Word(5);
  const int16_t value = args.Word(6);
  // A std::string cannot be built from a null pointer, so a missing label becomes an empty one.
  s->label = args.Text(7) != nullptr ? args.Text(7) : "";
  const ColorScheme& scheme = SchemeArg(args, 8);
  s->action = args.Action(9);
  TakeControlColours(s, scheme);
  s->labelColour = scheme.sliderTextColour;
  s->bw = 1;
  // The track's offset of 2 clears the one-pixel border. A 100 x 40 slider at (10, 10) gets a 96 x
  // 20 track at (12, 12), and its label starts at y 33.
  s->track = Send(SliderTrackProc, msg::kCreate, "slider", s->x + 2, s->y + 2, s->w - 4, s->h / 2,
                  min, max, value, &scheme, nullptr)
                 .As<SliderTrack>();
  s->labelX = static_cast<int16_t>(s->x + (s->w - gfx::TextWidth(s->label.c_str())) / 2);
  s->labelY = static_cast<int16_t>(s->track->y + s->track->h + 1);
  return Answer(s);
}

void Show(const Slider* s) {
  {
    // This guard ends with the block, before the track's show, which hides the pointer for itself.
    HiddenMouse hidden;
    FillFramed(s->x, s->y, s->w, s->h, s->bw, s->bg, s->bc, s->pattern);
  }
  Send(SliderTrackProc, msg::kShow, s->track);
  HiddenMouse hidden;
  DrawLabel(s->labelX, s->labelY, s->label, s->labelColour);
}

}  // namespace

Answer SliderProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* s = target.As<Slider>();
  if (message == msg::kShow) {
    Show(s);
    return 0;
  }
  // A click beside the mark leaves the value as it was.
  if (message == msg::kAct) {
    // The track answers for its mark only, not for its whole length.
    if (Send(SliderTrackProc, msg::kActiveQ, s->track).value() != 0) {
      Send(SliderTrackProc, msg::kAct, s->track);
    }
    // The track's own act answers 0, so the value is asked for separately, after any drag has
    // changed it.
    return Send(SliderTrackProc, msg::kValueQ, s->track);
  }
  if (message == msg::kValueQ) return Send(SliderTrackProc, msg::kValueQ, s->track);
  if (message == msg::kDestroy) {
    // The slider holds the track by a plain pointer, so deleting the slider first would lose it.
    Send(SliderTrackProc, msg::kDestroy, s->track);
    delete s;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
