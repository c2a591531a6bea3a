// The three data files as the old program wrote them: the name file, the settings file and the
// progress file load as they should, and bad files of every shape load without harm.
#include <gtest/gtest.h>

#include <random>

#include "options/exercise_setups.h"
#include "options/option_image.h"
#include "options/option_set.h"
#include "records/option_file.h"
#include "records/progress_file.h"
#include "records/user_names.h"
#include "tests/records/records_fixtures.h"
#include "tests/toolkit/toolkit_screen.h"

namespace qlt {
namespace {

using testing::Bytes;

// A file image is laid over a table and then read two ways: as a count of users and as the list a
// user chooses from. The count stops at the first blank slot, so with "Ann", "", "Cy" it is 1
// although slot 2 is filled, and the list offers "NEW USER" straight after Ann. With six users no
// slot is free and "NEW USER" is left out.
TEST(NameFile, OldFilesLoadAsTheyWereWritten) {
  struct Case {
    const char* what;
    Bytes file;
    int users;
    std::vector<std::string> list;  // trimmed entries
  };
  const Bytes six = testing::NameFile({"Ann", "Bob", "Cy", "Dee", "Ed", "Flo"});
  Bytes gap = testing::NameFile({"Ann", "", "Cy"});
  Bytes trailing = testing::NameFile({"Ann   "});
  Bytes garbage = testing::NameFile({"Ann"});
  // Slots are 21 bytes apart, so bytes 21 to 41 are slot 1 together with its terminator at 41. A
  // reader that looked for the NUL would run on into slot 2; the expected entry of exactly 20
  // characters shows that the length comes from the slot.
  for (int i = 21; i < 42; ++i) garbage[size_t(i)] = 0xFF;  // slot 1: no NUL anywhere
  const Case cases[] = {
      {"six users: no NEW USER", six, 6, {"Ann", "Bob", "Cy", "Dee", "Ed", "Flo"}},
      {"none", testing::NameFile({}), 0, {"NEW USER"}},
      {"a blank slot ends the list", gap, 1, {"Ann", "NEW USER"}},
      {"trailing spaces", trailing, 1, {"Ann", "NEW USER"}},
      {"garbage stays in its slot", garbage, 2, {"Ann", std::string(20, '\xFF'), "NEW USER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserNameTable table;
    LayNameFileOver(table, c.file);
    EXPECT_EQ(table.UserCount(), c.users);
    std::vector<std::string> list;
    for (const std::string& entry : BuildUserList(table)) {
      // Entries come padded to the slot's 20 characters, so they are trimmed before they are
      // compared with the case's list.
      EXPECT_EQ(entry.size(), 20u);
      list.push_back(TrimRight(entry));
    }
    EXPECT_EQ(list, c.list);
    // Written back byte for byte, spare bytes and garbage included.
    EXPECT_TRUE(std::equal(c.file.begin(), c.file.end(), table.bytes.begin()));
  }
}

TEST(NameFile, ANewNameFillsTheFirstFreeSlotPaddedAndKeepsTheSpareBytes) {
  Bytes spare(22);
  // The 22 spare bytes run from 0xA0 to 0xB5, all different, so a shifted or partly cleared tail
  // would show in the comparison.
  for (size_t i = 0; i < spare.size(); ++i) spare[i] = static_cast<uint8_t>(0xA0 + i);
  UserNameTable table;
  LayNameFileOver(table, testing::NameFile({"Ann", "", "Cy"}, spare));
  // The result is the zero-based slot: 1, the blank one between Ann and Cy. The name is cut to 20
  // characters, "A name longer than t", and Cy behind it stays where it was.
  EXPECT_EQ(AddName(table, "A name longer than twenty"), 1);
  const Bytes expected = testing::NameFile({"Ann", "A name longer than t", "Cy"}, spare);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), table.bytes.begin()));

  UserNameTable full;
  LayNameFileOver(full, testing::NameFile({"A", "B", "C", "D", "E", "F"}));
  // The copy is taken before the refused call, because -1 must also mean that no byte of a full
  // table has changed.
  const auto before = full.bytes;
  EXPECT_EQ(AddName(full, "G"), -1);
  EXPECT_EQ(full.bytes, before);
}

// Short, empty, oversized and random files of each kind: loading reads no byte past the data
// (the sanitizers watch), never hangs, and the result is what the bytes say.
TEST(BadFiles, EveryLoaderTakesAnyBytes) {
  // The fixed seed gives the same random files on each run, so a failure can be repeated.
  std::mt19937 random(1234);
  // Some sizes sit one byte on either side of a whole file: 147 and 149 around the name file's 148
  // (six slots of 21 and 22 spare bytes), 261 and 263 around the 262 bytes of a settings file.
  std::vector<Bytes> files = {
      {},          {'A'},         Bytes(147, 'x'), Bytes(149, 'y'), Bytes(5000, 0xFF),
      Bytes(3, 0), Bytes(261, 7), Bytes(263, 9)};
  for (int i = 0; i < 40; ++i) {
    Bytes file(random() % 600);
    for (uint8_t& b : file) b = static_cast<uint8_t>(random());
    files.push_back(file);
  }
  testing::ToolkitScreen screen;
  for (const Bytes& file : files) {
    SCOPED_TRACE(file.size());
    UserNameTable table;
    LayNameFileOver(table, file);
    // A longer file is cut at the table's size and a shorter one covers just its own length, so
    // the comparison stops at the smaller of the two.
    const size_t laid = std::min<size_t>(file.size(), kNameFileBytes);
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + long(laid), table.bytes.begin()));
    // Six is the limit even with "NEW USER" in the list, since that entry stands for a free slot.
    EXPECT_LE(BuildUserList(table).size(), 6u);

    auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
    LayOptionFileOver(*options, file);
    // Whatever the bytes hold, the number must end up between 0 and 15, and the two references
    // must stay null instead of taking file bytes as addresses.
    EXPECT_GE(options->exerciseNumber, 0);
    EXPECT_LT(options->exerciseNumber, 16);
    EXPECT_EQ(options->identityAnswer, nullptr);
    EXPECT_EQ(options->itemLabels, nullptr);
    Send(OptionSetProc, msg::kDestroy, options);

    // A record is two 16-bit words, so the division drops an incomplete one at the end: 147 bytes
    // give 36 records and 3 bytes left over.
    EXPECT_EQ(DecodeProgressRecords(file).size(), file.size() / 4);
    EXPECT_LE(LatestScores(file, 1, 183).size(), 183u);
  }
}

TEST(OptionFile, ReferencesAndAnOutOfRangeExerciseAreNotTakenFromTheFile) {
  testing::ToolkitScreen screen;
  auto* defaults = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  Bytes file(262);
  // Starting from an image of the defaults keeps the other fields valid, so what differs after
  // loading comes from the bytes changed below.
  const OptionImage image = WriteOptionImage(*defaults, ImageUse::File);
  std::copy(image.begin(), image.end(), file.begin());
  for (size_t offset : {0u, 112u, 236u, 256u}) {  // name, itemLabels, exerciseSetup, identityAnswer
    for (size_t i = 0; i < 4; ++i) file[offset + i] = 0xCD;
  }
  // Words are stored low byte first, so setting one byte is enough for a small value. 99 lies
  // outside 0 to 15 and must be replaced by the Melody exercise, whose set-up is then looked up
  // from the number.
  file[234] = 99;  // exercise 99
  file[6] = 77;    // volume 77
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  LayOptionFileOver(*options, file);
  // The new volume shows that the file was taken in; the bad fields are replaced one by one and do
  // not cause the rest to be rejected.
  EXPECT_EQ(options->volume, 77);
  EXPECT_EQ(options->exerciseNumber, kMelodyExercise);
  EXPECT_EQ(options->exerciseSetup, ExerciseSetupFor(kMelodyExercise));
  EXPECT_EQ(options->itemLabels, nullptr);
  EXPECT_EQ(options->identityAnswer, nullptr);
  EXPECT_STREQ(options->name, "config");

  // A short file replaces only the start.
  auto* shortened = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  // Eight bytes cover the name reference and the words at offsets 4 and 6, here 9 and 33. The
  // duration lies beyond them and keeps its default of 50.
  LayOptionFileOver(*shortened, Bytes{0, 0, 0, 0, 9, 0, 33, 0});
  EXPECT_EQ(shortened->melodyLength, 9);
  EXPECT_EQ(shortened->volume, 33);
  EXPECT_EQ(shortened->duration, 50);
  for (auto* o : {defaults, options, shortened}) Send(OptionSetProc, msg::kDestroy, o);
}

TEST(OptionFile, TheSavedImageHoldsNoRunTimeStateAndTheExerciseNumber) {
  testing::ToolkitScreen screen;
  auto* options = Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>();
  // Non-zero values are planted before the image is made, since zeros in the image would otherwise
  // prove nothing.
  options->currentInversion = 2;
  options->reserved120[3] = 5;
  static const int kLabels = 0;
  options->itemLabels = &kLabels;
  // The exercise number is passed separately and lands at offset 234, so the image shows 11
  // whatever the option set itself holds.
  const OptionImage image = OptionFileImage(*options, 11);
  const Bytes bytes(image.begin(), image.end());
  EXPECT_EQ(testing::WordAt(bytes, 86), 0);
  for (size_t offset : {0u, 2u, 112u, 114u, 236u, 238u})
    EXPECT_EQ(testing::WordAt(bytes, offset), 0);
  for (size_t offset = 240; offset < 262; offset += 2) EXPECT_EQ(testing::WordAt(bytes, offset), 0);
  EXPECT_EQ(testing::WordAt(bytes, 234), 11);
  EXPECT_EQ(testing::WordAt(bytes, 18), 4);
  EXPECT_EQ(testing::WordAt(bytes, 232), 1);
  EXPECT_EQ(testing::WordAt(bytes, 6), 50);
  Send(OptionSetProc, msg::kDestroy, options);
}

TEST(ProgressFile, RecordsOfSeveralExercisesAndATrailingFragment) {
  std::vector<std::pair<int16_t, int16_t>> records;
  for (int i = 0; i < 200; ++i) records.push_back({int16_t(i % 3), int16_t(i)});
  // The fragment reads as exercise 1 and half a score. Counting it would give 201 records and
  // change the latest scores of exercise 1.
  const Bytes file = testing::ProgressBytes(records, {0x01, 0x00, 0x07});
  EXPECT_EQ(DecodeProgressRecords(file).size(), 200u);
  // Exercise 1 has 67 records (i = 1, 4, ... 199); the latest 5, oldest first.
  const std::vector<int16_t> latest = LatestScores(file, 1, 5);
  EXPECT_EQ(latest, (std::vector<int16_t>{187, 190, 193, 196, 199}));
  // The limit is a maximum: 67 scores come back unpadded, and an exercise without records gives an
  // empty list.
  EXPECT_EQ(LatestScores(file, 1, 183).size(), 67u);
  EXPECT_TRUE(LatestScores(file, 5, 183).empty());
}

}  // namespace
}  // namespace qlt
