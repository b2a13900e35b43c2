#include <gtest/gtest.h>

#include "runtime/art/detail/ArtLoader.h"

namespace rt {
namespace {

// Every art file the game ships must load; a new file is checked the moment it is added.
TEST(AllArt, EveryFileUnderTheAssetsLoads) {
  const std::filesystem::path art = MOSSMEND_SOURCE_DIR "/assets/art";
  std::error_code ec;
  int files = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(art, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().extension() != ".svg") continue;
    ++files;
    EXPECT_NO_THROW(loadArtFile(it->path())) << it->path();
  }
  RecordProperty("art_files", files);
}

}  // namespace
}  // namespace rt
