#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <limits>
#include <vector>

#include "app/Printable.h"

namespace app {

namespace {

// Beyond this a picture of the stage no longer fits in memory comfortably.
constexpr int kWidestSide = 8192;
constexpr double kHighestDpi = 10000;

// "1024x768" into its two positive numbers, neither above kWidestSide.
std::optional<std::pair<int, int>> parseSize(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  int w = 0, h = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto [wEnd, wErr] = std::from_chars(begin, begin + x, w);
  const auto [hEnd, hErr] = std::from_chars(begin + x + 1, end, h);
  if (wErr != std::errc{} || hErr != std::errc{} || wEnd != begin + x || hEnd != end || w <= 0 ||
      h <= 0 || w > kWidestSide || h > kWidestSide)
    return std::nullopt;
  return std::pair{w, h};
}

// A whole number from 0 to 2^64 - 1, digits only: a sign or an overflow is refused rather than
// wrapped or clamped into some other seed.
std::optional<std::uint64_t> parseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, err] = std::from_chars(text.data(), end, seed);
  if (text.empty() || text.front() < '0' || text.front() > '9' || err != std::errc{} || stop != end)
    return std::nullopt;
  return seed;
}

}  // namespace

std::variant<AppOptions, int> parseOptions(int argc, const char* const* argv) {
  AppOptions o;
  CLI::App cli{"Mossmend: a vet game for children"};
  std::string size;
  std::string seed;
  std::vector<std::string> artSheet;
  cli.add_flag("--headless", o.headless, "Run without a window, on a virtual clock");
  cli.add_option("--size", size, "Stage size in pixels, WxH (default 1024x768)");
  cli.add_option("--dpi", o.dpi, "Screen DPI (default the display's)")
      ->check(CLI::Validator(
          [](const std::string& text) -> std::string {
            double dpi = 0;
            const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), dpi);
            // Written so that NaN fails too.
            if (err == std::errc{} && end == text.data() + text.size() && dpi >= 0 &&
                dpi <= kHighestDpi)
              return {};
            return "expected a number from 0 to " + std::to_string(static_cast<int>(kHighestDpi));
          },
          "in [0 - 10000]"));
  cli.add_option("--seed", seed, "Seed of the random source, 0 to 2^64 - 1");
  cli.add_option("--data-dir", o.dataDir, "Folder of the save record, logs and snapshots");
  cli.add_flag("--verbose", o.verbose, "Write debug lines to stderr");
  cli.add_option("--script", o.script, "Run the commands of this file");
  cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen (Esc leaves full screen)");
  cli.add_option("--assets", o.assetsDir, "Folder of the art and sound");
  cli.add_option("--art-sheet", artSheet, "Draw every art class to OUT.png, optionally by PREFIX")
      ->expected(1, 2);
  try {
    cli.parse(argc, argv);
    // An empty folder name would put the record and the log in whatever folder the game runs in.
    if (o.dataDir && o.dataDir->empty())
      throw CLI::ValidationError("--data-dir", "must name a folder");
    if (!size.empty()) {
      const auto wh = parseSize(size);
      if (!wh)
        throw CLI::ValidationError("--size", "expected WxH, each from 1 to " +
                                                 std::to_string(kWidestSide) + ", got " +
                                                 printable(size));
      o.width = wh->first;
      o.height = wh->second;
    }
    if (cli.count("--seed") > 0) {
      o.seed = parseSeed(seed);
      if (!o.seed)
        throw CLI::ValidationError(
            "--seed", "expected a whole number from 0 to " +
                          std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", got " +
                          printable(seed));
    }
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    // The messages quote the words given, which may be long or hold control bytes.
    std::cerr << printable(e.what(), 400) << "\n" << cli.help();
    return 2;
  }
  if (!artSheet.empty()) {
    o.artSheet = artSheet[0];
    if (artSheet.size() > 1) o.artSheetPrefix = artSheet[1];
  }
  return o;
}

}  // namespace app
