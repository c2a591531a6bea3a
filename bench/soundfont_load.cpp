// What a soundfont costs the synthesizer: the time to load it and the resident memory it adds,
// with one FluidSynth instance (machine time) and with the instances that place notes at their
// own frame (the real clock), which share the one loaded soundfont. Each measurement runs in a
// process of its own, so that what one load freed does not hide what the next one takes.
// Usage: build/bench/soundfont_load [soundfont ...]   (default: TimGM6mb and FluidR3_GM, where
// installed, and the system's default-GM)
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gm_synth.h"

namespace {

long ResidentKb() {
  long pages = 0, resident = 0;
  if (std::FILE* file = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(file);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void Measure(const std::string& path, int instances) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child != 0) {
    waitpid(child, nullptr, 0);
    return;
  }
  const long before = ResidentKb();
  const auto start = std::chrono::steady_clock::now();
  pc::GmSynth synth(path, "soundfont_load", {}, {false, instances});
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  const long added = ResidentKb() - before;
  if (synth.sounding()) {
    std::printf("  %-44s %d instance%s: loaded in %6.0f ms, %7.1f MB resident\n", path.c_str(),
                instances, instances > 1 ? "s" : " ", ms, added / 1024.0);
  }
  std::fflush(stdout);
  _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> paths(argv + 1, argv + argc);
  if (paths.empty()) {
    for (const char* path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/sounds/sf2/default-GM.sf2"}) {
      std::error_code error;
      if (std::filesystem::is_regular_file(path, error)) paths.push_back(path);
    }
  }
  std::printf("Soundfont load time and resident memory (file size in brackets):\n");
  for (const std::string& path : paths) {
    std::error_code error;
    std::printf(" %s [%.1f MB]\n", path.c_str(),
                double(std::filesystem::file_size(path, error)) / (1024.0 * 1024.0));
    Measure(path, 1);
    Measure(path, pc::GmSynth::kPlacedInstances);
  }
  return 0;
}
