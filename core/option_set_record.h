// The option set record: the one record that shapes every exercise (note range and root, scale
// degrees, included items, playback and interface settings, the current exercise).
#pragma once

#include <array>
#include <cstdint>

#include "core/object.h"

namespace qlt {

using ExerciseSetupProc = void (*)();
using IdentityAnswerProc = int16_t (*)();

// Fields in file order; the comment gives the word index of the 131-word image. The object
// header's name is words 0-1; its position and size are not used and not in the image.
struct OptionSet : Object {
  int16_t melodyLength = 0;                     // 2
  int16_t volume = 0;                           // 3: note-on velocity 1-100
  int16_t duration = 0;                         // 4: drill note length, hundredths 1-100
  int16_t midiChannel = 0;                      // 5: 1-16
  int16_t highNote = 0;                         // 6
  int16_t lowNote = 0;                          // 7
  int16_t rootNote = 0;                         // 8
  int16_t reserved9 = 4;                        // 9: always 4
  int16_t skillLevel = 0;                       // 10
  int16_t countdown = 0;                        // 11: seconds, 0-10
  int16_t showFirstNote = 0;                    // 12
  int16_t useInternalSpeaker = 0;               // 13
  int16_t drillsPerExercise = 0;                // 14
  std::array<int16_t, 4> inversions{};          // 15-18
  std::array<int16_t, 6> arpeggiate{};          // 19-24
  std::array<int16_t, 6> reserved25{};          // 25-30
  std::array<int16_t, 8> movingRoot{};          // 31-38
  std::array<int16_t, 4> reserved39{};          // 39-42
  int16_t currentInversion = 0;                 // 43
  std::array<int16_t, 12> scaleDegrees{};       // 44-55
  const void* itemLabels = nullptr;             // 56-57
  std::array<int16_t, 5> triads{};              // 58-62
  std::array<int16_t, 10> sevenths{};           // 63-72
  std::array<int16_t, 5> ninths{};              // 73-77
  std::array<int16_t, 14> scales{};             // 78-91
  std::array<int16_t, 5> elevenths{};           // 92-96
  std::array<int16_t, 6> thirteenths{};         // 97-102
  std::array<int16_t, 12> intervals{};          // 103-114
  int16_t instrument = 1;                       // 115: 0 guitar, 1 piano
  int16_t reserved116 = 1;                      // 116: always 1
  int16_t exerciseNumber = 0;                   // 117
  ExerciseSetupProc exerciseSetup = nullptr;    // 118-119
  std::array<int16_t, 8> reserved120{};         // 120-127
  IdentityAnswerProc identityAnswer = nullptr;  // 128-129
  int16_t reserved130 = 0;                      // 130
};

// The record of the top-level "config" object, or nullptr before it exists.
OptionSet* CurrentOptions();

// Calls the current exercise's set-up procedure (exerciseSetup of "config") when there is one,
// so that the exercise is set up again with the options as they are now.
void SetUpCurrentExercise();

}  // namespace qlt
