// Reading and appending progress records.
#include "records/progress_file.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "core/clock.h"
#include "platform/dos.h"
#include "records/disk_message.h"
#include "records/user_names.h"

namespace qlt {
namespace {

// Converts scores to and from 4-byte records of two little-endian words, and keeps them in one
// file per user. DecodeProgressRecords and LatestScores work on bytes in memory, while ReadScores
// goes through the file itself and holds no more scores than asked for. AppendRecord is the
// writer: it brings the file to a multiple of 4 bytes before adding, because the readers step
// through it from offset 0 in whole records. Both file functions ask UserOnDisk first and close
// the file before they return.
int16_t Word(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

void PutWord(uint8_t* p, int16_t value) {
  // Word reverses this for negative values too: -2 is 0xFFFE, stored as FE FF, and the cast in
  // Word makes it -2 again.
  p[0] = static_cast<uint8_t>(value & 0xFF);
  p[1] = static_cast<uint8_t>((static_cast<uint16_t>(value) >> 8) & 0xFF);
}

}  // namespace

std::string ProgressFileName(int16_t user) { return "USER" + std::to_string(user) + ".PRG"; }

std::vector<ProgressRecord> DecodeProgressRecords(std::span<const uint8_t> bytes) {
  std::vector<ProgressRecord> records;
  records.reserve(bytes.size() / kProgressRecordBytes);
  // Adding on the left avoids size() - 4, which would wrap round for fewer than 4 bytes. Ten bytes
  // give records at 0 and 4.
  for (size_t at = 0; at + kProgressRecordBytes <= bytes.size(); at += kProgressRecordBytes) {
    records.push_back({Word(&bytes[at]), Word(&bytes[at + 2])});
  }
  return records;
}

std::vector<int16_t> LatestScores(std::span<const uint8_t> bytes, int16_t exercise,
                                  size_t capacity) {
  std::deque<int16_t> held;
  // With a capacity of 0 the size test below would hold at once and pop from an empty deque.
  if (capacity == 0) return {};
  for (size_t at = 0; at + kProgressRecordBytes <= bytes.size(); at += kProgressRecordBytes) {
    if (Word(&bytes[at]) != exercise) continue;
    if (held.size() == capacity) held.pop_front();
    held.push_back(Word(&bytes[at + 2]));
  }
  return {held.begin(), held.end()};
}

int16_t ReadScores(int16_t user, int16_t exercise, int16_t* scores, int16_t capacity) {
  if (capacity <= 0 || !UserOnDisk(user)) return 0;
  const std::string name = ProgressFileName(user);
  std::FILE* file = dos::OpenFile(name.c_str(), "rb");
  if (file == nullptr) return 0;
  // A failed seek and a failed ftell both end as -1, so one test below turns them away.
  const bool measured = std::fseek(file, 0, SEEK_END) == 0;
  const long size = measured ? std::ftell(file) : -1;
  if (size < 0 || static_cast<uint64_t>(size) > kLargestProgressFile ||
      std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return 0;
  }
  // Record by record, as the file may be long: only the latest `capacity` are kept. A file that
  // grows meanwhile is read to the limit.
  std::deque<int16_t> held;
  uint8_t record[kProgressRecordBytes];
  size_t read_bytes = 0;
  while (read_bytes < kLargestProgressFile &&
         std::fread(record, 1, sizeof record, file) == sizeof record) {
    read_bytes += sizeof record;
    if (Word(record) != exercise) continue;
    // The oldest score makes room for the new one: with capacity 3, scores 1 to 5 leave 3, 4, 5.
    if (held.size() == static_cast<size_t>(capacity)) held.pop_front();
    held.push_back(Word(record + 2));
  }
  std::fclose(file);
  // The caller's array needs room for `capacity` scores; elements past the answered count are not
  // written.
  std::copy(held.begin(), held.end(), scores);
  return static_cast<int16_t>(held.size());
}

AppendResult AppendRecord(int16_t user, int16_t exercise, int16_t score) {
  if (!UserOnDisk(user)) return AppendResult::NotOpened;  // the file is another user's
  const std::string name = ProgressFileName(user);
  WaitSteady(10);
  std::FILE* file = dos::OpenFile(name.c_str(), "ab");
  WaitSteady(10);
  if (file == nullptr) return AppendResult::NotOpened;
  // In append mode the position before the first write need not be the end, so it is set before
  // the size is asked.
  std::fseek(file, 0, SEEK_END);
  long size = std::ftell(file);
  if (size > 0 && size % kProgressRecordBytes != 0) {
    // The remains of an earlier short write: without its bytes the records stay aligned.
    size -= size % kProgressRecordBytes;
    dos::SetFileSize(file, size);
  }
  uint8_t record[kProgressRecordBytes];
  PutWord(record, exercise);
  PutWord(record + 2, score);
  const bool whole = dos::WriteFile(file, record, sizeof record, 1) == 1;
  // Here size is already the aligned length: if 2 of 4 bytes reached an 8-byte file, it is cut
  // back to 8. With an unknown size nothing is cut.
  if (!whole && size >= 0) dos::SetFileSize(file, size);
  std::fclose(file);
  if (whole) return AppendResult::Appended;
  ShowDiskMessage();
  return AppendResult::ShortWrite;
}

}  // namespace qlt
