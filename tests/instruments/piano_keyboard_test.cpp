// The piano keyboard: its keys at their pixels on every display kind, which key a click plays
// (black over white, the gap to the left key, nothing on the frame), the pressed looks, and the
// notes that have no key.
#include <gtest/gtest.h>

#include "instruments/instrument_panel.h"
#include "instruments/piano_keyboard.h"
#include "sound/input_object.h"
#include "tests/instruments/instrument_fixture.h"

namespace qlt {
namespace {

using testing::AllDisplays;
using testing::DisplayCase;
using testing::InstrumentScreen;

// The caller owns the keyboard and ends it with kDestroy. The last argument is the idle action;
// with nullptr here, a click on the frame answers 0.
PianoKeyboard* MakeKeys(int16_t kind) {
  const InstrumentPlace place = InstrumentPlaceFor(kind);
  return Send(PianoKeyboardProc, msg::kCreate, "keys", place.keyboardX, place.keyboardY,
              place.whiteWidth, place.whiteHeight, nullptr)
      .As<PianoKeyboard>();
}

TEST(PianoKeyboardTest, KeysLieAtTheirPixelsOnEveryDisplay) {
  struct Size {
    int kind, w, h;
  };
  // The widths follow from the keys: 29 white keys, each with a two-pixel gap after it, plus two
  // pixels of frame on either side. With keys 19 wide that is 29 * 21 + 4 = 613. The height is the
  // white key's plus 4.
  for (const Size size :
       {Size{0, 671, 104}, Size{1, 613, 64}, Size{2, 613, 104}, Size{3, 613, 104}}) {
    SCOPED_TRACE(size.kind);
    InstrumentScreen screen(DisplayCase{size.kind});
    PianoKeyboard* keys = MakeKeys(static_cast<int16_t>(size.kind));
    EXPECT_EQ(keys->w, size.w);
    EXPECT_EQ(keys->h, size.h);
    const int W = keys->whiteWidth, H = keys->whiteHeight;
    for (int i = 0; i < kWhiteKeyCount; ++i) {
      EXPECT_EQ(keys->whiteKeys[i]->x, keys->x + 2 + i * (W + 2));
      EXPECT_EQ(keys->whiteKeys[i]->y, keys->y + 2);
    }
    // One below the lowest note, so the first key passes and the loop then demands strictly rising
    // notes from left to right.
    int16_t previous = 35;
    for (const WhiteKey* key : keys->whiteKeys) {
      EXPECT_GT(key->note, previous);
      previous = key->note;
    }
    EXPECT_EQ(keys->whiteKeys[28]->note, kPianoHighNote);
    EXPECT_EQ(keys->whiteKeys[28]->shape, KeyShape::Plain);
    // With white keys of 19 x 100 a black key is 15 wide and 2 * 100 / 3 = 66 high, the division
    // rounding down. The pixel and click tests below rely on these numbers.
    EXPECT_EQ(keys->blackKeys[0]->w, W - 4);
    EXPECT_EQ(keys->blackKeys[0]->h, 2 * H / 3);
    EXPECT_EQ(keys->blackKeys[19]->note, 82);
    // The first white and the first black key carry names of their own; the later ones checked
    // here share "key".
    EXPECT_STREQ(keys->whiteKeys[0]->name, "key1");
    EXPECT_STREQ(keys->blackKeys[0]->name, "key2");
    EXPECT_STREQ(keys->whiteKeys[1]->name, "key");
    EXPECT_STREQ(keys->blackKeys[19]->name, "key");
    Send(PianoKeyboardProc, msg::kDestroy, keys);
  }
}

// Row 320 lies below the black keys, which end at row 302, so the white keys have their full width
// there.
TEST(PianoKeyboardTest, SixteenColourPictureMatchesTheLayout) {
  InstrumentScreen screen(DisplayCase{2});
  PianoKeyboard* keys = MakeKeys(2);
  Send(PianoKeyboardProc, msg::kShow, keys);
  const int white = screen.Ink(screen.scheme()->whiteKeyColour);
  const int frame = screen.Ink(screen.scheme()->instrumentFrameColour);
  const int down = screen.Ink(screen.scheme()->keyDownColour);
  // White key 0 spans x 16-34 below the black keys; key 1 starts at 37.
  EXPECT_EQ(screen.Pixel(15, 320), frame);
  EXPECT_EQ(screen.Pixel(16, 320), white);
  EXPECT_EQ(screen.Pixel(34, 320), white);
  // The gap is two pixels of colour 0, so the next key starts at 16 + 19 + 2 = 37.
  EXPECT_EQ(screen.Pixel(35, 320), 0);
  EXPECT_EQ(screen.Pixel(36, 320), 0);
  EXPECT_EQ(screen.Pixel(37, 320), white);
  // Beside black key 37 (x 27-41) the white keys are cut back; the frame is brown.
  EXPECT_EQ(screen.Pixel(26, 250), white);
  EXPECT_EQ(screen.Pixel(27, 250), 0);
  EXPECT_EQ(screen.Pixel(14, 300), frame);
  EXPECT_EQ(screen.Pixel(14 + 613 - 1, 300), frame);

  Send(PianoKeyboardProc, msg::kOnAction, keys, 37);
  // These are the opposite corners of the black key: 27 + 15 - 1 = 41 and 237 + 66 - 1 = 302. The
  // pixels just outside must stay white, so pressing may repaint nothing beyond the key.
  EXPECT_EQ(screen.Pixel(27, 237), down);
  EXPECT_EQ(screen.Pixel(41, 302), down);
  EXPECT_EQ(screen.Pixel(42, 250), white);  // D beside it
  EXPECT_EQ(screen.Pixel(30, 303), white);  // below it the lower part of C begins
  EXPECT_EQ(screen.Pixel(26, 250), white);
  Send(PianoKeyboardProc, msg::kOffAction, keys, 37);
  EXPECT_EQ(screen.Pixel(27, 237), 0);
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

// Act answers the note under the pointer and sounds it. Quiz is asked about note 60 each time, yet
// it must answer the note that was clicked, not the one it was given.
TEST(PianoKeyboardTest, AClickPlaysTheKeyUnderThePointer) {
  struct Case {
    int x, y;
    int note;  // 0: no key
    const char* where;
  };
  // Clicks follow the drawn pixels except in two respects. Both gap pixels belong to the key on
  // their left, and a key's bottom row does not count: black key 37 is drawn down to row 302, but
  // a click there plays the white key, and row 336, the last of the white keys, plays nothing.
  const Case cases[] = {
      {20, 320, 36, "white key 0"},
      {35, 320, 36, "gap right of key 0: the left key"},
      {36, 320, 36, "second pixel of the gap"},
      {37, 320, 38, "white key 1"},
      {30, 250, 37, "black key over white keys 0 and 1"},
      {27, 237, 37, "black key's top left pixel"},
      {41, 301, 37, "black key's last row but one"},
      {30, 302, 36, "black key's bottom row is outside it"},
      {610, 300, 84, "top C"},
      {14, 300, 0, "left frame"},
      {15, 300, 0, "left frame, inner pixel"},
      {100, 236, 0, "top frame"},
      {100, 336, 0, "bottom row of the keys"},
      {625, 300, 0, "right frame"},
  };
  InstrumentScreen screen(DisplayCase{2});
  PianoKeyboard* keys = MakeKeys(2);
  Send(PianoKeyboardProc, msg::kShow, keys);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    screen.SetPointer(c.x, c.y);
    EXPECT_EQ(Send(PianoKeyboardProc, msg::kAct, keys).value(), c.note);
    const std::vector<int> notes = screen.TakeNotes();
    EXPECT_EQ(notes, c.note ? std::vector<int>{c.note} : std::vector<int>{});
    EXPECT_EQ(Send(PianoKeyboardProc, msg::kQuiz, keys, 60).value(), c.note);
    // Empties the record again after the quiz, so that the next case compares only the notes of
    // its own act.
    screen.TakeNotes();
  }
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

int16_t idleCalls = 0;
int16_t CountIdle() {
  ++idleCalls;
  // No key has note 99, so this answer can only have come from the idle action.
  return 99;
}

// The idle action's result becomes the answer of act when no key is hit. Quiz on the same spot
// answers 0 without calling it.
TEST(PianoKeyboardTest, IdleActionRunsOnlyForACTOnTheFrame) {
  InstrumentScreen screen(DisplayCase{2});
  auto* keys = Send(PianoKeyboardProc, msg::kCreate, "keys", 14, 235, 19, 100, CountIdle)
                   .As<PianoKeyboard>();
  idleCalls = 0;
  screen.SetPointer(14, 300);
  EXPECT_EQ(Send(PianoKeyboardProc, msg::kAct, keys).value(), 99);
  EXPECT_EQ(Send(PianoKeyboardProc, msg::kQuiz, keys, 36).value(), 0);
  screen.SetPointer(20, 320);
  EXPECT_EQ(Send(PianoKeyboardProc, msg::kAct, keys).value(), 36);
  // One count covers all three messages since the reset: only the act on the frame may have added
  // to it.
  EXPECT_EQ(idleCalls, 1);
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

TEST(PianoKeyboardTest, PressedLooksOnEveryDisplay) {
  for (const DisplayCase& display : AllDisplays()) {
    SCOPED_TRACE(display.tag);
    InstrumentScreen screen(display);
    PianoKeyboard* keys = MakeKeys(static_cast<int16_t>(display.kind));
    Send(PianoKeyboardProc, msg::kShow, keys);
    // Two octaves above the lowest C: 2 * 7 white keys and 2 * 5 black keys come before these two.
    // The assertions below confirm the indexes before any pixel is read.
    const WhiteKey* c = keys->whiteKeys[14];  // middle C
    const BlackKey* cSharp = keys->blackKeys[10];
    ASSERT_EQ(c->note, 60);
    ASSERT_EQ(cSharp->note, 61);
    // Near the bottom of the key, well below the black keys, where the white key is not cut back.
    const int lowY = c->y + c->h - 5;
    const int released = screen.Pixel(c->x + 1, lowY);
    EXPECT_EQ(released, screen.Ink(screen.scheme()->whiteKeyColour));

    // A white key goes to the key-down colour (black on the two-colour and monochrome ones).
    Send(PianoKeyboardProc, msg::kOnAction, keys, 60);
    EXPECT_EQ(screen.Pixel(c->x + 1, lowY), screen.Ink(screen.scheme()->keyDownColour));
    Send(PianoKeyboardProc, msg::kOffAction, keys, 60);
    EXPECT_EQ(screen.Pixel(c->x + 1, lowY), released);

    // A black key pressed in black shows close dots in colour 1 instead.
    Send(PianoKeyboardProc, msg::kOnAction, keys, 61);
    // A released black key is colour 0, so every other pixel in the cell comes from the pressed
    // look. Where the key-down colour is 0 too, a solid fill would not show, hence the dots: 2 in
    // each of 4 rows make 8, against 64 for a solid cell.
    int lit = 0;
    for (int y = cSharp->y; y < cSharp->y + 8; ++y) {
      for (int x = cSharp->x; x < cSharp->x + 8; ++x) lit += screen.Pixel(x, y) != 0;
    }
    if (screen.scheme()->keyDownColour == 0) {
      EXPECT_EQ(lit, 8) << "two dots in every other row of an 8 x 8 cell";
    } else {
      EXPECT_EQ(lit, 64);
    }
    Send(PianoKeyboardProc, msg::kOffAction, keys, 61);
    EXPECT_EQ(screen.Pixel(cSharp->x + 3, cSharp->y + 3), 0);
    Send(PianoKeyboardProc, msg::kDestroy, keys);
  }
}

TEST(PianoKeyboardTest, NotesOffTheKeyboardReachNoKey) {
  InstrumentScreen screen(DisplayCase{2});
  PianoKeyboard* keys = MakeKeys(2);
  Send(PianoKeyboardProc, msg::kShow, keys);
  const std::vector<uint8_t> before = screen.Pixels();
  // 35 and 85 are the nearest notes outside the range 36 to 84; -1 and 200 are not MIDI notes at
  // all.
  for (int note : {0, 35, 85, 127, -1, 200}) {
    SCOPED_TRACE(note);
    EXPECT_EQ(Send(PianoKeyboardProc, msg::kOnAction, keys, note).value(), 0);
    EXPECT_EQ(Send(PianoKeyboardProc, msg::kPlayAct, keys, note, 50).value(), 0);
    EXPECT_EQ(Send(PianoKeyboardProc, msg::kOffAction, keys, note).value(), 0);
  }
  EXPECT_EQ(screen.Pixels(), before);
  EXPECT_TRUE(screen.TakeNotes().empty());
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

TEST(PianoKeyboardTest, ShowingANoteIsSilentAndPlayingOneSoundsIt) {
  InstrumentScreen screen(DisplayCase{2});
  PianoKeyboard* keys = MakeKeys(2);
  Send(PianoKeyboardProc, msg::kShow, keys);
  const std::vector<uint8_t> before = screen.Pixels();
  Send(PianoKeyboardProc, msg::kOnAction, keys, 60);
  EXPECT_NE(screen.Pixels(), before);
  Send(PianoKeyboardProc, msg::kOffAction, keys, 60);
  EXPECT_EQ(screen.Pixels(), before);
  EXPECT_TRUE(screen.TakeNotes().empty());

  // "play act" lights the key for the note's time and leaves it released.
  EXPECT_EQ(Send(PianoKeyboardProc, msg::kPlayAct, keys, 61, 20).value(), 0);
  EXPECT_EQ(screen.TakeNotes(), std::vector<int>{61});
  EXPECT_EQ(screen.Pixels(), before);
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

TEST(PianoKeyboardTest, AKeyStaysPressedWhileTheButtonIsHeld) {
  InstrumentScreen screen(DisplayCase{2});
  PianoKeyboard* keys = MakeKeys(2);
  Send(PianoKeyboardProc, msg::kShow, keys);
  const int down = screen.Ink(screen.scheme()->keyDownColour);
  // No pixel has the value -1, so the check below also fails if the hook never ran.
  int seen = -1;
  screen.SetPointer(20, 320);
  // Act does not return until the button is up, so the pressed look can only be read from inside
  // the wait, by this hook.
  screen.HoldButton(3, [&] { seen = screen.Pixel(20, 320); });
  EXPECT_EQ(Send(PianoKeyboardProc, msg::kAct, keys).value(), 36);
  EXPECT_EQ(seen, down);
  EXPECT_EQ(screen.buttonAsks(), 4) << "three held, then released";
  EXPECT_EQ(screen.Pixel(20, 320), screen.Ink(screen.scheme()->whiteKeyColour));
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

TEST(PianoKeyboardTest, ABlackKeyWaitsForTheMouseDriversButton) {
  // The press is held for 80 ms of machine time, then released.
  InstrumentScreen screen(DisplayCase{2}, "press 30 250\nwait 80\nrelease\nwait 500\n");
  PianoKeyboard* keys = MakeKeys(2);
  Send(PianoKeyboardProc, msg::kShow, keys);
  // The input object has to take the scripted press first: the keyboard finds the key from the
  // pointer position stored there.
  Send(InputObjectProc, msg::kAct, screen.input());
  ASSERT_EQ(screen.input()->x, 30);
  // Both readings come from the machine's virtual clock, so the bounds do not depend on how fast
  // the test itself runs. The lower bound is the scripted 80 ms; the upper one leaves room for the
  // note and the polling but catches a wait that misses the release.
  const int64_t start_us = screen.machine().clock().now_us();
  EXPECT_EQ(Send(PianoKeyboardProc, msg::kAct, keys).value(), 37);
  const int64_t held_us = screen.machine().clock().now_us() - start_us;
  EXPECT_GE(held_us, 80000);
  EXPECT_LT(held_us, 200000);
  EXPECT_EQ(screen.Pixel(30, 250), 0);
  EXPECT_EQ(screen.TakeNotes(), std::vector<int>{37});
  Send(PianoKeyboardProc, msg::kDestroy, keys);
}

}  // namespace
}  // namespace qlt
