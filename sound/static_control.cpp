// The volume and duration panel.
#include "sound/static_control.h"

#include <algorithm>

#include "core/option_set_record.h"
#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"
#include "toolkit/panel_layout.h"

namespace qlt {
namespace {

// A value from the option set as a slider shows it: a damaged record's value is kept to 1-100.
int16_t Setting(int16_t value) { return std::clamp(value, kLowestSetting, kHighestSetting); }

// Builds the panel and both sliders from one layout: border, gap, volume, gap, duration, gap,
// border. With w = 200, bw = 1 and a gap of 2, each slider is (200 - 2 - 6) / 2 = 96 wide, volume
// at x + 3 and duration at x + 101. When the division leaves a remainder, the spare pixel stays on
// the right.
Answer Create(const char* name, const Args& args) {
  auto* p = NewSizedElement<StaticControl>(name, args);
  const ColorScheme& scheme = SchemeArg(args, 4);
  p->extra = args.Reference<void>(5);
  p->bw = 1;
  TakePanelColours(p, scheme);
  p->face = scheme.whiteKeyColour;

  const OptionSet* options = CurrentOptions();
  // Without a current option set both sliders start at 100 / 2 = 50.
  const int16_t volume = Setting(options != nullptr ? options->volume : kHighestSetting / 2);
  const int16_t duration = Setting(options != nullptr ? options->duration : kHighestSetting / 2);
  const int g = kStaticControlGap;
  const int sliderW = (p->w - 2 * p->bw - 3 * g) / 2;
  const int sliderH = p->h - 2 * p->bw - 2 * g;
  const int sliderY = p->y + p->bw + g;
  const int volumeX = p->x + p->bw + g;
  p->volume = Send(SliderProc, msg::kCreate, "volume", volumeX, sliderY, sliderW, sliderH,
                   kLowestSetting, kHighestSetting, volume, "volume", &scheme, nullptr)
                  .As<Slider>();
  p->duration =
      Send(SliderProc, msg::kCreate, "duration", volumeX + sliderW + g, sliderY, sliderW, sliderH,
           kLowestSetting, kHighestSetting, duration, "duration", &scheme, nullptr)
          .As<Slider>();
  return Answer(p);
}

void Show(const StaticControl* p) {
  {
    // The inner block ends the guard's life once the frame is filled, before the sliders get their
    // own show messages.
    HiddenMouse hidden;
    FillFramed(p->x, p->y, p->w, p->h, p->bw, p->face, p->bc, p->pattern);
  }
  Send(SliderProc, msg::kShow, p->volume);
  Send(SliderProc, msg::kShow, p->duration);
}

// The slider's value into the option set's field.
void Take(Slider* slider, int16_t OptionSet::*field) {
  // The slider acts first, so the value read next is the one the user has just set. Without a
  // current option set the slider still acts, but its value is stored nowhere.
  Send(SliderProc, msg::kAct, slider);
  const int16_t value = Send(SliderProc, msg::kValueQ, slider).word();
  if (OptionSet* options = CurrentOptions()) options->*field = value;
}

}  // namespace

Answer StaticControlProc(Message message, Target target, const Args& args) {
  // Creation comes before the cast below because its target carries a name and there is no
  // instance yet.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* p = target.As<StaticControl>();
  if (message == msg::kShow) {
    Show(p);
    return 0;
  }
  if (message == msg::kAct) {
    // At most one slider acts per message, volume being asked first; when neither is active,
    // nothing is stored and the answer is still 0.
    if (Send(SliderProc, msg::kActiveQ, p->volume).value() != 0) {
      Take(p->volume, &OptionSet::volume);
    } else if (Send(SliderProc, msg::kActiveQ, p->duration).value() != 0) {
      Take(p->duration, &OptionSet::duration);
    }
    return 0;
  }
  if (message == msg::kDestroy) {
    // The sliders go first, since their pointers are lost with the panel.
    Send(SliderProc, msg::kDestroy, p->volume);
    Send(SliderProc, msg::kDestroy, p->duration);
    delete p;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
