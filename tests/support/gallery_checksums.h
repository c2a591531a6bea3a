// The kept checksums of the gallery pictures, by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qlt::testing {

const std::map<std::string, uint64_t>& GalleryChecksums();

}  // namespace qlt::testing
