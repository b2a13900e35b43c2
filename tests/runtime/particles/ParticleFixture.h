#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/device/Random.h"
#include "runtime/device/Resets.h"
#include "runtime/display/Shape.h"
#include "runtime/particles/Emitter.h"
#include "runtime/particles/detail/ImagePool.h"

// A fresh clock and random source for every test, and an image factory that counts what it makes.
class ParticleTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::resetAll(); }
  void TearDown() override { rt::resetAll(); }

  rt::ImageFactory countingFactory() {
    return [this](const std::string& className) {
      made.push_back(className);
      auto shape = rt::make<rt::Shape>();
      shape->addPath().rect(-10, -10, 20, 20).fill = rt::Paint::solid(0xFFFFFF);
      shape->setName(className);
      return shape;
    };
  }

  static void randoms(std::vector<double> values) {
    rt::setRandomSequence(rt::RandomStream::Particles, std::move(values));
  }

  std::vector<std::string> made;
};
