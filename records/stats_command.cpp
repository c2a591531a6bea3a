// The qltstats command line, its report and its chart pictures.
#include "records/stats_command.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/global_settings.h"
#include "core/handles.h"
#include "platform/display.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "records/data_folder.h"
#include "records/progress_chart.h"
#include "records/progress_stats.h"
#include "records/user_names.h"
#include "toolkit/color_scheme.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: qltstats [FOLDER] [--csv] [--png DIR]\n"
    "  FOLDER     the working folder of QLT (default: $QLT_HOME, else QLT's data folder,\n"
    "             $XDG_DATA_HOME/quaverlinthorp or ~/.local/share/quaverlinthorp); only read\n"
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

// Draws every chart on a headless machine of the sixteen-colour display and writes the chart's
// rectangle as a picture. The chart reads the progress files by plain name, so it draws in the
// folder that holds them.
bool WriteCharts(const FolderStats& stats, const fs::path& folder, const fs::path& dir,
                 std::string& err) {
  pc::MachineScope scope(pc::MachineConfig::TestMachine());
  globalSettings = GlobalSettings{};
  globalSettings.displayKind = kSixteenColour;
  gfx::InitGraph(gfx::kEga, gfx::kEgaHi);
  auto* scheme = Send(ColorSchemeProc, "CREATE", "color map").As<ColorScheme>();
  bool ok = true;
  {
    const InFolder inside(folder);
    for (const UserStats& user : stats.users) {
      for (const ExerciseStats& e : user.exercises) {
        auto* chart = Send(ProgressChartProc, "CREATE", "progress chart", 0, 0, scheme, nullptr)
                          .As<ProgressChart>();
        Send(ProgressChartProc, "SHOW", chart, user.user, e.exercise);
        const pc::FrameBuffer& screen = scope.machine().screen();
        pc::FrameBuffer picture(chart->w, chart->h, false);
        for (int y = 0; y < chart->h; ++y) {
          for (int x = 0; x < chart->w; ++x) {
            picture.Set(x, y, screen.Get(chart->x + x, chart->y + y));
          }
        }
        Send(ProgressChartProc, "DESTROY", chart);
        char name[48];
        std::snprintf(name, sizeof name, "user%d-exercise%02d.png", user.user, e.exercise);
        const fs::path path = dir / name;
        if (!pc::WritePng(picture, path.string())) {
          err += "qltstats: cannot write " + path.string() + "\n";
          ok = false;
        }
      }
    }
  }
  Send(ColorSchemeProc, "DESTROY", scheme);
  gfx::CloseGraph();
  ClearHandles();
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
  fs::path folder;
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
  if (!have_folder) {
    std::string why;
    folder = DefaultDataFolder(why);
    if (folder.empty()) {
      err += "qltstats: " + why + "\n";
      return 1;
    }
  }
  std::error_code error;
  // The data folder read by default may be empty while the folder builds from source used holds
  // the users: say where they are.
  const auto say_former = [&] {
    const fs::path former = FormerDataFolder();
    if (!have_folder && !former.empty() && fs::exists(former / kNameFile, error)) {
      err += "qltstats: " + former.string() + " has users: qlt copies them here when it next " +
             "starts, or name that folder\n";
    }
  };
  if (!fs::is_directory(folder, error)) {
    err += "qltstats: " + folder.string() + " is not a folder\n";
    say_former();
    return 1;
  }
  if (fs::directory_iterator(folder, error); error) {
    err += "qltstats: the folder " + folder.string() + " cannot be read: " + error.message() +
           "\n";
    return 1;
  }
  const FolderStats stats = ReadFolderStats(folder);
  for (const std::string& problem : stats.problems) err += "qltstats: " + problem + "\n";
  // Without a user list the folder is not one QLT has kept users in (or not yet); any progress
  // files are still shown, by number.
  const bool user_list = fs::exists(folder / kNameFile, error);
  if (!user_list) {
    err += "qltstats: no user list (" + std::string(kNameFile) + ") in " + folder.string() + "\n";
    say_former();
    if (stats.users.empty()) return 1;
  }
  const int status = user_list ? 0 : 1;
  out += csv ? StatsCsv(stats) : StatsText(stats);
  if (png_dir.empty()) return status;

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
  return WriteCharts(stats, fs::absolute(folder), fs::absolute(png_dir), err) ? status : 1;
}

}  // namespace qlt
