/*
 * Gives service tests a common fixture that sends log lines into `logged` and undoes global state
 * when a test ends.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/device/Log.h"
#include "runtime/device/Resets.h"

// Each test starts from fresh services, a fresh temporary folder and a log it can read.
struct ServicesTest : ::testing::Test {
  std::filesystem::path folder;
  std::vector<std::pair<rt::log::Level, std::string>> logged;

  void SetUp() override {
    // `mkdtemp` overwrites the X's in place, so the pattern has to be a writable string.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "mossmend-services-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    rt::log::setSink([this](rt::log::Level level, const std::string& line) {
      logged.emplace_back(level, line);
    });
  }
  void TearDown() override {
    rt::resetAll();
    // The sink captures `this` and must be gone before the fixture is destroyed.
    rt::log::setSink({});
    // With an error code, a failed clean-up does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::size_t countLogged(rt::log::Level level) const {
    std::size_t n = 0;
    for (const auto& [l, line] : logged)
      n += l == level ? 1 : 0;
    return n;
  }
};
