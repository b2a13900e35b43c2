/*
 * Checks how the data folder is chosen from environment variables, using lookup functions in place
 * of the real environment. An absolute XDG_DATA_HOME comes first, then an absolute HOME, then the
 * home folder of the user's account.
 */
#include "runtime/storage/DataDirectory.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(DataDirectory, FollowsTheBaseDirectoryRules) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, so the last two cases give the same path
  // as the one with HOME alone.
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/mossmend"},
      {{{"HOME", "/home/p"}}, "/home/p/.local/share/mossmend"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/mossmend"},
      {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/p"}}, "/home/p/.local/share/mossmend"},
  };
  for (const auto& c : cases) {
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
      const auto it = c.environment.find(name);
      if (it == c.environment.end()) return std::nullopt;
      return it->second;
    };
    EXPECT_EQ(rt::defaultDataDirectory(lookup), c.expected) << c.expected;
  }
}

TEST(DataDirectory, WithoutAnAbsoluteHomeUsesTheAccountsHomeFolder) {
  // The account's folder differs between machines, so only its general form is checked; the result
  // then serves as the expected value below.
  const auto unset = rt::defaultDataDirectory([](const std::string&) { return std::nullopt; });
  EXPECT_TRUE(unset.is_absolute()) << unset;
  EXPECT_EQ(unset.filename(), "mossmend");
  for (const char* home : {"", "relative/home", "."}) {
    const auto dir =
        rt::defaultDataDirectory([home](const std::string& name) -> std::optional<std::string> {
          // The variable is set but unusable, which has to end the same way as not being set.
          if (name == "HOME") return home;
          return std::nullopt;
        });
    EXPECT_EQ(dir, unset) << "HOME=" << home;
  }
}

}  // namespace
