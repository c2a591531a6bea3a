// Writing gallery pictures and checking them against their kept checksums.
#include "tests/support/gallery.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/display.h"
#include "tests/support/gallery_checksums.h"

namespace qlt::testing {

// Hashes a screen into one 64-bit number and compares it with the number kept under the picture's
// name. The PNG is written before the lookup, so a failed check names a picture that can already
// be looked at. A missing entry and a differing one each print the new number on standard error
// and add a non-fatal failure, so the calling test carries on.
uint64_t PictureChecksum(const pc::FrameBuffer& screen) {
  uint64_t hash = 0xcbf29ce484222325ull;
  auto mix = [&hash](uint64_t byte) {
    hash ^= byte & 0xFF;
    hash *= 0x100000001b3ull;
  };
  // Sizes go in as 16 bits, low byte first: a width of 320 is mixed as 0x40, then 0x01. Without
  // them, equal pixel runs of different shapes would hash alike.
  for (int value : {screen.width(), screen.height(), screen.monochrome() ? 1 : 0}) {
    mix(uint64_t(value));
    mix(uint64_t(value) >> 8);
  }
  for (uint8_t colour : screen.pixels()) mix(colour);
  return hash;
}

void SnapGallery(const pc::FrameBuffer& screen, const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(QLT_BINARY_DIR) / "gallery";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / (name + ".png")).string();
  EXPECT_TRUE(pc::WritePng(screen, path)) << name;
  // "0x", 16 digits and the closing zero take 19 bytes.
  char now[24];
  std::snprintf(now, sizeof now, "0x%016" PRIx64, PictureChecksum(screen));
  const auto& kept = GalleryChecksums();
  const auto it = kept.find(name);
  if (it == kept.end()) {
    // Also on standard error: a test may be capturing standard output while the picture is taken.
    std::fprintf(stderr, "gallery: add {\"%s\", %s}\n", name.c_str(), now);
    ADD_FAILURE() << "gallery picture " << name << " has no kept checksum: look at " << path
                  << ", then add {\"" << name << "\", " << now
                  << "} to tests/support/gallery_checksums.cpp";
    return;
  }
  if (it->second != PictureChecksum(screen)) {
    std::fprintf(stderr, "gallery: %s changed, checksum now %s\n", name.c_str(), now);
    ADD_FAILURE() << "gallery picture " << name << " changed (checksum now " << now << "): look at "
                  << path
                  << "; if the new look is right, update tests/support/gallery_checksums.cpp";
  }
}

}  // namespace qlt::testing
