// The drill state.
#include "exercise/drill_state.h"

namespace qlt {

int16_t drillAnswerIndex = 0;
StepDirection stepDirection = StepDirection::Up;

void ResetDrillState() {
  drillAnswerIndex = 0;
  stepDirection = StepDirection::Up;
}

}  // namespace qlt
