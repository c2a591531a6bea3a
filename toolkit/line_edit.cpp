// LineEdit: the one-line keyboard editor, waiting on the input object between keys.
#include "toolkit/line_edit.h"

#include <cstring>

#include "core/handles.h"
#include "core/input_state.h"
#include "platform/graphics.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

enum class Cursor { Shown, Hidden };

int TrimmedLength(const char* buffer, int maxLen) {
  int length = static_cast<int>(strnlen(buffer, static_cast<size_t>(maxLen)));
  while (length > 0 && buffer[length - 1] == ' ') --length;
  return length;
}

// The field in the current fill, the text in the current colour, the cursor as "_" unless it
// stands after the last place.
void Draw(const char* buffer, int x, int y, int maxLen, int c, Cursor cursor) {
  HiddenMouse hidden;
  const int cw = gfx::TextWidth("X");
  gfx::Bar(x, y, x + maxLen * cw, y + gfx::TextHeight("X"));
  gfx::OutTextXY(x, y, buffer);
  if (cursor == Cursor::Shown && c < maxLen) gfx::OutTextXY(x + c * cw, y, "_");
}

// One key; answers true for Enter. The cursor never leaves 0 .. maxLen.
bool HandleKey(char* buffer, int maxLen, int& c, int16_t code) {
  switch (static_cast<EditKey>(code)) {
    case EditKey::Backspace:
      // The line is cut at the new cursor position.
      if (c > 0) {
        --c;
        for (int i = c; i < maxLen; ++i) buffer[i] = ' ';
      }
      return false;
    case EditKey::Enter: return true;
    case EditKey::Home: c = 0; return false;
    case EditKey::Left:
      if (c > 0) --c;
      return false;
    case EditKey::Right:
      if (c < maxLen) ++c;
      return false;
    case EditKey::End: c = TrimmedLength(buffer, maxLen); return false;
    case EditKey::Delete:
      // With the cursor after the last place there is no character under it to delete.
      if (c < maxLen) {
        std::memmove(buffer + c, buffer + c + 1, static_cast<size_t>(maxLen - c - 1));
        buffer[maxLen - 1] = ' ';
      }
      return false;
  }
  if (code >= 32 && code <= 175 && c < maxLen) {
    buffer[c] = static_cast<char>(code);
    ++c;
  }
  return false;
}

}  // namespace

int16_t LineEdit(char* buffer, int16_t x, int16_t y, int16_t maxLen) {
  if (maxLen < 0) maxLen = 0;
  // The cursor starts after the text without its trailing spaces; the buffer is padded to
  // maxLen so every place can be typed over.
  int c = TrimmedLength(buffer, maxLen);
  for (int i = c; i < maxLen; ++i) buffer[i] = ' ';
  buffer[maxLen] = '\0';
  Draw(buffer, x, y, maxLen, c, Cursor::Shown);

  const Handle input = GetHandle("action");
  if (!input) return 0;
  auto* state = input.As<InputState>();
  input.Send(msg::kReset);
  state->kind = kKeyPress;  // so the loop starts
  bool finished = false;
  while (state->kind != kMousePress && !finished) {
    if (state->kind == kKeyPress) finished = HandleKey(buffer, maxLen, c, state->value);
    Draw(buffer, x, y, maxLen, c, Cursor::Shown);
    input.Send(msg::kReset);
    if (!finished) input.Send(msg::kAct);
  }
  // A mouse press that ended the edit stays pending for the caller.
  Draw(buffer, x, y, maxLen, c, Cursor::Hidden);
  return finished ? 1 : 0;
}

}  // namespace qlt
