// The gallery's picture checksum tells apart pictures that differ in one pixel, in size or in
// kind, so a kept checksum catches any changed look.
#include <gtest/gtest.h>

#include "platform/framebuffer.h"
#include "tests/support/gallery.h"

namespace qlt::testing {
namespace {

TEST(GalleryChecksum, OnePixelSizeOrKindChangesIt) {
  pc::FrameBuffer base(16, 8, false);
  const uint64_t sum = PictureChecksum(base);
  EXPECT_EQ(PictureChecksum(pc::FrameBuffer(16, 8, false)), sum);

  pc::FrameBuffer pixel = base;
  pixel.Set(15, 7, 1);
  EXPECT_NE(PictureChecksum(pixel), sum);
  EXPECT_NE(PictureChecksum(pc::FrameBuffer(8, 16, false)), sum) << "same pixels, other shape";
  EXPECT_NE(PictureChecksum(pc::FrameBuffer(16, 8, true)), sum) << "monochrome";
}

}  // namespace
}  // namespace qlt::testing
