// Fuzz target (libFuzzer): any bytes as a progress file "USER%d.PRG". Decoding reads whole
// 4-byte records only, and the latest scores of an exercise are at most as many as asked for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "records/progress_chart.h"
#include "records/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  if (qlt::DecodeProgressRecords(bytes).size() != size / 4) std::abort();
  const int16_t exercise = size > 0 ? static_cast<int16_t>(data[0] % 17) : 0;
  const auto scores = qlt::LatestScores(bytes, exercise, qlt::kChartScores);
  if (scores.size() > static_cast<size_t>(qlt::kChartScores)) std::abort();
  for (size_t i = 0; i < scores.size(); ++i) {
    const double average = qlt::MovingAverage(scores, i);
    if (average < -32768 || average > 32767) std::abort();
  }
  return 0;
}
