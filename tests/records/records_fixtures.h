// Fixtures of the records tests: old-format files built byte by byte as the old program wrote
// them, and a scratch working folder the program reads and writes them in.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/option_set_record.h"

namespace qlt::testing {

using Bytes = std::vector<uint8_t>;

// A name slot as the old program wrote it: 20 characters padded with spaces, NUL.
Bytes NameSlot(const std::string& name);
// "QLT.CFG": the names in slots 0.. (missing slots blank), then the 22 spare bytes.
Bytes NameFile(const std::vector<std::string>& names, const Bytes& spare = Bytes(22, 0));
// Progress records (exercise, score), little-endian, then an optional fragment.
Bytes ProgressBytes(const std::vector<std::pair<int16_t, int16_t>>& records,
                    const Bytes& fragment = {});

// A fresh empty folder for this test (removed first if a previous run left it).
std::filesystem::path FreshFolder(const std::string& tag);
Bytes ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

// The 16-bit word at a byte offset.
int16_t WordAt(const Bytes& bytes, size_t offset);

}  // namespace qlt::testing
