// The records tests' file fixtures.
#include "tests/records/records_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace qlt::testing {

// Builds 21 bytes. The resize both pads and cuts, so "Ann" and "Ann   " give the same slot and a
// longer name keeps its first 20 characters.
Bytes NameSlot(const std::string& name) {
  Bytes slot(name.begin(), name.end());
  slot.resize(20, ' ');
  slot.push_back(0);
  return slot;
}

// Six slots of 21 bytes and the default spare give 148 bytes. Names after the sixth are ignored.
Bytes NameFile(const std::vector<std::string>& names, const Bytes& spare) {
  Bytes file;
  for (size_t i = 0; i < 6; ++i) {
    const Bytes slot = NameSlot(i < names.size() ? names[i] : "");
    file.insert(file.end(), slot.begin(), slot.end());
  }
  file.insert(file.end(), spare.begin(), spare.end());
  return file;
}

// The record {1, 500} becomes 01 00 F4 01, as 500 is 0x01F4.
Bytes ProgressBytes(const std::vector<std::pair<int16_t, int16_t>>& records,
                    const Bytes& fragment) {
  Bytes bytes;
  for (auto [exercise, score] : records) {
    for (int16_t word : {exercise, score}) {
      bytes.push_back(static_cast<uint8_t>(word & 0xFF));
      bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(word) >> 8) & 0xFF));
    }
  }
  bytes.insert(bytes.end(), fragment.begin(), fragment.end());
  return bytes;
}

std::filesystem::path FreshFolder(const std::string& tag) {
  // Needs a running test, whose suite and name form the path. The leading colons reach
  // GoogleTest's namespace from inside qlt::testing.
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qlt-tests" /
                                    (std::string(info->test_suite_name()) + "." + info->name()) /
                                    ("work" + tag);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

Bytes ReadBytes(const std::filesystem::path& path) {
  // A missing file reads as empty, so check existence separately where that matters.
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

int16_t WordAt(const Bytes& bytes, size_t offset) {
  // An offset without two bytes throws instead of reading past the end.
  return static_cast<int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

}  // namespace qlt::testing
