// The qltstats command line, its report and its chart pictures.
#include "records/stats_command.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/display.h"
#include "records/chart_picture.h"
#include "records/progress_stats.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: qltstats [FOLDER] [--csv] [--png DIR]\n"
    "  FOLDER     the working folder of QLT (default: the current folder); only read\n"
    "  --csv      the statistics as comma-separated values\n"
    "  --png DIR  also one progress chart per user and exercise, as DIR/userN-exerciseNN.png\n";

// Changes into a folder for the life of the object.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path previous_;
};

// Writes every chart as a picture DIR/userN-exerciseNN.png. The chart reads the progress files
// by plain name, so it draws in the folder that holds them.
bool WriteCharts(const FolderStats& stats, const fs::path& folder, const fs::path& dir,
                 std::string& err) {
  bool ok = true;
  ChartPictures pictures;
  const InFolder inside(folder);
  for (const UserStats& user : stats.users) {
    for (const ExerciseStats& e : user.exercises) {
      char name[48];
      std::snprintf(name, sizeof name, "user%d-exercise%02d.png", user.user, e.exercise);
      const fs::path path = dir / name;
      if (!pc::WritePng(pictures.Picture(user, e.exercise), path.string())) {
        err += "qltstats: cannot write " + path.string() + "\n";
        ok = false;
      }
    }
  }
  return ok;
}

// Whether `path` (which need not exist yet) is `folder` or lies inside it, links and ".."
// resolved.
bool Inside(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path base = fs::weakly_canonical(fs::absolute(folder, error), error);
  if (error) return false;
  const fs::path target = fs::weakly_canonical(fs::absolute(path, error), error);
  if (error) return false;
  auto b = base.begin();
  auto t = target.begin();
  for (; b != base.end() && !b->empty(); ++b, ++t) {
    if (t == target.end() || *t != *b) return false;
  }
  return true;
}

}  // namespace

int QltStatsCommand(const std::vector<std::string>& args, std::string& out, std::string& err) {
  fs::path folder = ".";
  fs::path png_dir;
  bool csv = false;
  bool have_folder = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--csv") {
      csv = true;
    } else if (word == "--png" && i + 1 < args.size()) {
      png_dir = args[++i];
    } else if (word == "--help" || word == "-h") {
      out += kUsage;
      return 0;
    } else if (!word.empty() && word[0] != '-' && !have_folder) {
      folder = word;
      have_folder = true;
    } else {
      err += "qltstats: unknown argument \"" + word + "\"\n";
      err += kUsage;
      return 2;
    }
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    err += "qltstats: " + folder.string() + " is not a folder\n";
    return 1;
  }
  if (fs::directory_iterator(folder, error); error) {
    err += "qltstats: the folder " + folder.string() + " cannot be read: " + error.message() +
           "\n";
    return 1;
  }
  const FolderStats stats = ReadFolderStats(folder);
  for (const std::string& problem : stats.problems) err += "qltstats: " + problem + "\n";
  out += csv ? StatsCsv(stats) : StatsText(stats);
  if (png_dir.empty()) return 0;

  // The folder read is never written to, nor is anything made inside it: checked before the
  // picture folder is made.
  if (Inside(png_dir, folder)) {
    err += "qltstats: the charts must go to a folder outside the one read\n";
    return 2;
  }
  fs::create_directories(png_dir, error);
  if (!fs::is_directory(png_dir, error)) {
    err += "qltstats: cannot make the folder " + png_dir.string() + "\n";
    return 1;
  }
  return WriteCharts(stats, fs::absolute(folder), fs::absolute(png_dir), err) ? 0 : 1;
}

}  // namespace qlt
