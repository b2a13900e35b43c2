/*
 * Follows a URL from the policy check through `rt::openURL` to the installed opener. The policy is
 * tested alone with a table, the refusal path with a recorder that keeps what reaches it, and the
 * real opener with a script placed first on PATH. The installed opener is global, so the fixture's
 * reset matters between tests.
 */
#include "runtime/services/UrlOpener.h"

#include <cstdlib>
#include <fstream>

#include "ServicesTest.h"
#include "runtime/services/RecordingUrlOpener.h"
#include "runtime/services/detail/UrlPolicy.h"
#include "runtime/services/detail/XdgUrlOpener.h"

namespace {

using UrlOpenerTest = ServicesTest;

TEST(UrlPolicy, OnlyWebAndStoreUrlsAreHandedOver) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme is matched without regard to case, but it must start the string, as `xhttps` shows,
  // and something must follow it. Whitespace is refused anywhere, including a newline, and so is a
  // string that a command would read as an option.
  const Case cases[] = {
      {"market://details?id=com.quillfen.mossmend", true},
      {"https://example.org/mossmend", true},
      {"http://example.org", true},
      {"HTTPS://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"smb://server/share", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"", false},
      {"market:", false},
      {"https:", false},
      {"https://", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--version", false},
      {"ht tp://example.org", false},
      {"xhttps://example.org", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::isOpenableUrl(c.url), c.openable) << c.url;
}

TEST_F(UrlOpenerTest, ARefusedUrlReachesNoOpenerAndIsLogged) {
  const auto recorder = std::make_shared<rt::RecordingUrlOpener>();
  rt::setUrlOpener(recorder);
  EXPECT_FALSE(rt::openURL("file:///home/p/.ssh/id_rsa"));
  EXPECT_FALSE(rt::openURL("not a url"));
  EXPECT_TRUE(recorder->opened().empty());
  // One warning for each of the two refusals.
  EXPECT_EQ(countLogged(rt::log::Level::Warning), 2u);
  // Only the scheme goes to the log.
  for (const auto& [level, line] : logged)
    EXPECT_EQ(line.find("id_rsa"), std::string::npos) << line;

  EXPECT_TRUE(rt::openURL("market://details?id=com.quillfen.mossmend"));
  EXPECT_EQ(recorder->opened(),
            std::vector<std::string>{"market://details?id=com.quillfen.mossmend"});
}

TEST_F(UrlOpenerTest, UntilTheHostChoosesAnOpenerNothingIsLaunched) {
  EXPECT_NE(dynamic_cast<rt::RecordingUrlOpener*>(rt::urlOpener().get()), nullptr);
  rt::setUrlOpener(std::make_shared<rt::XdgUrlOpener>());
  // The reset has to put the recording opener back, or an opener installed by one test would still
  // launch programs in the next.
  rt::resetAll();
  EXPECT_NE(dynamic_cast<rt::RecordingUrlOpener*>(rt::urlOpener().get()), nullptr);
}

// A stand-in xdg-open on PATH writes down its arguments, so nothing real is opened.
TEST_F(UrlOpenerTest, XdgOpenGetsTheUrlAsItsOneArgumentWithoutAShell) {
  const auto bin = folder / "bin";
  std::filesystem::create_directories(bin);
  const auto seen = folder / "seen";
  // `printf` repeats its format for each argument, so the script writes the argument count on one
  // line and the first argument on the next. The temporary stream closes at the end of the
  // statement, which leaves the script complete before it is run.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << seen.string()
                                  << "'\n";
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);

  // A shell would act on these characters, for example by creating a file named `pwned`; `${IFS}`
  // would give it the space that the policy does not allow in a URL.
  const std::string url = "https://example.org/?q=$(touch${IFS}pwned);x=`id`&y='z'|w";
  {
    rt::XdgUrlOpener opener;
    EXPECT_TRUE(opener.launch(url));
    setenv("PATH", path.c_str(), 1);
    // The script runs in its own process, so its output is polled for, up to 500 times 10 ms, or 5
    // s.
    for (int i = 0; i < 500 && !std::filesystem::exists(seen); ++i)
      usleep(10'000);
  }
  std::ifstream in(seen);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
  // The name is relative, so this looks in the working directory, where a shell would have created
  // the file.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
