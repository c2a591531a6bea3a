// The wiring record: every action a lower layer calls in a higher one, in one place. Calls that
// run down the layers are plain calls; only these run up. The program installs all of them at
// start (InstallWiring, app/wiring.h) and checks that none is empty before it goes on;
// ResetProgramState empties them again. Reaching an empty slot is a WiringError naming it,
// never a silent no-op.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/option_set_record.h"

namespace qlt {

inline constexpr int16_t kExerciseKinds = 16;
using ExerciseSetupTable = std::array<ExerciseSetupProc, kExerciseKinds>;

struct Wiring {
  // core → sound: a fatal end (OutOfMemory) silences the sound hardware (sound's SoundOff).
  void (*soundOff)() = nullptr;
  // options, records → exercise: the set-up procedure of each exercise kind 0-15, which the
  // exercise layer builds. A new option set, a settings file's exercise number and the records
  // of a run find a kind's procedure, and a procedure's kind, here (options/exercise_setups.h).
  ExerciseSetupTable exerciseSetups{};
};

// A slot reached while empty, or found empty by the start-up check.
class WiringError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The installed record. The program fills it through InstallWiring; a test puts its own actions
// in after that (or into an emptied record) and empties it again with ResetProgramState.
Wiring& InstalledWiring();
// Empties every slot.
void ClearWiring();
// Throws a WiringError naming the first empty slot.
void CheckWiring();

// The slot's action; an empty slot is a WiringError naming it.
template <class Proc>
Proc Wired(Proc action, const char* name) {
  if (action == nullptr) throw WiringError(std::string("nothing installed for ") + name);
  return action;
}

}  // namespace qlt
