/*
 * Steps an ArtCheck through small asset folders on disk and compares its count, its done state and
 * the fault it holds. The fixture lays down two good files around a damaged one, and a test that
 * needs another mix changes the folder before it constructs the ArtCheck.
 */
#include "runtime/art/ArtCheck.h"

#include <gtest/gtest.h>

#include <fstream>

namespace rt {
namespace {

// An asset folder of three art files, the middle one (by key) cut short.
class ArtCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests that run side by side apart. Clearing the folder
    // first drops what an aborted run left behind.
    folder_ = std::filesystem::temp_directory_path() /
              ("mossmend-art-check-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    const std::string good =
        R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="4" height="4"/></svg>)";
    write("a/first.svg", good);
    write("b/second.svg", good.substr(0, good.size() / 2));
    write("c/third.svg", good);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  void write(const std::string& relative, const std::string& text) {
    const auto path = folder_ / "art" / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  std::filesystem::path folder_;
};

TEST_F(ArtCheckTest, StopsAtTheFirstDamagedFileAndNamesIt) {
  ArtCheck check(folder_);
  EXPECT_EQ(check.total(), 3u);
  // An hour is far more than three files need, so the true here comes from the fault and not from
  // spent time.
  EXPECT_TRUE(check.step(std::chrono::hours(1)));
  ASSERT_TRUE(check.fault());
  EXPECT_EQ(check.fault()->file(), (folder_ / "art" / "b" / "second.svg").string());
  EXPECT_NE(std::string(check.fault()->what()).find("not well-formed XML"), std::string::npos)
      << check.fault()->what();
  // The damaged file is not counted, only a/first.svg before it.
  EXPECT_EQ(check.checked(), 1u);
}

TEST_F(ArtCheckTest, AStepWithNoTimeLeftStillLoadsOneFile) {
  write("b/second.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
  ArtCheck check(folder_);
  for (std::size_t expected = 1; expected <= 3; ++expected) {
    // A step without time must still advance, or a caller looping until it returns true would
    // never finish. The true comes with the third file itself, not one call later.
    EXPECT_EQ(check.step(std::chrono::steady_clock::duration::zero()), expected == 3);
    EXPECT_EQ(check.checked(), expected);
  }
  EXPECT_FALSE(check.fault());
}

TEST_F(ArtCheckTest, ARequiredFileThatIsNotThereIsFoundFirst) {
  const auto gone = folder_ / "art" / "d" / "gone.svg";
  ArtCheck check(folder_, {folder_ / "art" / "a" / "first.svg", gone});
  // The constructor alone finds the missing file. b/second.svg is still damaged here, yet no step
  // has run to reach it.
  EXPECT_TRUE(check.done());
  ASSERT_TRUE(check.fault());
  EXPECT_EQ(check.fault()->file(), gone.string());
  EXPECT_EQ(std::string(check.fault()->what()), "art " + gone.string() + ": is missing");
  EXPECT_EQ(check.checked(), 0u);
}

}  // namespace
}  // namespace rt
