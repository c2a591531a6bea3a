// Writing and reading the option set's image field by field, at the file's word offsets.
#include "options/option_image.h"

#include <cstdint>
#include <vector>

namespace qlt {
namespace {

// Tags of the referents seen so far; a tag is the position in this list plus one.
uint16_t ReferenceTag(uintptr_t referent) {
  static std::vector<uintptr_t> seen;
  if (referent == 0) return 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    if (seen[i] == referent) return static_cast<uint16_t>(i + 1);
  }
  seen.push_back(referent);
  return static_cast<uint16_t>(seen.size());
}

template <class P>
uintptr_t Address(P pointer) {
  return reinterpret_cast<uintptr_t>(pointer);
}

// Words 9 and 116 hold 4 and 1 in every file this program writes, whatever a loaded file had.
int16_t FileConstant(size_t word, int16_t value) {
  if (word == 9) return 4;
  if (word == 116) return 1;
  return value;
}

class Writer {
 public:
  Writer(OptionImage& image, ImageUse use) : image_(image), use_(use) {}

  void Word(size_t word, int16_t value) {
    if (use_ == ImageUse::File) value = FileConstant(word, value);
    const auto bits = static_cast<uint16_t>(value);
    image_[word * 2] = static_cast<uint8_t>(bits & 0xFF);
    image_[word * 2 + 1] = static_cast<uint8_t>(bits >> 8);
  }
  template <size_t N>
  void Words(size_t first, const std::array<int16_t, N>& values) {
    for (size_t i = 0; i < N; ++i) Word(first + i, values[i]);
  }
  // A reference takes two words: the tag (or 0) low, 0 high.
  template <class P>
  void Reference(size_t first, P pointer) {
    const uint16_t tag = use_ == ImageUse::Snapshot ? ReferenceTag(Address(pointer)) : 0;
    Word(first, static_cast<int16_t>(tag));
    Word(first + 1, 0);
  }

 private:
  OptionImage& image_;
  ImageUse use_;
};

class Reader {
 public:
  explicit Reader(const OptionImage& image) : image_(image) {}

  void Word(size_t word, int16_t& value) { value = ImageWord(image_, word); }
  template <size_t N>
  void Words(size_t first, std::array<int16_t, N>& values) {
    for (size_t i = 0; i < N; ++i) Word(first + i, values[i]);
  }
  template <class P>
  void Reference(size_t, P&) {}

 private:
  const OptionImage& image_;
};

// Every field with its first word; the one list both directions share. Word fields of the
// record are visited as references so the reader can store into them.
template <class Set, class Visitor>
void VisitFields(Set& o, Visitor& v) {
  v.Reference(0, o.name);
  v.Word(2, o.melodyLength);
  v.Word(3, o.volume);
  v.Word(4, o.duration);
  v.Word(5, o.midiChannel);
  v.Word(6, o.highNote);
  v.Word(7, o.lowNote);
  v.Word(8, o.rootNote);
  v.Word(9, o.reserved9);
  v.Word(10, o.skillLevel);
  v.Word(11, o.countdown);
  v.Word(12, o.showFirstNote);
  v.Word(13, o.useInternalSpeaker);
  v.Word(14, o.drillsPerExercise);
  v.Words(15, o.inversions);
  v.Words(19, o.arpeggiate);
  v.Words(25, o.reserved25);
  v.Words(31, o.movingRoot);
  v.Words(39, o.reserved39);
  v.Word(43, o.currentInversion);
  v.Words(44, o.scaleDegrees);
  v.Reference(56, o.itemLabels);
  v.Words(58, o.triads);
  v.Words(63, o.sevenths);
  v.Words(73, o.ninths);
  v.Words(78, o.scales);
  v.Words(92, o.elevenths);
  v.Words(97, o.thirteenths);
  v.Words(103, o.intervals);
  v.Word(115, o.instrument);
  v.Word(116, o.reserved116);
  v.Word(117, o.exerciseNumber);
  v.Reference(118, o.exerciseSetup);
  v.Words(120, o.reserved120);
  v.Reference(128, o.identityAnswer);
  v.Word(130, o.reserved130);
}

}  // namespace

int16_t ImageWord(const OptionImage& image, size_t word) {
  return static_cast<int16_t>(image[word * 2] | (image[word * 2 + 1] << 8));
}

OptionImage WriteOptionImage(const OptionSet& options, ImageUse use) {
  OptionImage image{};
  Writer writer(image, use);
  VisitFields(options, writer);
  return image;
}

void ReadOptionImage(OptionSet& options, const OptionImage& image) {
  Reader reader(image);
  VisitFields(options, reader);
}

}  // namespace qlt
