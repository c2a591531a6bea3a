// Users' files: making them, damaging them, checking them afterwards.
#include "stored_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace monkey {
namespace {

namespace fs = std::filesystem;

constexpr size_t kNameFileBytes = 148;  // six slots of 20 characters and a NUL, 22 spare bytes
// Six slots of 21 bytes end here: 6 * 21 = 126, and 126 + 22 = 148.
constexpr size_t kSpareBytesAt = 126;
constexpr size_t kOptionFileBytes = 262;  // 131 words
constexpr size_t kRecordBytes = 4;        // exercise, score

enum class Kind { Names, Options, Progress, Other };

// Goes by the exact upper-case name: "USER3.CFG" has nine characters, a digit from 1 to 6 at index
// 4 and ".CFG" from index 5. "USER7.CFG" and "user3.cfg" are Other.
Kind KindOf(const std::string& name) {
  if (name == "QLT.CFG") return Kind::Names;
  if (name.size() == 9 && name.rfind("USER", 0) == 0 && name[4] >= '1' && name[4] <= '6') {
    if (name.substr(5) == ".CFG") return Kind::Options;
    if (name.substr(5) == ".PRG") return Kind::Progress;
  }
  return Kind::Other;
}

// A missing or unreadable file gives no bytes, which OptionFile and the checks then see as a wrong
// size or a change.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Words are stored low byte first: 1000 at word 3 puts E8 in byte 6 and 03 in byte 7. A word that
// does not fit whole is left out, which lets damaged files of any length be passed in.
void PutWord(std::vector<uint8_t>& bytes, size_t word, int value) {
  if (word * 2 + 1 >= bytes.size()) return;
  bytes[word * 2] = static_cast<uint8_t>(value & 0xFF);
  bytes[word * 2 + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// The cast brings the sign back, so FF FF reads as -1. There is no range check: the caller must
// have checked the size first.
int GetWord(const std::vector<uint8_t>& bytes, size_t word) {
  return static_cast<int16_t>(bytes[word * 2] | (bytes[word * 2 + 1] << 8));
}

// A name file with `users` names (sometimes with code-page characters or a formula's start),
// the other slots blank, and spare bytes of any value, which the program must keep.
std::vector<uint8_t> NameFile(Rng& rng, int users) {
  static const std::vector<std::string> kNames = {
      "Ann", "Bob", "=SUM(A1)", "Zoe Quaver", "\x81\x94\xE1 Orff", "ABCDEFGHIJKLMNOPQRST"};
  std::vector<uint8_t> bytes(kNameFileBytes, 0);
  for (int slot = 0; slot < 6; ++slot) {
    std::string name = slot < users ? rng.Pick(kNames) : "";
    // Pads with blanks to exactly 20 characters, so an unused slot holds blanks, not zeros. The
    // 21st byte keeps the NUL from the first fill: slot 2 takes bytes 42 to 61 and its NUL is byte
    // 62.
    name.resize(20, ' ');
    std::copy(name.begin(), name.end(), bytes.begin() + slot * 21);
  }
  for (size_t i = kSpareBytesAt; i < kNameFileBytes; ++i) {
    bytes[i] = rng.Chance(50) ? 0 : static_cast<uint8_t>(rng.Below(256));
  }
  return bytes;
}

std::vector<uint8_t> ProgressFile(Rng& rng) {
  std::vector<uint8_t> bytes;
  const int records = rng.Below(40);
  for (int i = 0; i < records; ++i) {
    const int exercise = rng.Below(16);
    const int score = rng.Between(0, 1000);
    // Four bytes, both numbers low byte first: exercise 5 with score 1000 becomes 05 00 E8 03. The
    // exercise stays below 16, the limit NotAWholeVersion sets for new records.
    bytes.insert(bytes.end(), {static_cast<uint8_t>(exercise), 0, static_cast<uint8_t>(score),
                               static_cast<uint8_t>(score >> 8)});
  }
  return bytes;
}

const int kWild[] = {0, 1, -1, 2, 127, 128, 255, 1000, 32767, -32768, 0x4000, 99};

int Wild(Rng& rng) { return kWild[rng.Below(static_cast<int>(std::size(kWild)))]; }

std::vector<uint8_t> OptionFile(Rng& rng, const std::string& corpus) {
  std::vector<uint8_t> bytes = ReadBytes(fs::path(corpus) / "user_options" / "level1");
  // A corpus file that is missing or of another size is replaced by zeros, so the result has 262
  // bytes either way.
  if (bytes.size() != kOptionFileBytes) bytes.assign(kOptionFileBytes, 0);
  // A whole file of another user: another exercise, instrument, volume.
  PutWord(bytes, 117, rng.Below(16));
  PutWord(bytes, 115, rng.Below(2));
  PutWord(bytes, 3, rng.Between(1, 100));
  // Now and then fields no editor would give them, the rest whole: melody length, volume,
  // duration, channel, the range and root, level, countdown, first note, speaker, drills, the
  // flags, instrument, exercise.
  if (rng.Chance(35)) {
    for (int n = rng.Between(1, 6); n > 0; --n) {
      // The second roll is made only when the first fails: 60% of the words come from the first
      // range, 28% (70% of the other 40%) from the second and 12% from the last. The same word may
      // come up twice, and then the later value stays.
      const int word = rng.Chance(60)   ? rng.Between(2, 14)
                       : rng.Chance(70) ? rng.Between(15, 114)
                                        : rng.Between(115, 117);
      PutWord(bytes, static_cast<size_t>(word), Wild(rng));
    }
  }
  return bytes;
}

// Damage of the kinds a disk, an editor or an old program version leaves.
void Damage(Rng& rng, std::vector<uint8_t>& bytes) {
  switch (rng.Below(6)) {
    // The new length may be anything from 0 to the present size, so the file can end up empty or
    // as it was. The + 1 also keeps the range from being zero for an empty file.
    case 0: bytes.resize(static_cast<size_t>(rng.Below(static_cast<int>(bytes.size()) + 1))); break;
    case 1:
      for (int n = rng.Between(1, 300); n > 0; --n)
        bytes.push_back(static_cast<uint8_t>(rng.Below(256)));
      break;
    case 2:
      // An empty file has no byte to pick, so the loop ends at once; the next case likewise needs
      // at least one whole word.
      for (int n = rng.Between(1, 20); n > 0 && !bytes.empty(); --n) {
        bytes[static_cast<size_t>(rng.Below(static_cast<int>(bytes.size())))] =
            static_cast<uint8_t>(rng.Below(256));
      }
      break;
    case 3:
      for (int n = rng.Between(1, 12); n > 0 && bytes.size() >= 2; --n) {
        PutWord(bytes, static_cast<size_t>(rng.Below(static_cast<int>(bytes.size() / 2))),
                Wild(rng));
      }
      break;
    // One roll decides for the whole file: all FF or all 00.
    case 4: std::fill(bytes.begin(), bytes.end(), rng.Chance(50) ? 0xFF : 0x00); break;
    default:
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng.Below(256));
      break;
  }
}

// Now and then damaged, read-only or a folder.
StoredFile Stored(Rng& rng, const std::string& name, std::vector<uint8_t> bytes, bool may_damage) {
  StoredFile file{name, false, false, std::move(bytes)};
  if (may_damage && rng.Chance(45)) Damage(rng, file.bytes);
  if (rng.Chance(8)) file.read_only = true;
  if (may_damage && rng.Chance(3)) {
    file.directory = true;
    file.bytes.clear();
  }
  return file;
}

// Each file has its own roll, so a user may have settings without progress, the reverse, both or
// neither.
void AddUserFiles(Rng& rng, std::vector<StoredFile>& files, int user, const std::string& corpus) {
  const std::string base = "USER" + std::to_string(user);
  if (rng.Chance(65)) files.push_back(Stored(rng, base + ".CFG", OptionFile(rng, corpus), true));
  if (rng.Chance(65)) files.push_back(Stored(rng, base + ".PRG", ProgressFile(rng), true));
}

}  // namespace

std::vector<StoredFile> MakeStoredFiles(Rng& rng, Start start, const std::string& corpus) {
  std::vector<StoredFile> files;
  switch (start) {
    case Start::NameEntry:
      // No name file, or one whose first slot is blank: the list has no users.
      if (rng.Chance(25)) files.push_back(Stored(rng, "QLT.CFG", NameFile(rng, 0), false));
      if (rng.Chance(30)) AddUserFiles(rng, files, 1, corpus);
      break;
    case Start::UserList: {
      const int users = rng.Between(1, 6);
      // Passed as not to be damaged, so that the list keeps the users it was made with; it may
      // still be read-only. The files that follow belong to exactly these users.
      files.push_back(Stored(rng, "QLT.CFG", NameFile(rng, users), false));
      for (int user = 1; user <= users; ++user) AddUserFiles(rng, files, user, corpus);
      break;
    }
    case Start::SkipUsers:
      // A quarter of these sessions start with no files at all. Of the rest, 60% get a name file,
      // 45% of all, and here it may be damaged.
      if (rng.Chance(25)) break;
      if (rng.Chance(60)) {
        files.push_back(Stored(rng, "QLT.CFG", NameFile(rng, rng.Between(0, 6)), true));
      }
      AddUserFiles(rng, files, 1, corpus);
      break;
  }
  return files;
}

void LayFiles(const std::vector<StoredFile>& files, const std::string& folder) {
  for (const StoredFile& file : files) {
    const fs::path path = fs::path(folder) / file.name;
    if (file.directory) {
      fs::create_directory(path);
      continue;
    }
    {
      // The inner block closes the stream, so the bytes are written out before the mode changes.
      // chmod has to come last, as a file of mode 0444 could not be opened for writing.
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(file.bytes.data()),
                static_cast<std::streamsize>(file.bytes.size()));
    }
    if (file.read_only) chmod(path.c_str(), 0444);
  }
}

namespace {

// What is wrong with `now` as a version of the file the program wrote; `old` is what was there.
std::optional<std::string> NotAWholeVersion(Kind kind, const std::vector<uint8_t>* old,
                                            const std::vector<uint8_t>& now) {
  // Without an old file only size and content are checked. With one, whatever it held whole must
  // have been kept; it may have been damaged before the run, so its own size is never taken for
  // granted.
  switch (kind) {
    case Kind::Names:
      if (now.size() != kNameFileBytes) return std::to_string(now.size()) + " bytes, not 148";
      // A shorter old file had no full set of spare bytes to compare with.
      if (old != nullptr && old->size() >= kNameFileBytes &&
          !std::equal(now.begin() + kSpareBytesAt, now.end(), old->begin() + kSpareBytesAt)) {
        return "the spare bytes changed";
      }
      // A new name goes into a free slot: a slot that held a name keeps its bytes.
      for (size_t slot = 0; old != nullptr && slot < 6 && (slot + 1) * 21 <= old->size(); ++slot) {
        const auto begin = old->begin() + static_cast<std::ptrdiff_t>(slot * 21);
        // The name ends at the first NUL or after 20 characters. An empty or all-blank one marks a
        // free slot, which the program may fill.
        const std::string name(begin, std::find(begin, begin + 20, 0));
        if (name.find_first_not_of(' ') == std::string::npos) continue;
        if (!std::equal(begin, begin + 21, now.begin() + static_cast<std::ptrdiff_t>(slot * 21))) {
          return "the name in slot " + std::to_string(slot + 1) + " changed";
        }
      }
      return std::nullopt;
    case Kind::Options:
      if (now.size() != kOptionFileBytes) return std::to_string(now.size()) + " bytes, not 262";
      // These words must be zero in any file the program wrote. The size check above makes the
      // reads valid: word 129 is bytes 258 and 259 of 262.
      for (size_t word : {0, 1, 56, 57, 118, 119, 128, 129}) {
        if (GetWord(now, word) != 0) return "word " + std::to_string(word) + " holds a reference";
      }
      if (GetWord(now, 9) != 4 || GetWord(now, 116) != 1) return "words 9 and 116 are not 4 and 1";
      return std::nullopt;
    case Kind::Progress: {
      if (now.size() % kRecordBytes != 0)
        return std::to_string(now.size()) + " bytes, not whole records";
      // Rounds down to whole records: of 10 old bytes the first 8 must stay, and the cut-off last
      // 2 may be written over.
      const size_t kept = old != nullptr ? old->size() / kRecordBytes * kRecordBytes : 0;
      if (now.size() < kept ||
          (old != nullptr && !std::equal(old->begin(), old->begin() + kept, now.begin()))) {
        return "the old records changed";
      }
      // Only records after the kept ones are checked, since old ones may name any exercise after
      // damage.
      for (size_t at = kept; at < now.size(); at += kRecordBytes) {
        const int exercise = now[at] | (now[at + 1] << 8);
        if (exercise > 15) return "a new record names exercise " + std::to_string(exercise);
      }
      return std::nullopt;
    }
    case Kind::Other: break;
  }
  return std::nullopt;
}

bool Expected(const std::string& name) {
  if (KindOf(name) != Kind::Other || name == "QLT.PRN") return true;
  // Eight characters: "qlt", any one character, then ".hlp", the form in which help pages are let
  // through.
  return name.size() == 8 && name.rfind("qlt", 0) == 0 && name.substr(4) == ".hlp";
}

}  // namespace

std::vector<std::string> CheckFolder(const std::vector<StoredFile>& before,
                                     const std::string& folder) {
  std::vector<std::string> problems;
  std::map<std::string, const StoredFile*> old;
  for (const StoredFile& file : before) old[file.name] = &file;

  // The first pass takes the files the session began with and finds what was lost, swapped or
  // spoilt; the second takes what is in the folder now and finds what is new.
  for (const StoredFile& file : before) {
    const fs::path path = fs::path(folder) / file.name;
    std::error_code error;
    // Does not follow links, so a link put in a folder's place counts as a replaced folder.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) {
      problems.push_back(file.name + " is gone");
    } else if (file.directory != fs::is_directory(status)) {
      problems.push_back(file.name +
                         (file.directory ? ": the folder was replaced" : " became a folder"));
    } else if (!file.directory) {
      const std::vector<uint8_t> now = ReadBytes(path);
      // Unchanged bytes pass even if they were damaged from the start: the program need not repair
      // a file, but what it writes must be whole.
      if (now == file.bytes) continue;
      if (file.read_only) {
        problems.push_back(file.name + ": a read-only file was changed");
      } else if (auto why = NotAWholeVersion(KindOf(file.name), &file.bytes, now)) {
        problems.push_back(file.name + ": neither the old file nor a whole new one (" + *why + ")");
      }
    }
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Already judged in the first pass.
    if (old.count(name) != 0) continue;
    if (!Expected(name)) {
      problems.push_back(name + ": left in the working folder");
    } else if (KindOf(name) != Kind::Other) {
      if (auto why = NotAWholeVersion(KindOf(name), nullptr, ReadBytes(entry.path()))) {
        problems.push_back(name + ": a new file that is not whole (" + *why + ")");
      }
    }
  }
  return problems;
}

// Compares contents, so a file written again with the same bytes is not counted. Folders and names
// of kind Other, such as help pages, are passed over.
int WrittenFiles(const std::vector<StoredFile>& before, const std::string& folder) {
  std::map<std::string, const StoredFile*> old;
  for (const StoredFile& file : before) old[file.name] = &file;
  int written = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (KindOf(name) == Kind::Other || !entry.is_regular_file()) continue;
    const auto it = old.find(name);
    if (it == old.end() || ReadBytes(entry.path()) != it->second->bytes) ++written;
  }
  return written;
}

}  // namespace monkey
