// Small drawing and sizing pieces the button and field classes share: the text margin of the
// display kind, solid boxes, labels, and a label on a face in either look.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/color_scheme.h"
#include "toolkit/object.h"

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

// Sends "RESET" to the input object ("action"): the held event is consumed.
void ConsumeInputEvent();

}  // namespace qlt
