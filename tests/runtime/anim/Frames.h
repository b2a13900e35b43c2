#pragma once

#include <gtest/gtest.h>

#include "runtime/anim/Clock.h"
#include "runtime/device/Resets.h"

// A fresh clock per test, stepped like the stage host without a window: exactly 1/60 s a frame.
class AnimTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  void SetUp() override { rt::resetAll(); }
  void TearDown() override { rt::resetAll(); }
  static void frames(int n) {
    for (int i = 0; i < n; ++i)
      rt::anim::advance(kFrame);
  }
};
