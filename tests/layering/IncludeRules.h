#pragma once

#include <optional>
#include <string>
#include <vector>

// The layering of the code, read from its includes. Paths are relative to the repository root
// ("src/game/Main.cpp"); includes as written between the quotes.
// - the runtime includes only the runtime, never the game or the app;
// - the game never includes the renderer, the hosts or the window, and of the input module only
//   the drag;
// - the care stage knows the pets only by their base: no care-stage file includes a particular
//   pet's header;
// - a minigame's parts take what they share with the game from headers of their own: no file of
//   a minigame's folder but the game class's own includes a game class;
// - a module's detail/ headers are included only by that module and by its own tests, benchmarks
//   and fuzzer.

// Why the include breaks a rule, or nothing when it is allowed.
std::optional<std::string> includeViolation(const std::string& file, const std::string& include);

// The quoted includes of a source text, in order.
std::vector<std::string> quotedIncludes(const std::string& text);
