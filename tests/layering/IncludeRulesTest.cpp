/*
 * Checks the include rules in three ways: on a table of single includes, on a small text for the
 * include reader, and on the real source tree. The tree walk joins both functions, feeding each
 * include that quotedIncludes finds to includeViolation. It needs MOSSMEND_SOURCE_DIR to name the
 * repository root, because the rules match paths relative to it.
 */
#include "IncludeRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(IncludeRules, EachRuleTellsAllowedFromForbiddenIncludes) {
  // Many rows differ from a neighbour in one path only, so that a rule is seen both to permit and
  // to refuse: GenericTool.cpp may include the input module's Drag.h but not its PointerTarget.h.
  const struct {
    const char* file;
    const char* include;
    bool allowed;
  } cases[] = {
      {"src/runtime/anim/Tween.cpp", "runtime/anim/detail/TweenCore.h", true},
      {"src/runtime/art/ArtLibrary.cpp", "runtime/display/Clip.h", true},
      {"src/runtime/art/ArtLibrary.cpp", "data/AppData.h", false},
      {"src/runtime/art/ArtLibrary.cpp", "mobile/utils/AssetFactory.h", false},
      {"src/runtime/host/FrameLoop.cpp", "app/Script.h", false},
      {"src/game/Main.cpp", "runtime/display/Stage.h", true},
      {"src/game/Main.cpp", "runtime/render/Renderer.h", false},
      {"src/game/Main.cpp", "runtime/host/StageHost.h", false},
      {"src/game/Main.cpp", "runtime/window/WindowHost.h", false},
      {"src/game/tools/GenericTool.cpp", "runtime/input/Drag.h", true},
      {"src/game/states/levelstates/CareToolRows.cpp", "characters/GenericCharacter.h", true},
      {"src/game/states/levelstates/CareState.cpp", "characters/KittyCharacter.h", false},
      {"src/game/states/levelstates/CareState.h", "characters/BearCharacter.h", false},
      {"src/game/levels/CareLevel.cpp", "characters/BearCharacter.h", true},
      {"src/game/tools/GenericTool.cpp", "runtime/input/PointerTarget.h", false},
      {"src/game/Main.cpp", "runtime/anim/detail/ClockCore.h", false},
      {"src/runtime/particles/Emitter.cpp", "runtime/anim/detail/ClockCore.h", false},
      {"src/runtime/render/Renderer.cpp", "runtime/render/detail/ShapeCache.h", true},
      {"tests/runtime/storage/RecordTest.cpp", "runtime/storage/detail/Crc32.h", true},
      {"tests/runtime/art/ArtTest.cpp", "runtime/storage/detail/Crc32.h", false},
      {"tests/game/PlayBotTest.cpp", "runtime/input/PointerTarget.h", true},
      {"tests/game/PlayBotTest.cpp", "runtime/art/detail/SvgSchema.h", false},
      {"bench/art/ArtBench.cpp", "runtime/art/detail/ArtLoader.h", true},
      {"bench/map/MapBench.cpp", "runtime/art/detail/ArtLoader.h", false},
      {"fuzz/storage.cpp", "runtime/storage/detail/RecordFormat.h", true},
      {"fuzz/art.cpp", "runtime/storage/detail/RecordFormat.h", false},
  };
  // Only the verdict is compared, so the wording of a reason can change without touching the
  // table.
  for (const auto& c : cases)
    EXPECT_EQ(!includeViolation(c.file, c.include).has_value(), c.allowed)
        << c.file << " including " << c.include;
}

TEST(IncludeRules, ReadsQuotedIncludesOnly) {
  // The angle include has no quote, and the last two lines do not start with a #, so two of the
  // five lines count. The third shows that blanks around the # are accepted.
  const std::string text =
      "#include <memory>\n"
      "#include \"runtime/display/Clip.h\"\n"
      "  #  include \"data/AppData.h\"  // why\n"
      "// #include is how a header comes in\n"
      "const char* s = \"#include \\\"x.h\\\"\";\n";
  EXPECT_EQ(quotedIncludes(text),
            (std::vector<std::string>{"runtime/display/Clip.h", "data/AppData.h"}));
}

TEST(IncludeRules, HoldForEveryFileOfTheTree) {
  const fs::path root = MOSSMEND_SOURCE_DIR;
  std::vector<std::string> broken;
  int files = 0;
  for (const char* top : {"src", "tests", "bench", "fuzz"}) {
    // The iterator throws when its folder does not exist, so all four folders must be present.
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".in")) continue;
      ++files;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The generic form has forward slashes on every platform, which the rules' prefixes rely on.
      const std::string file = entry.path().lexically_relative(root).generic_string();
      for (const auto& include : quotedIncludes(text.str()))
        if (const auto why = includeViolation(file, include))
          broken.push_back(file + ": \"" + include + "\": " + *why);
    }
  }
  // A walk that found next to nothing would leave the list of broken rules empty and pass, so a
  // minimum number of files is required.
  EXPECT_GT(files, 100);
  for (const auto& line : broken)
    ADD_FAILURE() << line;
}

}  // namespace
