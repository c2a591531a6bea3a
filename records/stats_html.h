// The teacher's report as one self-contained HTML page: for each user a table of the exercises
// (runs, first, last, best and the 12-run average) and each exercise's progress chart as inline
// SVG, drawn as the program draws it (the latest 183 scores as bars, the 12-run moving average
// as marks, 100 % on the plot's top line). No script and nothing fetched from elsewhere (the
// page's own policy forbids it); it reads on a phone and prints one user a page.
#pragma once

#include <string>

#include "records/progress_stats.h"

namespace qlt {

// `folder` names the folder read, shown in the heading.
std::string StatsHtml(const FolderStats& stats, const std::string& folder);

// Text made safe for HTML content and attribute values: & < > " ' as character references.
std::string HtmlEscaped(const std::string& text);

// The chart of one exercise's scores (oldest first) as an SVG element.
std::string ChartSvg(const ExerciseStats& exercise, const std::string& label);

}  // namespace qlt
