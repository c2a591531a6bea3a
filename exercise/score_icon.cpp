// The score icon.
#include "exercise/score_icon.h"

#include "toolkit/button_look.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// Space between the backing's border and the picture, and between the picture and the count.
constexpr int16_t kInset = 3;

// Builds the icon from three parts that it owns until kDestroy. The picture comes first because
// the count is placed from it, and the backing last because its size follows from both.
Answer Create(const char* name, const Args& args) {
  auto* icon = NewElement<ScoreIcon>(name, args);
  icon->picture = args.Reference<const uint8_t>(2);
  icon->pictureW = args.Word(3);
  icon->pictureH = args.Word(4);
  icon->count = args.Word(5);
  icon->maximum = args.Word(7);
  const ColorScheme& scheme = SchemeArg(args, 8);
  icon->extra = args.Reference<void>(9);
  icon->fg = scheme.controlFg;
  icon->bg = scheme.controlBg;

  // With a border of 1 the parts start 4 in from the icon's corner.
  const int16_t edge = static_cast<int16_t>(icon->bw + kInset);
  icon->image = Send(BitmapButtonProc, msg::kCreate, "score icon", icon->x + edge, icon->y + edge,
                     icon->picture, icon->pictureW, icon->pictureH, &scheme, nullptr)
                    .As<BitmapButton>();
  const BitmapButton* image = icon->image;
  // The count sits beside the picture, centred on it; its size is known once it exists.
  icon->value = Send(IntegerFieldProc, msg::kCreate, "score value field", 0, 0, &scheme,
                     icon->count, 0, icon->maximum, nullptr)
                    .As<IntegerField>();
  const int16_t valueX = static_cast<int16_t>(image->x + image->w + kInset);
  const int16_t valueY = static_cast<int16_t>(image->y + (image->h - icon->value->h) / 2);
  // This first field served only to learn its height. A picture 26 high and a count 10 high put
  // the final field 8 below the picture's top.
  Send(IntegerFieldProc, msg::kDestroy, icon->value);
  icon->value = Send(IntegerFieldProc, msg::kCreate, "score value field", valueX, valueY, &scheme,
                     icon->count, 0, icon->maximum, nullptr)
                    .As<IntegerField>();
  // valueX already includes the left edge, so only the right one is added. With x 10, edge 4, a
  // picture 36 wide and a count 20 wide, valueX is 53 and the width 67.
  icon->w = static_cast<int16_t>(valueX + icon->value->w + edge - icon->x);
  icon->h = static_cast<int16_t>(image->h + 2 * edge);
  icon->backing = Send(HotAreaProc, msg::kCreate, "score indicator backing", icon->x, icon->y,
                       icon->w, icon->h, &scheme, nullptr)
                      .As<HotArea>();
  return Answer(icon);
}

// Hands the count to the field before drawing it; callers change icon->count first.
void ShowCount(ScoreIcon* icon) {
  Send(IntegerFieldProc, msg::kUpdateValue, icon->value, icon->count);
  HiddenMouse hidden;
  Send(IntegerFieldProc, msg::kShow, icon->value);
}

void Show(ScoreIcon* icon) {
  HiddenMouse hidden;
  // The backing covers the whole icon, so it must be drawn before the picture and the count.
  Send(HotAreaProc, msg::kShow, icon->backing);
  Send(BitmapButtonProc, msg::kShow, icon->image);
  ShowCount(icon);
}

}  // namespace

Answer ScoreIconProc(Message message, Target target, const Args& args) {
  // Handled before the target is read as an icon: here it carries a name, and no instance exists
  // yet.
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* icon = target.As<ScoreIcon>();
  if (message == msg::kShow) {
    Show(icon);
    return 0;
  }
  if (message == msg::kAct) return icon->action != nullptr ? icon->action() : 0;
  if (message == msg::kUpdate) {
    // The count stops at the maximum: at 99 of 99 it stays 99, though it is still redrawn.
    if (icon->count < icon->maximum) ++icon->count;
    ShowCount(icon);
    return 0;
  }
  if (message == msg::kReset) {
    icon->count = 0;
    ShowCount(icon);
    return 0;
  }
  if (message == msg::kUpdIconColors) {
    // Only the picture changes colour; the count field, the backing and the icon's own fg and bg
    // keep those of the scheme.
    Send(BitmapButtonProc, msg::kNewFg, icon->image, args.Word(0));
    Send(BitmapButtonProc, msg::kNewBg, icon->image, args.Word(1));
    return 0;
  }
  if (message == msg::kDestroy) {
    // The parts go first, while the icon still holds the pointers to them.
    Send(BitmapButtonProc, msg::kDestroy, icon->image);
    Send(IntegerFieldProc, msg::kDestroy, icon->value);
    Send(HotAreaProc, msg::kDestroy, icon->backing);
    delete icon;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
