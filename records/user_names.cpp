// The user list and its name file.
#include "records/user_names.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"
#include "platform/keyboard.h"
#include "records/whole_file.h"

namespace qlt {

std::string TrimRight(const std::string& text) {
  const size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string PadTo(const std::string& text, size_t width) {
  std::string padded = text.substr(0, std::min(text.size(), width));
  padded.resize(width, ' ');
  return padded;
}

std::string UserNameTable::Slot(int slot) const {
  const uint8_t* start = bytes.data() + slot * kSlotBytes;
  return std::string(reinterpret_cast<const char*>(start), kSlotBytes);
}

std::string UserNameTable::Name(int slot) const {
  if (slot < 0 || slot >= kMaxUsers) return {};
  const char* start = reinterpret_cast<const char*>(bytes.data() + slot * kSlotBytes);
  // Garbage in a slot ends at its NUL or after 20 characters, never in the next slot.
  const size_t length = strnlen(start, kNameLength);
  return TrimRight(std::string(start, length));
}

int UserNameTable::UserCount() const {
  int count = 0;
  while (count < kMaxUsers && !Free(count)) ++count;
  return count;
}

std::string NameInUtf8(const std::string& stored) {
  std::string text;
  for (char byte : stored) {
    const char32_t c = pc::Cp437ToUnicode(static_cast<uint8_t>(byte));
    if (c == 0) {
      text += '?';
    } else if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

std::string NameForTheScreen(const std::string& stored) {
  std::string text = stored;
  for (char& byte : text) {
    if (pc::Cp437ToUnicode(static_cast<uint8_t>(byte)) == 0) byte = '?';
  }
  return text;
}

UserNameTable& userNameTable() {
  static UserNameTable table;
  return table;
}

void LayNameFileOver(UserNameTable& table, std::span<const uint8_t> file) {
  const size_t n = std::min(file.size(), table.bytes.size());
  std::copy_n(file.begin(), n, table.bytes.begin());
}

void ClearNameSlots(UserNameTable& table) {
  for (int slot = 0; slot < kMaxUsers; ++slot) {
    uint8_t* start = table.bytes.data() + slot * kSlotBytes;
    std::fill_n(start, kNameLength, uint8_t(' '));
    start[kNameLength] = 0;
  }
}

int AddName(UserNameTable& table, const std::string& name) {
  for (int slot = 0; slot < kMaxUsers; ++slot) {
    if (!table.Free(slot)) continue;
    const std::string padded = PadTo(name, kNameLength);
    uint8_t* start = table.bytes.data() + slot * kSlotBytes;
    std::memcpy(start, padded.data(), kNameLength);
    start[kNameLength] = 0;
    return slot;
  }
  return -1;
}

namespace {

// A name file that could not be read is never written over in that session: the table then
// holds only the names typed since, and writing it would put them in place of every stored user.
bool g_name_file_withheld = false;
// The slots (bit k for user k + 1) named while the name file was withheld: none is on the disk.
unsigned g_users_off_disk = 0;

}  // namespace

int16_t ReadNames() {
  if (g_name_file_withheld) return 0;  // the session's table stands
  std::vector<uint8_t> file;
  if (!ReadFileStart(kNameFile, kNameFileBytes, file)) {
    g_name_file_withheld = dos::FileExists(kNameFile);
    ClearNameSlots(userNameTable());
    return 0;
  }
  LayNameFileOver(userNameTable(), file);
  return 1;
}

int16_t WriteNames() {
  if (g_name_file_withheld) {
    for (int slot = 0; slot < kMaxUsers; ++slot) {
      if (!userNameTable().Free(slot)) g_users_off_disk |= 1u << slot;
    }
    return 0;
  }
  return ReplaceFile(kNameFile, userNameTable().bytes) == WriteResult::Written ? 1 : 0;
}

bool NameFileWithheld() { return g_name_file_withheld; }

bool UserOnDisk(int16_t user) {
  return user < 1 || user > kMaxUsers || (g_users_off_disk & (1u << (user - 1))) == 0;
}

void ResetNameFileState() {
  g_name_file_withheld = false;
  g_users_off_disk = 0;
}

std::vector<std::string> BuildUserList(const UserNameTable& table) {
  std::vector<std::string> entries;
  const int users = table.UserCount();
  for (int slot = 0; slot < users; ++slot) entries.push_back(PadTo(table.Name(slot), kNameLength));
  if (users < kMaxUsers) entries.push_back(PadTo(kNewUserEntry, kNameLength));
  return entries;
}

std::string UserName(int16_t user) {
  ReadNames();
  if (user < 1 || user > kMaxUsers) return std::string(kNameLength, ' ');
  return PadTo(userNameTable().Name(user - 1), kNameLength);
}

}  // namespace qlt
