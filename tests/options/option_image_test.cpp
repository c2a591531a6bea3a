// The option set's 262-byte image: the default record word by word at the file's offsets, the
// byte order, every word field read back from its own word, and reference fields that never
// carry an address.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "options/option_image.h"
#include "options/option_set.h"
#include "tests/options/option_references.h"

namespace qlt {
namespace {

OptionSet* NewDefaults() { return Send(OptionSetProc, msg::kCreate, "config").As<OptionSet>(); }

// The default option set as the settings file holds it: a new user's record.
std::vector<int16_t> DefaultWords() {
  std::vector<int16_t> words(kOptionWords, 0);
  auto put = [&](size_t first, std::initializer_list<int16_t> values) {
    for (int16_t v : values) words[first++] = v;
  };
  put(2, {3, 50, 50, 1, 71, 60, 60, 4, 0, 3, 1, 0, 10});  // melodyLength .. drillsPerExercise
  put(15, {1, 0, 0, 0});                                  // inversions: root
  put(44, {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1});          // scale degrees 0 4 7 11
  put(58, {1, 1, 1, 0, 0});                               // triads
  put(63, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0});                // sevenths
  put(73, {1, 1, 1, 0, 0});                               // ninths
  put(78, {1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0});    // scales
  put(92, {1, 1, 1, 0, 0});                               // elevenths
  put(97, {1, 1, 1, 0, 0, 0});                            // thirteenths
  put(103, {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0});         // intervals: M3 P5 M7
  put(115, {1, 1});                                       // piano; word 116 always 1
  return words;
}

TEST(OptionImage, DefaultRecordWordByWord) {
  OptionSet* o = NewDefaults();
  o->exerciseSetup = testing::SetUpA;  // references are 0 in a file image whatever they hold
  o->itemLabels = testing::kLabels;
  o->identityAnswer = testing::AnswerMenu;
  const OptionImage image = WriteOptionImage(*o, ImageUse::File);
  const std::vector<int16_t> expected = DefaultWords();
  for (size_t word = 0; word < kOptionWords; ++word) {
    EXPECT_EQ(ImageWord(image, word), expected[word]) << "word " << word;
  }
  Send(OptionSetProc, msg::kDestroy, o);
}

TEST(OptionImage, WordsAreLittleEndian) {
  OptionSet* o = NewDefaults();
  o->volume = 0x1234;      // bytes 6-7
  o->exerciseNumber = -2;  // bytes 234-235
  const OptionImage image = WriteOptionImage(*o, ImageUse::File);
  EXPECT_EQ(image[6], 0x34);
  EXPECT_EQ(image[7], 0x12);
  EXPECT_EQ(image[234], 0xFE);
  EXPECT_EQ(image[235], 0xFF);
  Send(OptionSetProc, msg::kDestroy, o);
}

// Each word field is read from its own word and written back there: a field at a wrong offset,
// two fields on one word or a word no field covers would break the round trip.
TEST(OptionImage, EveryWordFieldReadsBackFromItsOwnWord) {
  const std::vector<size_t> referenceWords = {0, 1, 56, 57, 118, 119, 128, 129};
  auto isReference = [&](size_t word) {
    return std::find(referenceWords.begin(), referenceWords.end(), word) != referenceWords.end();
  };
  OptionImage file{};
  for (size_t word = 0; word < kOptionWords; ++word) {
    const auto value = static_cast<uint16_t>(isReference(word) ? 0x7777 : 1000 + word);
    file[word * 2] = static_cast<uint8_t>(value & 0xFF);
    file[word * 2 + 1] = static_cast<uint8_t>(value >> 8);
  }
  OptionSet* o = NewDefaults();
  o->exerciseSetup = testing::SetUpB;
  o->itemLabels = testing::kLabels;
  ReadOptionImage(*o, file);
  // The record keeps its own references: the file's are meaningless.
  EXPECT_EQ(o->exerciseSetup, &testing::SetUpB);
  EXPECT_EQ(o->itemLabels, static_cast<const void*>(testing::kLabels));
  EXPECT_STREQ(o->name, "config");
  EXPECT_EQ(o->volume, 1003);
  EXPECT_EQ(o->scales[13], 1091);
  EXPECT_EQ(o->reserved130, 1130);
  const OptionImage back = WriteOptionImage(*o, ImageUse::File);
  for (size_t word = 0; word < kOptionWords; ++word) {
    int16_t expected = isReference(word) ? 0 : static_cast<int16_t>(1000 + word);
    if (word == 9) expected = 4;  // fixed in every file written
    if (word == 116) expected = 1;
    EXPECT_EQ(ImageWord(back, word), expected) << "word " << word;
  }
  EXPECT_EQ(o->reserved9, 1009);  // the record holds what it read
  Send(OptionSetProc, msg::kDestroy, o);
}

// A snapshot tells referents apart with small tags, never with their addresses.
TEST(OptionImage, SnapshotReferencesAreTagsThatTellReferentsApart) {
  OptionSet* o = NewDefaults();
  o->exerciseSetup = testing::SetUpA;
  const OptionImage a1 = WriteOptionImage(*o, ImageUse::Snapshot);
  o->exerciseSetup = testing::SetUpB;
  const OptionImage b = WriteOptionImage(*o, ImageUse::Snapshot);
  o->exerciseSetup = testing::SetUpA;
  const OptionImage a2 = WriteOptionImage(*o, ImageUse::Snapshot);
  EXPECT_EQ(a1, a2);
  EXPECT_NE(ImageWord(a1, 118), ImageWord(b, 118));
  for (const OptionImage* image : {&a1, &b}) {
    for (size_t word : {0, 118}) {
      EXPECT_GT(ImageWord(*image, word), 0) << word;
      EXPECT_LT(ImageWord(*image, word), 1000) << word;  // a count of referents, not an address
      EXPECT_EQ(ImageWord(*image, word + 1), 0) << word;
    }
  }
  o->exerciseSetup = nullptr;
  EXPECT_EQ(ImageWord(WriteOptionImage(*o, ImageUse::Snapshot), 118), 0);
  Send(OptionSetProc, msg::kDestroy, o);
}

}  // namespace
}  // namespace qlt
