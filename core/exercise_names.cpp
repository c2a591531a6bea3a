// The menu labels of the exercises and the names made from them.
#include "core/exercise_names.h"

#include <string_view>

namespace qlt {

const char* const kExerciseMenuLabels[9] = {
    " Single Note       ", " Melody            ", " Interval          ",
    " Chord Composition ", " Scale Composition ", " Interval Identity ",
    " Chord Identity    ", " Scale Identity    ", nullptr};

const char* const kChordSizeMenuLabels[6] = {" Triads ", " 7ths   ", " 9ths   ",
                                             " 11ths  ", " 13ths  ", nullptr};

namespace {

std::string Trimmed(std::string_view label) {
  const size_t first = label.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(label.substr(first, label.find_last_not_of(' ') + 1 - first));
}

}  // namespace

std::string ExerciseMenuName(int16_t kind) {
  // Kinds 3-7 and 10-14 are the chord sizes under the fourth and the seventh entry.
  struct Place {
    int entry;
    int size;  // -1: the entry itself
  };
  static constexpr Place kPlaces[16] = {{0, -1}, {1, -1}, {2, -1}, {3, 0},  {3, 1}, {3, 2},
                                        {3, 3},  {3, 4},  {4, -1}, {5, -1}, {6, 0}, {6, 1},
                                        {6, 2},  {6, 3},  {6, 4},  {7, -1}};
  if (kind < 0 || kind > 15) return {};
  const Place place = kPlaces[kind];
  std::string name = Trimmed(kExerciseMenuLabels[place.entry]);
  if (place.size >= 0) name += ": " + Trimmed(kChordSizeMenuLabels[place.size]);
  return name;
}

}  // namespace qlt
