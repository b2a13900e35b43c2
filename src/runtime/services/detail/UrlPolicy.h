#pragma once

#include <string_view>

namespace rt {

// Whether the game may hand a URL to the desktop: only http://, https:// and market: URLs (the
// scheme in any case), with something after the scheme and no spaces or control characters.
bool isOpenableUrl(std::string_view url);

// The length of the URL's scheme (a letter, then letters, digits, "+", "-" or ".", up to the
// first ":"), or 0 when it has no well-formed one. The scheme alone is safe to log.
std::string_view::size_type schemeLength(std::string_view url);

}  // namespace rt
