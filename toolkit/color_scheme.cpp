// The three columns of scheme values: sixteen colours; monochrome and two-colour; sixteen colours
// in black and white.
#include "toolkit/color_scheme.h"

#include "core/global_settings.h"
#include "core/handles.h"

namespace qlt {

// Builds a set of colour numbers and fill patterns for screen elements to copy from at creation.
// On create, CurrentSchemeColumn picks one of three columns from the global settings and Fill
// writes that column's value into the fields of the new scheme. The choice is made once per
// instance, so a later change of the settings shows only in a scheme created afterwards.
const FillPattern kSolidPattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
const FillPattern kCheckerPattern = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
const FillPattern kDotsPattern = {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22};

const ColorScheme* ColorMap() { return Lookup<const ColorScheme>("color map"); }

SchemeColumn CurrentSchemeColumn() {
  // The display kind is tested first, so blackAndWhite has an effect only on a sixteen-colour
  // display; other kinds get Mono whatever that option says.
  if (globalSettings.displayKind != kSixteenColour) return SchemeColumn::Mono;
  return globalSettings.blackAndWhite ? SchemeColumn::BlackAndWhite : SchemeColumn::Colour;
}

namespace {

// One field's three values, in the order Colour, Mono, BlackAndWhite.
struct Three {
  // Fill sets these by position inside braces, so reordering them would move values to another
  // column without a compile error.
  int16_t colour, mono, bw;
  int16_t Pick(SchemeColumn c) const {
    return c == SchemeColumn::Colour ? colour : c == SchemeColumn::Mono ? mono : bw;
  }
};
// Holds pointers only; the pattern arrays have static storage and so outlive the schemes that
// point at them.
struct ThreePatterns {
  const uint8_t* colour;
  const uint8_t* mono;
  const uint8_t* bw;
  const uint8_t* Pick(SchemeColumn c) const {
    return c == SchemeColumn::Colour ? colour : c == SchemeColumn::Mono ? mono : bw;
  }
};

const ThreePatterns kSolid{kSolidPattern, kSolidPattern, kSolidPattern};
const ThreePatterns kSolidChecker{kSolidPattern, kCheckerPattern, kCheckerPattern};

// For buttonBg the triple {3, 1, 15} gives 3 in Colour, 1 in Mono and 15 in BlackAndWhite. Mono
// entries are 0 or 1 and BlackAndWhite entries 0 or 15; a new triple has to keep to that.
void Fill(ColorScheme& s, SchemeColumn c) {
  s.deskColour = Three{3, 0, 15}.Pick(c);
  s.spareColour1 = Three{0, 1, 15}.Pick(c);
  s.sliderTextColour = Three{15, 0, 0}.Pick(c);
  s.titleStripColour = Three{0, 0, 0}.Pick(c);
  s.menuBarPattern = ThreePatterns{kCheckerPattern, kDotsPattern, kDotsPattern}.Pick(c);
  s.controlFg = Three{14, 0, 0}.Pick(c);
  s.controlBg = Three{7, 1, 15}.Pick(c);
  s.controlBc = Three{0, 0, 0}.Pick(c);
  s.controlPattern = kSolid.Pick(c);
  s.buttonFg = Three{14, 0, 0}.Pick(c);
  s.buttonBg = Three{3, 1, 15}.Pick(c);
  s.buttonBc = Three{0, 0, 0}.Pick(c);
  s.buttonPattern = kSolid.Pick(c);
  s.alertFg = Three{14, 0, 0}.Pick(c);
  s.alertBg = Three{4, 1, 15}.Pick(c);
  s.alertBc = Three{0, 0, 0}.Pick(c);
  s.alertPattern = kSolid.Pick(c);
  s.textFg = Three{15, 0, 0}.Pick(c);
  s.textBg = Three{7, 1, 15}.Pick(c);
  s.textBc = Three{0, 0, 0}.Pick(c);
  s.textPattern = kSolid.Pick(c);
  s.listFg = Three{14, 0, 0}.Pick(c);
  s.listBg = Three{6, 1, 15}.Pick(c);
  s.listBc = Three{0, 0, 0}.Pick(c);
  s.listPattern = kSolid.Pick(c);
  s.panelFg = Three{14, 0, 0}.Pick(c);
  s.panelBg = Three{6, 1, 15}.Pick(c);
  s.panelBc = Three{0, 0, 0}.Pick(c);
  s.panelPattern = kSolidChecker.Pick(c);
  // Outside the Colour column the on pair is the off pair swapped: in Mono, off is 0 with text 1
  // and on is 1 with text 0.
  s.offColour = Three{4, 0, 0}.Pick(c);
  s.onColour = Three{14, 1, 15}.Pick(c);
  s.onTextColour = Three{2, 0, 0}.Pick(c);
  s.offTextColour = Three{0, 1, 15}.Pick(c);
  s.switchPattern = kSolidChecker.Pick(c);
  s.staffLineColour = Three{0, 0, 0}.Pick(c);
  s.staffPaperColour = Three{15, 1, 15}.Pick(c);
  s.staffPattern = kSolid.Pick(c);
  s.correctColour = Three{10, 1, 15}.Pick(c);
  s.wrongColour = Three{12, 1, 15}.Pick(c);
  s.logoColour = Three{15, 1, 15}.Pick(c);
  s.logoShadowColour = Three{0, 0, 0}.Pick(c);
  s.titlePattern = kSolidChecker.Pick(c);
  s.instrumentMarkColour = Three{14, 0, 0}.Pick(c);
  s.instrumentFrameColour = Three{6, 1, 15}.Pick(c);
  s.keyDownColour = Three{7, 0, 0}.Pick(c);
  s.whiteKeyColour = Three{15, 1, 15}.Pick(c);
  s.blackKeyColour = Three{0, 0, 0}.Pick(c);
  s.cellColour = Three{8, 0, 0}.Pick(c);
  s.instrumentFramePattern = kSolidChecker.Pick(c);
  s.arrowColour = Three{14, 1, 15}.Pick(c);
  s.arrowBg = Three{3, 0, 0}.Pick(c);
  s.arrowBc = Three{0, 1, 15}.Pick(c);
  s.sliderMarkColour = Three{14, 1, 15}.Pick(c);
}

}  // namespace

Answer ColorSchemeProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) {
    ColorScheme* scheme = NewInstance<ColorScheme>(target.name());
    Fill(*scheme, CurrentSchemeColumn());
    return Answer(scheme);
  }
  // Elements keep pattern pointers after this, which stay valid because they point at the static
  // arrays and not into the scheme.
  if (message == msg::kDestroy) {
    delete target.As<ColorScheme>();
    return 0;
  }
  return 0;
}

}  // namespace qlt
