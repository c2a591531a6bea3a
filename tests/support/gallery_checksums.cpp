// Checksums of the gallery pictures as they were last looked at (build/gallery/<name>.png).
// A test that draws a changed picture fails and prints the new checksum: look at the picture
// first, then update its line here.
#include "tests/support/gallery_checksums.h"

namespace qlt::testing {

const std::map<std::string, uint64_t>& GalleryChecksums() {
  static const std::map<std::string, uint64_t> kept = {
      {"buttons_kind0", 0xd67e807ce8cbf284},
      {"buttons_kind1", 0xe1b1c5383e710f35},
      {"buttons_kind2", 0x7d470eee76f8e9ee},
      {"buttons_kind2_bw", 0x8118762e34c7abdf},
      {"buttons_kind3", 0x5998f4df311894f2},
      {"disk_kind0", 0x1fd97afa239cda78},
      {"disk_kind1", 0xdb50413aa923f787},
      {"disk_kind2", 0x08434ac821c7474f},
      {"disk_kind2_bw", 0x916ee6a674f4627a},
      {"disk_kind3", 0x3c1198435d36829e},
      {"fields_kind0", 0xd248d5a34af857d6},
      {"fields_kind1", 0xe28202f70154ad7d},
      {"fields_kind2", 0x4b72f7b016069f18},
      {"fields_kind2_bw", 0x6dd381425e1219d7},
      {"fields_kind3", 0x2c8079484a270384},
      {"help_kind0", 0x241ffa66a4058801},
      {"help_kind1", 0x274b5bf13492410e},
      {"help_kind2", 0x2f8e278cce83ec26},
      {"help_kind2_bw", 0x9dce869da93220fa},
      {"help_kind3", 0x72149ff9b96cddef},
      {"panels_kind0", 0x6dd63fde87267e4b},
      {"panels_kind1", 0xdee6458f7b395f10},
      {"panels_kind2", 0x2056e0ec01931be2},
      {"panels_kind2_bw", 0xea5ea07ff9067225},
      {"panels_kind3", 0x9917b177a1cffff9},
  };
  return kept;
}

}  // namespace qlt::testing
