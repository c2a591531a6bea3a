// The colour scheme: the colour numbers and fill patterns every class copies its look from at
// creation, chosen by the display kind and the black-and-white option.
#pragma once

#include <cstdint>

#include "core/object.h"

namespace qlt {

using FillPattern = uint8_t[8];

extern const FillPattern kSolidPattern;
extern const FillPattern kCheckerPattern;
extern const FillPattern kDotsPattern;

struct ColorScheme : Object {
  int16_t deskColour = 0;
  int16_t spareColour1 = 0;
  int16_t sliderTextColour = 0;
  int16_t titleStripColour = 0;
  const uint8_t* menuBarPattern = nullptr;
  int16_t controlFg = 0;
  int16_t controlBg = 0;
  int16_t controlBc = 0;
  const uint8_t* controlPattern = nullptr;
  int16_t buttonFg = 0;
  int16_t buttonBg = 0;
  int16_t buttonBc = 0;
  const uint8_t* buttonPattern = nullptr;
  int16_t alertFg = 0;
  int16_t alertBg = 0;
  int16_t alertBc = 0;
  const uint8_t* alertPattern = nullptr;
  int16_t textFg = 0;
  int16_t textBg = 0;
  int16_t textBc = 0;
  const uint8_t* textPattern = nullptr;
  int16_t listFg = 0;
  int16_t listBg = 0;
  int16_t listBc = 0;
  const uint8_t* listPattern = nullptr;
  int16_t panelFg = 0;
  int16_t panelBg = 0;
  int16_t panelBc = 0;
  const uint8_t* panelPattern = nullptr;
  int16_t offColour = 0;
  int16_t onColour = 0;
  int16_t onTextColour = 0;
  int16_t offTextColour = 0;
  const uint8_t* switchPattern = nullptr;
  int16_t staffLineColour = 0;
  int16_t staffPaperColour = 0;
  const uint8_t* staffPattern = nullptr;
  int16_t correctColour = 0;
  int16_t wrongColour = 0;
  int16_t logoColour = 0;
  int16_t logoShadowColour = 0;
  const uint8_t* titlePattern = nullptr;
  int16_t instrumentMarkColour = 0;
  int16_t instrumentFrameColour = 0;
  int16_t keyDownColour = 0;
  int16_t whiteKeyColour = 0;
  int16_t blackKeyColour = 0;
  int16_t cellColour = 0;
  const uint8_t* instrumentFramePattern = nullptr;
  int16_t arrowColour = 0;
  int16_t arrowBg = 0;
  int16_t arrowBc = 0;
  int16_t sliderMarkColour = 0;
};

// An instance's fg, bg, bc and pattern from one of the scheme's groups.
template <class B>
void TakeColours(B* b, int16_t fg, int16_t bg, int16_t bc, const uint8_t* pattern) {
  b->fg = fg;
  b->bg = bg;
  b->bc = bc;
  b->pattern = pattern;
}
template <class B>
void TakeTextColours(B* b, const ColorScheme& s) {
  TakeColours(b, s.textFg, s.textBg, s.textBc, s.textPattern);
}
template <class B>
void TakeButtonColours(B* b, const ColorScheme& s) {
  TakeColours(b, s.buttonFg, s.buttonBg, s.buttonBc, s.buttonPattern);
}
template <class B>
void TakeListColours(B* b, const ColorScheme& s) {
  TakeColours(b, s.listFg, s.listBg, s.listBc, s.listPattern);
}
template <class B>
void TakePanelColours(B* b, const ColorScheme& s) {
  TakeColours(b, s.panelFg, s.panelBg, s.panelBc, s.panelPattern);
}
template <class B>
void TakeControlColours(B* b, const ColorScheme& s) {
  TakeColours(b, s.controlFg, s.controlBg, s.controlBc, s.controlPattern);
}

// "CREATE" (name): a scheme for the current display kind and black-and-white option;
// "DESTROY": frees it.
Answer ColorSchemeProc(Message message, Target target, const Args& args);

// Which column of values applies.
enum class SchemeColumn { Colour, Mono, BlackAndWhite };
SchemeColumn CurrentSchemeColumn();

// The program's scheme, the top-level "color map" every later object is created with; nullptr
// before it exists.
const ColorScheme* ColorMap();

}  // namespace qlt
