// Gallery pictures: a screen written as build/gallery/<name>.png and checked against the
// checksum kept for it, so a changed look fails until someone has looked at the picture.
#pragma once

#include <cstdint>
#include <string>

#include "platform/framebuffer.h"

namespace qlt::testing {

// FNV-1a over the size, the kind and every pixel's colour number.
uint64_t PictureChecksum(const pc::FrameBuffer& screen);

// Writes the picture and expects its kept checksum (a picture without one fails, naming it).
void SnapGallery(const pc::FrameBuffer& screen, const std::string& name);

}  // namespace qlt::testing
