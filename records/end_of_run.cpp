// The end-of-run step.
#include "records/end_of_run.h"

#include <vector>

#include "core/global_settings.h"
#include "core/handles.h"
#include "core/option_set_record.h"
#include "platform/graphics.h"
#include "records/exercise_summary.h"
#include "records/post_exercise_panel.h"
#include "records/progress_file.h"
#include "records/progress_score.h"
#include "records/run_facts.h"
#include "toolkit/color_scheme.h"
#include "toolkit/pop_up.h"

namespace qlt {

// Turns the counts of a run into a score, stores it and lets the user choose what comes next.
// Without current options, or while presented is below drillsPerExercise, it answers 0 and changes
// nothing: of 20 drills, the 19th goes on and the 20th ends the run. The panel's own answer is
// passed back as it is.
int16_t EndOfRun(const RunCounts& counters) {
  const OptionSet* options = CurrentOptions();
  if (options == nullptr || counters.presented < options->drillsPerExercise) return 0;
  SetFinishedRun(counters);
  const int16_t score = ComputeProgressScore(counters);
  const int16_t mean = ResponseTimeAverage(kQueryAverage);
  const std::vector<std::string> lines =
      SummaryLines(counters, mean, score, globalSettings.displayKind);
  std::vector<const char*> table;
  for (const std::string& line : lines) table.push_back(line.c_str());
  // The pointers borrow the text of lines, which must stay unchanged while the table is in use;
  // the null marks its end.
  table.push_back(nullptr);
  // Stored before the panel opens: the record stays whichever way the user leaves it.
  AppendRecord(globalSettings.currentUser, CurrentExerciseNumber(), score);
  const auto* scheme = Lookup<const ColorScheme>("color map");
  auto* panel = Send(PostExercisePanelProc, msg::kCreate, "post ex menu", 150,
                     gfx::GetMaxY() / 2 - 25, table.data(), scheme, nullptr)
                    .As<PostExercisePanel>();
  const PopUp pop_up(PostExercisePanelProc, panel);
  Send(PostExercisePanelProc, msg::kShow, panel);
  return Send(PostExercisePanelProc, msg::kAct, panel).word();
}

}  // namespace qlt
