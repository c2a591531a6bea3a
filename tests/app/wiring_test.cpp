// The wiring record: the program fills every slot; the start-up check stops the program at an
// empty slot, naming it, before a window opens; a slot reached empty is an error naming it; the
// program's reset empties the record.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/program_state.h"
#include "app/qlt_program.h"
#include "app/wiring.h"
#include "core/fatal.h"
#include "core/wiring.h"
#include "options/exercise_setups.h"
#include "platform/graphics.h"
#include "platform/machine.h"

namespace qlt {
namespace {

// The message of the WiringError the call throws, or "" when it throws none.
std::string WiringErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const WiringError& error) {
    return error.what();
  }
  return "";
}

TEST(Wiring, AnEmptySlotStopsTheProgramAtStartNamingIt) {
  struct Case {
    const char* slot;
    void (*empty)(Wiring&);
  };
  const Case cases[] = {
      {"soundOff", [](Wiring& w) { w.soundOff = nullptr; }},
      {"exerciseSetups[0]", [](Wiring& w) { w.exerciseSetups[0] = nullptr; }},
      {"exerciseSetups[15]", [](Wiring& w) { w.exerciseSetups[15] = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    pc::MachineScope scope(pc::MachineConfig::TestMachine());
    const std::string message =
        WiringErrorOf([&] { RunQlt({"U"}, [&] { c.empty(InstalledWiring()); }); });
    EXPECT_EQ(message, std::string("nothing installed for ") + c.slot);
    EXPECT_FALSE(gfx::IsOpen()) << "stopped before the display opened";
  }
  // The program's own wiring fills every slot.
  ResetProgramState();
  InstallWiring();
  EXPECT_EQ(WiringErrorOf(CheckWiring), "");
}

TEST(Wiring, ASlotReachedEmptyIsAnErrorNamingItAndTheResetEmptiesTheRecord) {
  InstallWiring();
  ResetProgramState();
  EXPECT_EQ(WiringErrorOf(CheckWiring), "nothing installed for soundOff");
  EXPECT_EQ(WiringErrorOf([] { ExerciseSetupFor(3); }), "nothing installed for exerciseSetups[3]");
  EXPECT_EQ(WiringErrorOf([] { RunExerciseSetup(9); }), "nothing installed for exerciseSetups[9]");
  pc::MachineScope scope(pc::MachineConfig::TestMachine());
  EXPECT_EQ(WiringErrorOf([] { OutOfMemory(); }), "nothing installed for soundOff");
  // Numbers outside the sixteen kinds name no slot.
  EXPECT_EQ(ExerciseSetupFor(16), nullptr);
  EXPECT_EQ(RunExerciseSetup(-1), 0);
}

}  // namespace
}  // namespace qlt
