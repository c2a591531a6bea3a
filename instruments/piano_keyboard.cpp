// PianoKeyboard: the on-screen piano.
#include "instruments/piano_keyboard.h"

#include "instruments/instrument_colours.h"
#include "platform/graphics.h"
#include "toolkit/drawing.h"
#include "toolkit/element.h"
#include "toolkit/mouse.h"

namespace qlt {
namespace {

// One octave from C: each white key's shape, and whether a black key follows it.
struct OctaveStep {
  // The outline that leaves room for the black keys beside this white key; the top key of the
  // keyboard replaces it with Plain.
  KeyShape shape;
  int semitones;  // up to the next white key
  bool blackAbove;
};
// The semitones add up to 12, so seven steps lead to the next C. A step of 2 goes with blackAbove
// true and a step of 1 with false; the two must stay in agreement or notes would be skipped or
// doubled.
constexpr OctaveStep kOctave[7] = {{KeyShape::NotchRight, 2, true}, {KeyShape::NotchBoth, 2, true},
                                   {KeyShape::NotchLeft, 1, false}, {KeyShape::NotchRight, 2, true},
                                   {KeyShape::NotchBoth, 2, true},  {KeyShape::NotchBoth, 2, true},
                                   {KeyShape::NotchLeft, 1, false}};

// Places a black key across the gap after the white key below it. With W = 10 and that key at x
// 50, the gap is 60 to 61 and the black key starts at 57, being W - 4 = 6 wide.
int16_t BlackKeyX(const WhiteKey* below, int whiteWidth) {
  return static_cast<int16_t>(below->x + whiteWidth / 2 + 2);
}

Answer Create(const char* name, const Args& args) {
  auto* p = NewElement<PianoKeyboard>(name, args);
  p->whiteWidth = args.Word(2);
  p->whiteHeight = args.Word(3);
  p->idleAction = args.Action(4);
  const InstrumentColours colours = ReadInstrumentColours();
  p->frameColour = colours.frame;
  p->framePattern = colours.framePattern;
  p->border = 2;
  const int W = p->whiteWidth, H = p->whiteHeight;

  // Only the lowest white and black keys are created in full; the later ones are cloned from the
  // neighbour before them, so these two fix the size and height of all.
  p->whiteKeys[0] =
      Send(WhiteKeyProc, msg::kCreate, "key1", p->x + p->border, p->y + p->border, W, H, W / 2,
           (2 * H) / 3, static_cast<int>(KeyShape::NotchRight), kPianoLowNote, nullptr)
          .As<WhiteKey>();
  p->blackKeys[0] = Send(BlackKeyProc, msg::kCreate, "key2", BlackKeyX(p->whiteKeys[0], W),
                         p->y + p->border, W - 4, (2 * H) / 3, kPianoLowNote + 1, nullptr)
                        .As<BlackKey>();
  int note = kPianoLowNote;
  int black = 1;
  for (int i = 1; i < kWhiteKeyCount; ++i) {
    // The step belongs to the previous white key, hence i - 1. From 36 the notes run 38, 40, 41,
    // and i = 28 reaches 36 + 4 * 12 = 84.
    note += kOctave[(i - 1) % 7].semitones;
    // The highest key has no black key to its right, so it gets the plain shape and no black
    // clone, although its place in the octave is that of C.
    const bool top = i == kWhiteKeyCount - 1;
    const KeyShape shape = top ? KeyShape::Plain : kOctave[i % 7].shape;
    p->whiteKeys[i] =
        Send(WhiteKeyProc, msg::kClone, p->whiteKeys[i - 1], static_cast<int>(shape), note)
            .As<WhiteKey>();
    // The white key must be cloned first, because its x places the black one. Five black keys in
    // each of four octaves, with the one made before the loop, fill exactly the 20 places.
    if (!top && kOctave[i % 7].blackAbove) {
      p->blackKeys[black] = Send(BlackKeyProc, msg::kClone, p->blackKeys[black - 1],
                                 BlackKeyX(p->whiteKeys[i], W), note + 1)
                                .As<BlackKey>();
      ++black;
    }
  }
  p->whiteCount = kWhiteKeyCount;
  p->blackCount = kBlackKeyCount;
  // Each white key takes its width and a 2-pixel gap. With W = 10 the keyboard is 29 * 12 + 4 =
  // 352 wide.
  p->w = static_cast<int16_t>(kWhiteKeyCount * (W + 2) + 2 * p->border);
  p->h = static_cast<int16_t>(H + 2 * p->border);
  return Answer(p);
}

void Show(const PianoKeyboard* p) {
  HiddenMouse hidden;
  gfx::SetFillSolid(0);
  // The order counts, as each bar covers part of the one before: a rim two pixels outside the
  // keyboard, the patterned frame, then the interior.
  gfx::Bar(p->x - 2, p->y - 2, p->x + p->w + 1, p->y + p->h + 1);
  gfx::SetFillPattern(p->framePattern, p->frameColour);
  gfx::Bar(p->x, p->y, p->x + p->w - 1, p->y + p->h - 1);
  gfx::SetFillSolid(0);
  gfx::Bar(p->x + p->border, p->y + p->border, p->x + p->w - 2 * p->border,
           p->y + p->h - 2 * p->border);
  // Black keys are sent nothing here; their places show what the interior fill and the notched
  // white keys leave.
  for (WhiteKey* key : p->whiteKeys) Send(WhiteKeyProc, msg::kShow, key);
}

// The first key under the pointer gets the message, black keys first: a black key wins over
// the white key beneath it. Answers that key's note, or 0 when the pointer is on the frame.
int16_t HitKey(const PianoKeyboard* p, Message message, int16_t expected) {
  for (BlackKey* key : p->blackKeys) {
    if (Send(BlackKeyProc, msg::kActiveQ, key).value() != 0) {
      // Only "quiz" carries the expected note; "ACT" goes to the key without arguments.
      return (message == msg::kQuiz ? Send(BlackKeyProc, message, key, expected)
                                    : Send(BlackKeyProc, message, key))
          .word();
    }
  }
  for (WhiteKey* key : p->whiteKeys) {
    if (Send(WhiteKeyProc, msg::kActiveQ, key).value() != 0) {
      return (message == msg::kQuiz ? Send(WhiteKeyProc, message, key, expected)
                                    : Send(WhiteKeyProc, message, key))
          .word();
    }
  }
  return 0;
}

// The key of a note, black keys searched first; a note off the keyboard reaches nothing.
template <class... A>
void ToKeyOfNote(const PianoKeyboard* p, int16_t note, Message message, A... args) {
  // The search stops at the first match, since no two keys share a note.
  for (BlackKey* key : p->blackKeys) {
    if (key->note == note) {
      Send(BlackKeyProc, message, key, args...);
      return;
    }
  }
  for (WhiteKey* key : p->whiteKeys) {
    if (key->note == note) {
      Send(WhiteKeyProc, message, key, args...);
      return;
    }
  }
}

}  // namespace

Answer PianoKeyboardProc(Message message, Target target, const Args& args) {
  if (message == msg::kCreate) return Create(target.name(), args);
  auto* p = target.As<PianoKeyboard>();
  if (message == msg::kShow) {
    Show(p);
    return 0;
  }
  if (message == msg::kAct) {
    const int16_t note = HitKey(p, msg::kAct, 0);
    // A note of 0 can stand for no key hit because the lowest key is 36. The idle action then
    // supplies the answer, if there is one.
    if (note == 0 && p->idleAction != nullptr) return p->idleAction();
    return note;
  }
  if (message == msg::kQuiz) return HitKey(p, msg::kQuiz, args.Word(0));
  if (message == msg::kPlayAct) {
    // The note only selects the key, which knows its own note and is sent just the duration.
    ToKeyOfNote(p, args.Word(0), msg::kPlayAct, static_cast<int>(args.Word(1)));
    return 0;
  }
  if (message == msg::kOnAction || message == msg::kOffAction) {
    ToKeyOfNote(p, args.Word(0), message);
    return 0;
  }
  if (message == msg::kDestroy) {
    // The keyboard owns its 49 keys, so each is destroyed before the arrays holding their pointers
    // are freed.
    for (WhiteKey* key : p->whiteKeys) Send(WhiteKeyProc, msg::kDestroy, key);
    for (BlackKey* key : p->blackKeys) Send(BlackKeyProc, msg::kDestroy, key);
    delete p;
    return 0;
  }
  return ElementProc(message, target, args);
}

}  // namespace qlt
