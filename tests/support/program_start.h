// The program as at its start, for tests: its process-wide state as loaded (ResetProgramState)
// and its wiring installed (InstallWiring), as RunQlt has them before start-up. Every test of
// qlt_tests begins so, whatever ran before it in the process; a fixture that resets the state
// again resets it with this, and a test puts its own actions over the program's.
#pragma once

namespace qlt::testing {

void ResetToProgramStart();

}  // namespace qlt::testing
