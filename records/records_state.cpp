// Resetting the records' process-wide state.
#include "records/records_state.h"

#include "records/option_file.h"
#include "records/progress_score.h"
#include "records/run_facts.h"
#include "records/user_names.h"

namespace qlt {

// Puts each store of session state back through the accessor or reset function of its own module;
// the finished run becomes all zeros.
void ResetRecordsState() {
  userNameTable() = UserNameTable{};
  ResetNameFileState();
  ResponseTimeAverage(kResetAverage);
  SetFinishedRun(RunCounts{});
  ResetOptionFileState();
}

}  // namespace qlt
