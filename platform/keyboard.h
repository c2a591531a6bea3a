// The BIOS keyboard buffer: each key is a character code, or 0 and the scan code for an extended
// key (F1 59, Home 71, Left 75, Right 77, End 79, Delete 83 ...). Thread-safe, 16 keys deep.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

namespace pc {

struct KeyStroke {
  uint8_t character = 0;  // 0 for an extended key
  uint8_t scan = 0;
};

class Keyboard {
 public:
  void Push(KeyStroke key);
  bool Available() const;
  // Takes the next key; false when none waits.
  bool Take(KeyStroke& key);
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<KeyStroke> keys_;
};

// Scan codes of the extended keys the programs know.
namespace scan {
constexpr uint8_t kF1 = 59, kF10 = 68, kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77,
                  kEnd = 79, kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

// The code page 437 code of a Unicode character, or 0 when it has none.
uint8_t UnicodeToCp437(char32_t c);
// The Unicode character of a code page 437 letter or sign (codes 0x20-0x7E and 0x80-0xFF); 0 for
// the control codes 0x00-0x1F and 0x7F.
char32_t Cp437ToUnicode(uint8_t code);

}  // namespace pc
