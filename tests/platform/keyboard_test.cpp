// The keyboard buffer (order, the 16-key limit) and the translation of typed text to the PC's
// character set.
#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace pc {
namespace {

// Reads the buffer back through Take and Available to see which keys survive, then lets it refill
// and empties it with Clear. The table test after it calls UnicodeToCp437 directly and needs no
// Keyboard.
TEST(KeyboardTest, KeepsOrderAndDropsKeysBeyondSixteen) {
  Keyboard keyboard;
  // Pushes 16 to 19, the letters 'q' to 't', find the buffer full and are lost; the older 'a' to
  // 'p' stay.
  for (int i = 0; i < 20; ++i) keyboard.Push({uint8_t('a' + i), uint8_t(i)});
  KeyStroke key;
  for (int i = 0; i < 16; ++i) {
    ASSERT_TRUE(keyboard.Take(key));
    EXPECT_EQ(key.character, 'a' + i);
    EXPECT_EQ(key.scan, i);
  }
  EXPECT_FALSE(keyboard.Available());
  EXPECT_FALSE(keyboard.Take(key));

  keyboard.Push({0, scan::kF1});
  ASSERT_TRUE(keyboard.Available()) << "a drained buffer takes keys again";
  keyboard.Clear();
  EXPECT_FALSE(keyboard.Available());
}

TEST(KeyboardTest, UnicodeToCodePage437) {
  struct Case {
    char32_t unicode;
    uint8_t code;
  };
  // Two characters may share a code, as U+00DF and U+03B2 do at 0xE1; 0 means no equivalent.
  const Case cases[] = {
      {U'A', 65},        {U'~', 126},       {U' ', 32},         {U'\u00C7', 0x80},
      {U'\u00E9', 0x82}, {U'\u00C5', 0x8F}, {U'\u00FF', 0x98},  {U'\u00D1', 0xA5},
      {U'\u00BD', 0xAB}, {U'\u00DF', 0xE1}, {U'\u03B2', 0xE1},  {U'\u00B5', 0xE6},
      {U'\u03BC', 0xE6}, {U'\u00B0', 0xF8}, {U'\u00A0', 0xFF},  {U'\u2591', 0xB0},
      {U'\u20AC', 0},    {U'\u4E2D', 0},    {U'\U0001F3B9', 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnicodeToCp437(c.unicode), c.code) << "U+" << std::hex << uint32_t(c.unicode);
  }
}

}  // namespace
}  // namespace pc
