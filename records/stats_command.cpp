// The qltstats command line, its report and its chart pictures.
#include "records/stats_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/display.h"
#include "records/chart_picture.h"
#include "records/data_folder.h"
#include "records/progress_stats.h"
#include "records/stats_html.h"
#include "records/user_names.h"

namespace qlt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: qltstats [FOLDER] [--csv] [--png DIR] [--html FILE]\n"
    "  FOLDER       the working folder of QLT (default: $QLT_HOME, else QLT's data folder,\n"
    "               $XDG_DATA_HOME/quaverlinthorp or ~/.local/share/quaverlinthorp); only read\n"
    "  --csv        the statistics as comma-separated values\n"
    "  --png DIR    also one progress chart per user and exercise, as DIR/userN-exerciseNN.png\n"
    "  --html FILE  also the whole report with every chart as one web page, FILE\n";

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

// Replaces `path` whole with `bytes`: written to a scratch file beside it, flushed to the disk
// and renamed over it, so a reader never sees half a page and a failure leaves the old file. A
// link is followed (the file it names is replaced); an existing file's permissions are kept.
bool WriteWhole(fs::path path, const std::string& bytes, std::string& why) {
  std::error_code error;
  if (fs::is_symlink(path, error)) {
    const fs::path target = fs::weakly_canonical(path, error);
    if (error) {
      why = error.message();
      return false;
    }
    path = target;
  }
  const fs::file_status status = fs::status(path, error);
  const bool exists = fs::exists(status);
  if (exists && !fs::is_regular_file(status)) {
    why = fs::is_directory(status) ? "it is a folder" : "not a regular file";
    return false;
  }
  const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  fs::path scratch;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    scratch = dir / ("." + path.filename().string() + "." + std::to_string(getpid()) + "-" +
                     std::to_string(attempt) + ".part");
    fd = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  struct stat old {};
  if (exists && stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  const int write_errno = errno;
  const bool written = done == bytes.size() && fsync(fd) == 0;
  const int sync_errno = errno;
  if (close(fd) != 0 || !written || rename(scratch.c_str(), path.c_str()) != 0) {
    why = std::strerror(done != bytes.size() ? write_errno : !written ? sync_errno : errno);
    unlink(scratch.c_str());
    return false;
  }
  return true;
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
  fs::path html_file;
  bool csv = false;
  bool have_folder = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--csv") {
      csv = true;
    } else if (word == "--png" && i + 1 < args.size()) {
      png_dir = args[++i];
    } else if (word == "--html" && i + 1 < args.size() && !args[i + 1].empty()) {
      html_file = args[++i];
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
    err += "qltstats: the folder " + folder.string() + " cannot be read: " + error.message() + "\n";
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
  int status = user_list ? 0 : 1;
  out += csv ? StatsCsv(stats) : StatsText(stats);

  // The folder read is never written to, nor is anything made inside it: checked before any
  // picture or page is written.
  if (!png_dir.empty() && Inside(png_dir, folder)) {
    err += "qltstats: the charts must go to a folder outside the one read\n";
    return 2;
  }
  if (!html_file.empty() && Inside(html_file, folder)) {
    err += "qltstats: the page must go to a folder outside the one read\n";
    return 2;
  }
  if (!png_dir.empty()) {
    fs::create_directories(png_dir, error);
    if (!fs::is_directory(png_dir, error)) {
      err += "qltstats: cannot make the folder " + png_dir.string() + "\n";
      return 1;
    }
    if (!WriteCharts(stats, fs::absolute(folder), fs::absolute(png_dir), err)) status = 1;
  }
  if (!html_file.empty()) {
    std::string why;
    const std::string shown = fs::absolute(folder, error).lexically_normal().string();
    if (!WriteWhole(html_file, StatsHtml(stats, shown), why)) {
      err += "qltstats: cannot write " + html_file.string() + ": " + why + "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace qlt
