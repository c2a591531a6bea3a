// The progress file "USER%d.PRG": 4-byte records (exercise number, progress score; 16-bit
// little-endian), oldest first, records of every exercise mixed; a trailing fragment is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qlt {

inline constexpr int kProgressRecordBytes = 4;
// The largest progress file read: 4 MiB, 1 048 576 runs (a hundred runs a day for 28 years). A
// larger file holds no history the program wrote and is read as an unreadable one.
inline constexpr size_t kLargestProgressFile = size_t{4} << 20;

struct ProgressRecord {
  int16_t exercise = 0;
  int16_t score = 0;
};

// "USER3.PRG" for user 3.
std::string ProgressFileName(int16_t user);

// The whole records in the bytes (a trailing fragment of fewer than 4 bytes is left out).
std::vector<ProgressRecord> DecodeProgressRecords(std::span<const uint8_t> bytes);
// The most recent `capacity` scores of one exercise, oldest first.
std::vector<int16_t> LatestScores(std::span<const uint8_t> bytes, int16_t exercise,
                                  size_t capacity);

// Reads the user's file: the most recent `capacity` scores of the exercise, oldest first, into
// `scores`; answers how many (0 when there is no file, it is larger than kLargestProgressFile,
// or for a user not on the disk).
int16_t ReadScores(int16_t user, int16_t exercise, int16_t* scores, int16_t capacity);

enum class AppendResult { Appended, NotOpened, ShortWrite };

// Appends one record to the user's file (after the 100 ms waits the old program made around
// opening). A file that ends in a fragment is cut back to its whole records first, so the new
// record is read as itself; a write that stops short is undone the same way. A file that
// cannot be opened is silently not written, nor is the file of a user not on the disk
// (UserOnDisk); a short write shows the disk message.
AppendResult AppendRecord(int16_t user, int16_t exercise, int16_t score);

}  // namespace qlt
