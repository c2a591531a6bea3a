// The HTML report: the page, its tables and the charts drawn in SVG from the chart's own bar
// geometry (ChartBars), so the page's bars stand where the program's do.
#include "records/stats_html.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "core/exercise_names.h"
#include "records/progress_chart.h"

namespace qlt {
namespace {

// The plot as the program lays it out: 550 wide with a frame of one pixel; the bar area inside it
// (from column 1, row 1) is kBarArea rows high, a row a percent. 100 % is row 0, the frame's top.
constexpr int kPlotWidth = 550;
constexpr int kBarArea = 100;
// The two extra rows belong to the frame, one above and one below, so the bars fill y 1 to 101 of
// a drawing 102 high.
constexpr int kPlotHeight = kBarArea + 2;

// The page's look: the chart in the program's colours (the panel's brown frame, the grey plot,
// light blue bars, light cyan average marks) on screen, in greys on paper.
constexpr const char* kStyle = R"(
:root{color-scheme:light}
*{box-sizing:border-box}
body{margin:0 auto;max-width:62rem;padding:1rem;font:1rem/1.45 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:#111;background:#fff}
h1{font-size:1.5rem;margin:0 0 .25rem}
h2{font-size:1.25rem;margin:2rem 0 .5rem;padding-bottom:.25rem;border-bottom:2px solid #a50}
.folder{margin:0;color:#555;overflow-wrap:anywhere}
nav ul{display:flex;flex-wrap:wrap;gap:.25rem 1rem;list-style:none;padding:0;margin:.75rem 0 0}
a{color:#0645ad}
.notes{border-left:4px solid #a50;padding:.25rem .75rem;background:#fdf6ee}
.notes p{margin:.25rem 0}
.table-wrap{overflow-x:auto}
table{border-collapse:collapse;width:100%}
th,td{padding:.35rem .5rem;border-bottom:1px solid #ccc;text-align:right;font-variant-numeric:tabular-nums}
td{white-space:nowrap}
abbr{text-decoration:none}
caption{text-align:left;color:#555;font-size:.85rem;padding:.25rem 0}
th:first-child{text-align:left}
thead th{border-bottom:2px solid #333;vertical-align:bottom}
.none{font-style:italic;color:#555}
figure.chart{margin:1rem 0;padding:2px;background:#a50;border:2px solid #000;break-inside:avoid;page-break-inside:avoid}
figure.chart figcaption{display:flex;flex-wrap:wrap;justify-content:space-between;gap:0 1rem;padding:.1rem .35rem;color:#fff;font-weight:600}
svg.plot{display:block;width:100%;height:auto;aspect-ratio:550/102;background:#aaa}
.plot .frame,.plot .full{fill:none;stroke:#000;shape-rendering:crispEdges}
.plot .grid{stroke:#000;stroke-dasharray:2 2;shape-rendering:crispEdges}
.plot .bars{fill:#55f}
.plot .marks{fill:#5ff}
.title{display:flex;flex-wrap:wrap;justify-content:space-between;gap:0 1rem;margin:0;padding:.1rem .35rem;color:#fff;font-weight:600}
.legend{font-size:.85rem;color:#555;margin:.25rem 0 0}
.legend i{display:inline-block;width:.8em;height:.8em;margin:0 .25em 0 .75em;vertical-align:-.05em;border:1px solid #000}
.legend .bar{background:#55f}.legend .mark{background:#5ff}
@media (max-width:40rem){
body{padding:.75rem}
svg.plot{aspect-ratio:550/200}
table{font-size:.875rem}
th,td{padding:.3rem .25rem}
}
@media print{
body{max-width:none;padding:0;font-size:10pt}
nav,.legend{display:none}
a{color:inherit;text-decoration:none}
section.user{break-before:page;page-break-before:always}
section.user:first-of-type{break-before:auto;page-break-before:auto}
figure.chart{background:none;border:1px solid #000}
figure.chart figcaption,.title{color:#000}
svg.plot{background:#fff}
.plot .bars{fill:#888}
.plot .marks{fill:#000}
}
)";

// Escapes the text but writes the element name as it is, so the name must be a plain literal. The
// text must arrive unescaped, or its character references would be escaped a second time and show
// up literally.
std::string Tag(const char* name, const std::string& text) {
  return std::string("<") + name + ">" + HtmlEscaped(text) + "</" + name + ">";
}

std::string Number(int value) { return std::to_string(value); }

// Gives "User 3: name", or just "User 3" when the name is empty. The result is raw text: callers
// pass it through Tag, HtmlEscaped or ChartSvg, which do the escaping.
std::string UserTitle(const UserStats& user) {
  return "User " + Number(user.user) + (user.name.empty() ? std::string() : ": " + user.name);
}

// The anchor shared by a table row's link and the chart's figure, so both must build it here. User
// 2 with exercise 7 gives "user2-exercise07". It uses numbers alone, so it needs no escaping and
// two users with the same name still get different anchors.
std::string ChartId(const UserStats& user, const ExerciseStats& e) {
  return "user" + Number(user.user) + "-exercise" + (e.exercise < 10 ? "0" : "") +
         Number(e.exercise);
}

std::string Table(const UserStats& user) {
  std::string out =
      "<div class=\"table-wrap\"><table>\n<caption>Progress scores in %</caption>\n"
      "<thead><tr><th scope=\"col\">Exercise</th><th scope=\"col\">Runs</th>"
      "<th scope=\"col\">First</th><th scope=\"col\">Last</th><th scope=\"col\">Best</th>"
      "<th scope=\"col\"><abbr title=\"the average of the last 12 runs\">Avg. last 12</abbr></th>"
      "</tr></thead>"
      "\n<tbody>\n";
  // Each row links to a figure further down. UserSection draws one chart for every entry of this
  // same list, so no link is left without its target.
  for (const ExerciseStats& e : user.exercises) {
    out += "<tr><th scope=\"row\"><a href=\"#" + ChartId(user, e) + "\">" +
           HtmlEscaped(ExerciseMenuName(e.exercise)) + "</a></th><td>" + Number(e.runs) +
           "</td><td>" + Percent(e.first) + "</td><td>" + Percent(e.last) + "</td><td>" +
           Percent(e.best) + "</td><td>" + Percent(e.average12) + "</td></tr>\n";
  }
  return out + "</tbody></table></div>\n";
}

std::string Chart(const UserStats& user, const ExerciseStats& e) {
  const std::string what = ExerciseMenuName(e.exercise);
  // The chart holds the latest 183 scores; its "High" is theirs, as in the program.
  const size_t shown = std::min(e.scores.size(), size_t(kChartScores));
  // Scores are stored oldest first, so the latest ones are the tail: with 200 scores the span
  // starts at index 17 and holds 183. With 183 or fewer it starts at 0 and holds them all.
  const std::span<const int16_t> latest(e.scores.data() + (e.scores.size() - shown), shown);
  // The test for an empty span is needed because max_element would then return the end iterator,
  // which must not be dereferenced.
  const int16_t high = shown > 0 ? *std::max_element(latest.begin(), latest.end()) : 0;
  std::string runs = Number(e.runs) + (e.runs == 1 ? " run" : " runs");
  // Tells the reader that bars are missing on the left. 200 runs with 200 scores read "200 runs,
  // the latest 183 shown"; the text goes into both the label and the line below the plot.
  if (shown < e.scores.size()) runs += ", the latest " + Number(int(shown)) + " shown";
  std::string out = "<figure class=\"chart\" id=\"" + ChartId(user, e) + "\">\n<figcaption>" +
                    Tag("span", UserTitle(user)) + Tag("span", what) + "</figcaption>\n";
  // The label is handed over raw because ChartSvg escapes it for its attribute. It carries user,
  // exercise and run count, so a screen reader gets what the figure's captions say.
  out += ChartSvg(e, UserTitle(user) + ", " + what + ": " + runs) + "\n";
  // A highest score below zero is printed as 0 here, while the table passes its best score on
  // unchanged.
  out += "<p class=\"title\">" + Tag("span", "High: " + Percent(std::max<int16_t>(high, 0))) +
         Tag("span", runs) + Tag("span", "PROGRESS PLOT") + "</p>\n</figure>\n";
  return out;
}

std::string UserSection(const UserStats& user) {
  std::string out = "<section class=\"user\" id=\"user" + Number(user.user) + "\">\n" +
                    Tag("h2", UserTitle(user)) + "\n";
  // The section keeps its id and is closed properly even without exercises, so the link in the
  // page's navigation still lands on it.
  if (user.exercises.empty()) return out + "<p class=\"none\">No runs yet.</p>\n</section>\n";
  out += Table(user);
  out +=
      "<p class=\"legend\">Each bar is one run's progress score, oldest left; "
      "<i class=\"bar\"></i>score <i class=\"mark\"></i>average of the last 12 runs; "
      "the top line is 100 %, the dotted lines 25, 50 and 75 %.</p>\n";
  for (const ExerciseStats& e : user.exercises) out += Chart(user, e);
  return out + "</section>\n";
}

}  // namespace

// Works in one pass over the input, so the ampersands it adds are never escaped again. Both quote
// characters are covered because labels end up inside quoted attributes. Other bytes, UTF-8
// sequences included, pass through unchanged, which suits the charset the page declares.
std::string HtmlEscaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// Collects all bars in one path and all marks in another, so a full chart needs two elements
// rather than hundreds. Without scores both paths are empty and only the grid and frame appear.
std::string ChartSvg(const ExerciseStats& exercise, const std::string& label) {
  const size_t shown = std::min(exercise.scores.size(), size_t(kChartScores));
  const std::span<const int16_t> latest(exercise.scores.data() + (exercise.scores.size() - shown),
                                        shown);
  std::string bars;
  std::string marks;
  for (const ChartBar& bar : ChartBars(latest, kBarArea)) {
    // Bar positions count from the inside of the frame; the 1 added here and to the rows below
    // steps over the frame's own pixel.
    const std::string x = Number(1 + bar.x);
    // The height is what remains below the top, so every bar ends on y 101. A top of 25 starts at
    // y 26 and runs 75 down; a top of 100 gives a bar of no height.
    bars += "M" + x + " " + Number(1 + bar.top) + "h2v" + Number(kBarArea - bar.top) + "h-2z";
    marks += "M" + x + " " + Number(1 + bar.mark_top) + "h3v2h-3z";
  }
  const std::string w = Number(kPlotWidth);
  // The stroke keeps its width when the page stretches the plot, as the style does on narrow
  // screens by changing the aspect ratio.
  auto line = [&w](const char* cls, double y) {
    char at[16];
    std::snprintf(at, sizeof at, "%.1f", y);
    return std::string("<line class=\"") + cls + "\" x1=\"0\" x2=\"" + w + "\" y1=\"" + at +
           "\" y2=\"" + at + "\" vector-effect=\"non-scaling-stroke\"/>";
  };
  // The grid at the program's rows: half, three quarters and a quarter of the plot's height.
  std::string out = "<svg class=\"plot\" viewBox=\"0 0 " + w + " " + Number(kPlotHeight) +
                    "\" width=\"" + w + "\" height=\"" + Number(kPlotHeight) +
                    "\" preserveAspectRatio=\"none\" role=\"img\" aria-label=\"" +
                    HtmlEscaped(label) + "\">";
  // The divisions are integer ones: 102 rows give 51, 76 and 25. Adding a half puts each line on
  // the centre of its pixel row, at 51.5, 76.5 and 25.5, so a stroke one unit wide covers one row
  // instead of straddling two.
  out += line("grid", kPlotHeight / 2 + 0.5) + line("grid", 3 * kPlotHeight / 4 + 0.5) +
         line("grid", kPlotHeight / 4 + 0.5);
  // SVG paints in document order: bars cover the grid, marks cover the bars, and the frame comes
  // last so that nothing hides it.
  out += "<path class=\"bars\" d=\"" + bars + "\"/>";
  out += "<path class=\"marks\" d=\"" + marks + "\"/>";
  // Starting at 0.5 and one unit short of the full size, the outline runs through the centres of
  // the border pixels; on the very edge, half the stroke would be cut off.
  out += "<rect class=\"frame\" x=\"0.5\" y=\"0.5\" width=\"" + Number(kPlotWidth - 1) +
         "\" height=\"" + Number(kPlotHeight - 1) + "\" vector-effect=\"non-scaling-stroke\"/>";
  out += line("full", 0.5);
  return out + "</svg>";
}

// The style sheet goes in unescaped, so it must never contain a closing style tag. The folder,
// problem texts and user titles are all escaped on their way in.
std::string StatsHtml(const FolderStats& stats, const std::string& folder) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      // Nothing but the page's own style: no script runs, nothing is fetched.
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'\">\n" +
      Tag("title", "Progress report: " + folder) + "\n<style>" + kStyle +
      "</style>\n</head>\n"
      "<body>\n<header>\n<h1>Progress report</h1>\n<p class=\"folder\">" +
      HtmlEscaped(folder) + "</p>\n";
  if (!stats.users.empty()) {
    out += "<nav><ul>";
    for (const UserStats& u : stats.users) {
      out +=
          "<li><a href=\"#user" + Number(u.user) + "\">" + HtmlEscaped(UserTitle(u)) + "</a></li>";
    }
    out += "</ul></nav>\n";
  }
  out += "</header>\n<main>\n";
  if (!stats.problems.empty()) {
    out += "<div class=\"notes\">";
    for (const std::string& problem : stats.problems) out += Tag("p", problem);
    out += "</div>\n";
  }
  if (stats.users.empty()) out += "<p class=\"none\">No users and no runs in this folder.</p>\n";
  // The sections must stay direct siblings in the main element: the print rules start a new page
  // before each one except the first of its type.
  for (const UserStats& u : stats.users) out += UserSection(u);
  return out + "</main>\n</body>\n</html>\n";
}

}  // namespace qlt
