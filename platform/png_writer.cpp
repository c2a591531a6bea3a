// Snapshots of the frame buffer as PNG files: 8-bit RGB at the screen's own pixel size, in the
// colours the display shows. Written to a temporary name and renamed, so no partial file remains;
// only a regular file or a new name is written over (never a device, a link or a pipe).
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/display.h"

namespace pc {

namespace {

// libpng reports errors by longjmp; everything with a destructor lives in the caller.
bool EncodeRows(std::FILE* file, int width, int height, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// The file creation mask, read without changing it (umask() would, for every thread).
mode_t ProcessUmask() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  unsigned mask = 022;
  if (status != nullptr) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
    }
    std::fclose(status);
  }
  return static_cast<mode_t>(mask);
}

}  // namespace

bool WritePng(const FrameBuffer& frame, const std::string& path, std::string* why) {
  if (frame.empty() || path.empty()) return false;
  const int width = frame.width();
  const int height = frame.height();

  uint32_t palette[16];
  for (int c = 0; c < 16; ++c) palette[c] = ColourToRgb(uint8_t(c), frame.monochrome());
  std::vector<png_byte> rgb(size_t(width) * height * 3);
  std::vector<png_bytep> rows(height);
  const std::vector<uint8_t>& pixels = frame.pixels();
  for (int y = 0; y < height; ++y) {
    rows[y] = &rgb[size_t(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      uint32_t colour = palette[pixels[size_t(y) * width + x] & 15];
      png_bytep out = rows[y] + x * 3;
      out[0] = png_byte(colour >> 16);
      out[1] = png_byte(colour >> 8);
      out[2] = png_byte(colour);
    }
  }

  struct stat target {};
  if (lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    if (why != nullptr) *why = "not a regular file";
    return false;
  }
  // A fresh temporary beside the target (never an existing name, never through a link).
  std::string temp_path = path + ".XXXXXX";
  const int fd = mkstemp(temp_path.data());
  if (fd < 0) {
    if (why != nullptr) *why = std::strerror(errno);
    return false;
  }
  fchmod(fd, 0666 & ~ProcessUmask());  // as a file the program created itself
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    if (why != nullptr) *why = std::strerror(errno);
    close(fd);
    unlink(temp_path.c_str());
    return false;
  }
  bool ok = EncodeRows(file, width, height, rows);
  ok = (std::fclose(file) == 0) && ok;
  if (!ok && why != nullptr) *why = std::strerror(errno);
  if (ok && std::rename(temp_path.c_str(), path.c_str()) != 0) {
    ok = false;
    if (why != nullptr) *why = std::strerror(errno);
  }
  if (!ok) unlink(temp_path.c_str());
  return ok;
}

}  // namespace pc
