// Small drawing and sizing pieces the button and field classes share: the text margin, solid
// boxes, labels, the label box of the text buttons, the pressed look and the common setters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/object.h"
#include "toolkit/color_scheme.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {

// Space between a box's edge and its text: 1 on the two-colour layout, else 2.
int16_t TextMargin();

// The rectangle x .. x + w - 1, y .. y + h - 1 solid in the colour (nothing when empty).
void SolidBox(int x, int y, int w, int h, int colour);
// The text in the colour with its top-left corner at (x, y); the background stays.
void DrawLabel(int x, int y, const std::string& text, int colour);
// A text box of w x h at (x, y) solid in `face`, with the text at (textX, textY) in `ink`.
// Normal looks pass the face and text colours; pressed looks pass them swapped.
void DrawFaceAndLabel(int x, int y, int w, int h, int face, int ink, const std::string& text,
                      int textX, int textY);

// The scheme argument of a "CREATE"; a null scheme is a caller error (ProtocolError).
const ColorScheme& SchemeArg(const Args& args, std::size_t index);
// A text argument as an owned copy; a null text is the empty label.
std::string TextArg(const Args& args, std::size_t index);

// Sends "RESET" to the input object ("action"): the held event is consumed.
void ConsumeInputEvent();

// Text width and height plus the margin on both sides: the text box around a label.
int16_t TextBoxWidth(const std::string& text, int margin);
int16_t TextBoxHeight(const std::string& text, int margin);

// The text box (boxW, boxH) around the text, with the instance's margin.
template <class B>
void SizeTextBox(B* b, const std::string& text) {
  b->boxW = TextBoxWidth(text, b->margin);
  b->boxH = TextBoxHeight(text, b->margin);
}

// A text button's size: the text box around its label, then the border of width bw around it.
template <class B>
void FitLabelBox(B* b) {
  SizeTextBox(b, b->label);
  b->w = static_cast<int16_t>(b->boxW + 2 * b->bw);
  b->h = static_cast<int16_t>(b->boxH + 2 * b->bw);
}

// The text box inside the border solid in `face`, with the label in `ink`.
template <class B>
void DrawLabelBox(const B* b, int face, int ink) {
  const int inner = b->bw + b->margin;
  DrawFaceAndLabel(b->x + b->bw, b->y + b->bw, b->boxW, b->boxH, face, ink, b->label, b->x + inner,
                   b->y + inner);
}

// The whole button: the border solid in bc, then the label box; the pointer hidden meanwhile.
template <class B>
void ShowLabelBox(const B* b, int face, int ink) {
  HiddenMouse hidden;
  SolidBox(b->x, b->y, b->w, b->h, b->bc);
  DrawLabelBox(b, face, ink);
}

// A label in a box from the "CREATE" arguments x, y, label and the scheme's text border and
// pattern: border 1, the display kind's margin, sized to the label.
template <class B>
B* NewLabelBox(const char* name, const Args& args, const ColorScheme& scheme) {
  auto* b = NewElement<B>(name, args);
  b->label = TextArg(args, 2);
  b->bc = scheme.textBc;
  b->pattern = scheme.textPattern;
  b->bw = 1;
  b->margin = TextMargin();
  FitLabelBox(b);
  return b;
}

// A text button from the "CREATE" arguments x, y, label, scheme: a label box in the text
// colours. The caller takes the action.
template <class B>
B* NewLabelButton(const char* name, const Args& args) {
  const ColorScheme& scheme = SchemeArg(args, 3);
  auto* b = NewLabelBox<B>(name, args, scheme);
  b->bg = scheme.textBg;
  b->fg = scheme.textFg;
  return b;
}

// "CLONE": a copy one row lower (at y + h - 1, the borders overlapping) with the label given.
template <class B>
Answer CloneBelow(const B* original, const Args& args) {
  auto* b = new B(*original);
  b->y = static_cast<int16_t>(original->y + original->h - 1);
  b->label = TextArg(args, 0);
  return Answer(b);
}

// A press: RESET to the input object, draw(face, ink) in fg and bg while the action runs with
// the arguments given, in bg and fg after it; answers the action's answer (0 without one).
// The colours and the action are read when used: the action may change them.
template <class B, class Draw, class Action, class... A>
int16_t ActPressedWith(B* b, Draw draw, Action action, A... actionArgs) {
  ConsumeInputEvent();
  {
    HiddenMouse hidden;
    draw(b->fg, b->bg);
  }
  const int16_t answer = action != nullptr ? action(actionArgs...) : 0;
  HiddenMouse hidden;
  draw(b->bg, b->fg);
  return answer;
}

// The same with the instance's own action.
template <class B, class Draw, class... A>
int16_t ActPressed(B* b, Draw draw, A... actionArgs) {
  return ActPressedWith(b, draw, b->action, actionArgs...);
}

// "new x" and "new y" move the instance; true when the message was one of them.
bool SetPlace(Message message, Object* object, const Args& args);

// "new fg", "new bg" and "new bc" set the instance's colours; true when the message was one.
template <class B>
bool SetColour(Message message, B* b, const Args& args) {
  int16_t* colour = nullptr;
  if (message == msg::kNewFg) colour = &b->fg;
  if (message == msg::kNewBg) colour = &b->bg;
  if (message == msg::kNewBc) colour = &b->bc;
  if (colour == nullptr) return false;
  *colour = args.Word(0);
  return true;
}

}  // namespace qlt
