// Building the report and listing lines.
#include "records/report_text.h"

#include <array>
#include <cstdio>

#include "platform/dos.h"

namespace qlt {
namespace {

// Turns an option set and the facts of a run into finished text lines; showing and printing them
// is left to the caller. The name tables follow the order of the option set's flag arrays, so a
// set flag picks its word by index. ListLines wraps those words, OptionSettingsBody chooses the
// lists that suit the exercise, and CurrentOptionsLines and ActivityReportLines each put their own
// heading above that shared body. Only ReportDate reads the machine; the other results depend on
// the arguments alone.
constexpr size_t kListWidth = 56;
constexpr char kDoubleLine = static_cast<char>(205);

// Indexed by note % 12, so entry 0 must stay C.
const char* const kPitchNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

const char* const kDegreeNames[] = {"1",     "b2", "2",  "b3", "3",  "4",
                                    "#4/b5", "5",  "b6", "6",  "b7", "7"};
// The index is the number of semitones less one: m2 is 0 and the octave 11. In kDegreeNames it is
// the semitones themselves, from 0.
const char* const kIntervalNames[] = {"m2", "M2", "m3", "M3", "P4", "aug4/dim5",
                                      "P5", "m6", "M6", "m7", "M7", "octave"};
const char* const kTriadNames[] = {"maj", "min", "dim", "aug", "sus4"};
const char* const kSeventhNames[] = {"M7",       "m7",         "dom",     "aug",         "dim",
                                     "half dim", "7 (flat 5)", "min/maj", "M7 (flat 5)", "M7 (#5)"};
const char* const kNinthNames[] = {"M9", "9", "m9", "7 (flat 9)", "7 (#9)"};
const char* const kEleventhNames[] = {"M11", "11", "m11", "M9 (#11)", "9 (#11)"};
const char* const kThirteenthNames[] = {
    "M13", "13", "m13", "13 (flat 9)", "7 (flat 9, flat 13)", "7 (#9, flat13)"};
const char* const kInversionNames[] = {"root", "first", "second", "third"};
const char* const kScaleNames[] = {"Ionian (Major)", "Dorian",     "Phrygian",   "Lydian",
                                   "Mixolydian",     "Aeolian",    "Locrian",    "Harmonic minor",
                                   "Melodic minor",  "Whole tone", "Diminished", "Overtone",
                                   "Altered",        "Enigmatic"};

const char* const kExerciseNames[] = {"SINGLE NOTE",
                                      "MELODY",
                                      "INTERVAL COMPOSITION",
                                      "TRIAD CHORD COMPOSITION",
                                      "SEVENTH CHORD COMPOSITION",
                                      "NINTH CHORD COMPOSITION",
                                      "ELEVENTH CHORD COMPOSITION",
                                      "THIRTEENTH CHORD COMPOSITION",
                                      "SCALE COMPOSITION",
                                      "INTERVAL IDENTITY",
                                      "TRIAD CHORD IDENTITY",
                                      "SEVENTH CHORD IDENTITY",
                                      "NINTH CHORD IDENTITY",
                                      "ELEVENTH CHORD IDENTITY",
                                      "THIRTEENTH CHORD IDENTITY",
                                      "SCALE IDENTITY"};

// N is deduced from both the flags and the names, so a table with a name too few or too many does
// not compile. ListLines alone would stop at the shorter of the two without a word.
template <size_t N>
void AddList(std::vector<std::string>& lines, const char* label,
             const std::array<int16_t, N>& flags, const char* const (&names)[N]) {
  for (std::string& line : ListLines(label, flags, names)) lines.push_back(std::move(line));
}

// " NO" is padded to the length of "YES", which keeps the text after it in the same column.
const char* YesNo(int16_t flag) { return flag ? "YES" : " NO"; }

// Text beyond 95 characters is cut off by snprintf, so this is for short lines; names and lists
// are joined as strings instead.
std::string Format(const char* format, auto... values) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The chord family of an exercise (0 intervals ... 5 thirteenths), or -1.
int ChordFamily(int16_t exercise) {
  // Composition and identity exercises share one family number: 4 and 11 both give 2, the
  // sevenths.
  if (exercise >= 2 && exercise <= 7) return exercise - 2;
  if (exercise >= 9 && exercise <= 14) return exercise - 9;
  return -1;
}

}  // namespace

std::string NoteName(int16_t note) {
  const int octave = note / 12;
  // The remainder takes the sign of the note: -1 gives -1 here, which the correction turns into
  // 11, and the division gives octave 0, so the name is "0B".
  int pitch = note % 12;
  if (pitch < 0) pitch += 12;  // a corrupt note still names a pitch
  return std::to_string(octave) + kPitchNames[pitch];
}

std::vector<std::string> ListLines(const std::string& label, std::span<const int16_t> flags,
                                   std::span<const char* const> names) {
  // The label is there even when no flag is set, so the result is never empty and lines.back() is
  // valid throughout.
  std::vector<std::string> lines{label};
  bool first = true;
  for (size_t i = 0; i < flags.size() && i < names.size(); ++i) {
    if (flags[i] == 0) continue;
    const std::string name = names[i];
    if (!first) {
      // The 2 stands for the comma and space. With 48 characters on the line, a name of 5 makes 55
      // and stays, while one of 6 makes 56 and wraps. The comma that closes a wrapped line is not
      // in the sum, so a line of 55 can still grow to 56.
      if (lines.back().size() + name.size() + 2 < kListWidth) {
        lines.back() += ", ";
      } else {
        lines.back() += ",";
        lines.emplace_back("     ");
      }
    }
    lines.back() += name;
    first = false;
  }
  return lines;
}

// An unknown number gives an empty string rather than null, so the report can append the result
// unchecked.
const char* ExerciseName(int16_t exercise) {
  return exercise >= 0 && exercise < 16 ? kExerciseNames[exercise] : "";
}

std::vector<std::string> OptionSettingsBody(const OptionSet& o, int16_t exercise,
                                            const std::string& userName) {
  std::vector<std::string> lines;
  lines.push_back(" Low note: " + NoteName(o.lowNote) + "        Root: " + NoteName(o.rootNote) +
                  "        High note: " + NoteName(o.highNote));
  AddList(lines, " Scale: ", o.scaleDegrees, kDegreeNames);
  // Composition and identity exercises of a kind mostly share a case. Exercise 0 reaches the
  // default and gets no list of its own.
  switch (exercise) {
    case 1: lines.push_back(Format(" Melody length: %d", o.melodyLength)); break;
    case 2:
    case 9: AddList(lines, " Included intervals: ", o.intervals, kIntervalNames); break;
    case 3:
    case 10:
      AddList(lines, " Inversions: ", o.inversions, kInversionNames);
      AddList(lines, " Included Triads: ", o.triads, kTriadNames);
      break;
    // Kept apart from case 11 because only the identity exercise lists inversions for sevenths.
    case 4: AddList(lines, " Included 7ths: ", o.sevenths, kSeventhNames); break;
    case 11:
      AddList(lines, " Included 7ths: ", o.sevenths, kSeventhNames);
      AddList(lines, " Inversions: ", o.inversions, kInversionNames);
      break;
    case 5:
    case 12: AddList(lines, " Included 9ths: ", o.ninths, kNinthNames); break;
    case 6:
    case 13: AddList(lines, " Included 11ths: ", o.elevenths, kEleventhNames); break;
    case 7:
    case 14: AddList(lines, " Included 13ths: ", o.thirteenths, kThirteenthNames); break;
    case 8:
    case 15: AddList(lines, " Included scales: ", o.scales, kScaleNames); break;
    default: break;
  }
  // The chord families use movingRoot slots 0 to 5, the scale exercises slot 6 and the melody slot
  // 7. Only the chord families have an arpeggiation flag, and exercise 0 gets neither entry.
  if (const int family = ChordFamily(exercise); family >= 0) {
    lines.push_back(std::string(" Arpeggiation: ") + YesNo(o.arpeggiate[size_t(family)]) +
                    "         Moving Root: " + YesNo(o.movingRoot[size_t(family)]));
  } else if (exercise == 1) {
    lines.push_back(std::string(" Moving Root: ") + YesNo(o.movingRoot[7]));
  } else if (exercise == 8 || exercise == 15) {
    lines.push_back(std::string(" Moving Root: ") + YesNo(o.movingRoot[6]));
  }
  lines.push_back(std::string(" Show First Note: ") + YesNo(o.showFirstNote) +
                  "      Use Internal Speaker: " + YesNo(o.useInternalSpeaker));
  lines.push_back(Format(" Drills per exercise: %d", o.drillsPerExercise));
  lines.push_back(" User: " + userName);
  return lines;
}

std::vector<std::string> CurrentOptionsLines(const OptionSet& options, int16_t exercise,
                                             const std::string& userName, int16_t displayKind) {
  // The title is exactly kListWidth long (8 + 40 + 8), so it matches the rule below it.
  // ListCurrentOptions pads the other lines to its length.
  std::vector<std::string> lines{"        OPTION SETTINGS FOR THE CURRENT EXERCISE        ",
                                 std::string(kListWidth, displayKind == 2 ? kDoubleLine : '-')};
  for (std::string& line : OptionSettingsBody(options, exercise, userName)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> ActivityReportLines(const ReportFacts& f, const OptionSet& options) {
  const std::string rule(64, '_');
  // The date carries a newline of its own, so PrintLine sends an extra line feed after it. The
  // mean response is held in hundredths and the score in tenths: 250 prints as 2.50 and 875 as
  // 87.5.
  std::vector<std::string> lines{
      "                  Quaverlinthorp EXERCISE REPORT               ",
      rule,
      " ",
      "                    " + f.date + "\n",
      "                    User: " + f.userName,
      " ",
      std::string("                    Exercise: ") + ExerciseName(f.exercise),
      " ",
      rule,
      " ",
      Format("  Drills presented: %4d", f.counters.presented),
      Format("  Mistakes: %4d", f.counters.mistakes),
      Format("  Replays: %4d", f.counters.replays),
      Format("  Average Response Time: %3.2f", f.meanResponse / 100.0),
      Format("  Progress Score: %6.1f", f.score / 10.0),
      " ",
      rule,
      " "};
  for (std::string& line : OptionSettingsBody(options, f.exercise, f.userName)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string ReportDate() {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // The machine's time and date (the virtual clock's on the test machine, so a report repeats);
  // the date read right after the time, which may have waited for its next hundredth.
  const dos::TimeOfDay time = dos::GetTime();
  const dos::Date date = dos::GetDate();
  // The remainders keep both indexes inside their tables: month 1 gives 12 % 12 = 0, Jan, and
  // month 12 gives 23 % 12 = 11, Dec.
  return Format("%s %s %2d %02d:%02d:%02d %d", kDays[date.weekday % 7],
                kMonths[(date.month + 11) % 12], date.day, time.hour, time.minute, time.second,
                date.year);
}

}  // namespace qlt
