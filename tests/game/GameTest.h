#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "data/AppData.h"
#include "runtime/device/Resets.h"

// A fresh game for each test, its saved record in a folder of its own that is removed afterwards.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::resetAll();
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("mossmend-game-test-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dataFolder_);
    AppData::setDataFolder(dataFolder_);
  }
  void TearDown() override {
    rt::resetAll();
    std::filesystem::remove_all(dataFolder_);
  }

  // Drops the running game and starts the next run on the same data folder.
  void restart() {
    rt::resetAll();
    AppData::setDataFolder(dataFolder_);
  }

  const std::filesystem::path& dataFolder() const { return dataFolder_; }

 private:
  std::filesystem::path dataFolder_;
};
