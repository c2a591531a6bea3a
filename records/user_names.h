// The user list: six name slots of 21 bytes and 22 spare bytes, the image of the name file
// "QLT.CFG"; the list entries the user selection shows; a user's name for the reports.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qlt {

inline constexpr int kMaxUsers = 6;
inline constexpr int kNameLength = 20;
inline constexpr int kSlotBytes = kNameLength + 1;
inline constexpr int kNameFileBytes = kMaxUsers * kSlotBytes + 22;  // 148
inline constexpr const char* kNameFile = "QLT.CFG";
inline constexpr const char* kNewUserEntry = "NEW USER";

// The table as the file holds it: slot k (user k + 1) is 20 characters padded with spaces and a
// NUL; the spare bytes are never interpreted and go back to the file as they came.
struct UserNameTable {
  std::array<uint8_t, kNameFileBytes> bytes{};

  // The slot's name without trailing spaces: its first 20 bytes up to a NUL.
  std::string Name(int slot) const;
  // A slot whose name is empty.
  bool Free(int slot) const { return Name(slot).empty(); }
  // The users in the list: the slots before the first free one.
  int UserCount() const;
  // The slot's 20 characters and NUL as stored.
  std::string Slot(int slot) const;
};

// The process's table, zero until a name file was read.
UserNameTable& userNameTable();

// Lays a file's bytes over the table: at most 148 of them replace its start (a short file leaves
// the rest as it was; bytes past 148 are not read).
void LayNameFileOver(UserNameTable& table, std::span<const uint8_t> file);
// Every slot 20 spaces and a NUL; the spare bytes untouched.
void ClearNameSlots(UserNameTable& table);
// Copies the name into the first free slot (at most 20 characters, padded with spaces, NUL);
// the table is unchanged when every slot is taken. Answers the slot, or -1.
int AddName(UserNameTable& table, const std::string& name);

// Reads "QLT.CFG" into the process's table: 1, or 0 (then every slot is blank). A name file that
// is there but could not be read (the drive not ready, an I/O error) is withheld for the rest of
// the session: later reads leave the table as the session made it, and it is never written.
int16_t ReadNames();
// Writes the table to "QLT.CFG": 1, or 0 when the file could not be written whole (an old file
// is then left as it was) or is withheld (the file is not touched).
int16_t WriteNames();
// The name file was there but could not be read this session.
bool NameFileWithheld();
// Whether the user's files (settings, progress) may be read and written: not for a user whose
// name could not be written because the name file was withheld. That user's number is a slot
// of the session's table only; on the disk it may be someone else's, whose files stay theirs.
bool UserOnDisk(int16_t user);
// Forgets the withheld name file and the users kept off the disk (a new session).
void ResetNameFileState();

// The entries of the selection list: the users' names padded to 20, then "NEW USER" padded to
// 20 when fewer than six users exist.
std::vector<std::string> BuildUserList(const UserNameTable& table);

// Reads the name file again and answers the user's slot (20 characters, no NUL); 20 spaces
// without a file or for a number outside 1-6.
std::string UserName(int16_t user);

// A name as the table stores it (code page 437, the keyboard's) in UTF-8, for the host's window
// title, terminal and files; a control code shows as '?'.
std::string NameInUtf8(const std::string& stored);
// The same name for the PC's own font (code page 437), each control code as '?' too.
std::string NameForTheScreen(const std::string& stored);

// A text without its trailing spaces.
std::string TrimRight(const std::string& text);
// The text cut or padded with spaces to `width` characters.
std::string PadTo(const std::string& text, size_t width);

}  // namespace qlt
