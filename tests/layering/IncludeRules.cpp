/*
 * Decides from path text alone whether one file may include another, and picks the quoted includes
 * out of a source text. Small predicates classify a file or include by prefix or pattern, and
 * includeViolation runs them in a fixed order and returns the first broken rule as a sentence. No
 * file is opened here, so paths must arrive relative to the repository root and with forward
 * slashes.
 */
#include "IncludeRules.h"

#include <regex>
#include <sstream>

namespace {

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// The runtime module a detail/ include belongs to ("anim" for "runtime/anim/detail/X.h").
std::optional<std::string> detailModule(const std::string& include) {
  // The name stops at the first slash, so "runtime/anim/detail/X.h" gives "anim" and
  // "runtime/anim/Clock.h" gives nothing.
  static const std::regex detail(R"(^runtime/([^/]+)/detail/)");
  std::smatch m;
  if (!std::regex_search(include, m, detail)) return std::nullopt;
  return m[1].str();
}

// The slash after the module name keeps a longer folder name with the same beginning from
// matching. A fuzzer is a single file per module, so it is compared whole.
bool belongsToModule(const std::string& file, const std::string& module) {
  return startsWith(file, "src/runtime/" + module + "/") ||
         startsWith(file, "tests/runtime/" + module + "/") ||
         startsWith(file, "bench/" + module + "/") || file == "fuzz/" + module + ".cpp";
}

// A particular pet's header ("characters/BearCharacter.h"); the pets' base is none.
bool particularPet(const std::string& include) {
  static const std::regex pet(R"(^characters/([A-Za-z]+)Character\.h$)");
  std::smatch m;
  return std::regex_search(include, m, pet) && m[1].str() != "Generic";
}

// A minigame's game class ("levels/minigames/kittyminigame/KittyMinigame.h").
bool minigameClass(const std::string& include) {
  static const std::regex game(R"(^levels/minigames/[a-z]+/[A-Za-z]+Minigame\.h$)");
  return std::regex_search(include, game);
}

// A file of a minigame's folder other than the game class's own pair.
bool minigamePart(const std::string& file) {
  static const std::regex own(R"(^src/game/levels/minigames/[a-z]+/[A-Za-z]+Minigame\.(h|cpp)$)");
  return startsWith(file, "src/game/levels/minigames/") && !std::regex_search(file, own);
}

}  // namespace

// The first match wins: a game file including a detail header of the renderer gets the renderer's
// message, not the detail one.
std::optional<std::string> includeViolation(const std::string& file, const std::string& include) {
  if (startsWith(file, "src/runtime/") && !startsWith(include, "runtime/"))
    return "the runtime includes only runtime headers";
  if (startsWith(file, "src/game/")) {
    for (const char* banned : {"runtime/render/", "runtime/host/", "runtime/window/"})
      if (startsWith(include, banned)) return "the game never includes " + std::string(banned);
    if (startsWith(include, "runtime/input/") && include != "runtime/input/Drag.h")
      return "the game reaches the input module only through its drag";
  }
  // The prefix ends inside the file name, so it covers CareState.cpp and CareToolRows.cpp alike.
  if (startsWith(file, "src/game/states/levelstates/Care") && particularPet(include))
    return "the care stage knows the pets only by their base";
  if (minigamePart(file) && minigameClass(include))
    return "a minigame's parts take what they share from headers of their own, not the game class";
  if (const auto module = detailModule(include); module && !belongsToModule(file, *module))
    return "only " + *module + " itself includes its detail headers";
  return std::nullopt;
}

std::vector<std::string> quotedIncludes(const std::string& text) {
  // Only blanks may stand before the #, which leaves out directives quoted in line comments or
  // string literals.
  static const std::regex directive(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<std::string> out;
  std::istringstream lines(text);
  std::string line;
  std::smatch m;
  while (std::getline(lines, line))
    if (std::regex_search(line, m, directive)) out.push_back(m[1].str());
  return out;
}
