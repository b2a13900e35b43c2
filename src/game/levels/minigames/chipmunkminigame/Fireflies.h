#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/lifetime/TwoStep.h"

// Twenty-four fireflies in four colours. Promises: a colour's glow shows for 1 s; each glow
// schedules its own end, so the first end of two overlapping glows hides both; holdSteps holds
// the pending ends.
class Fireflies : public rt::Container, public rt::TwoStep {
 public:
  static constexpr double GLOW_TIME = 1;

  explicit Fireflies(rt::CreateKey);

  const char* className() const override { return "Fireflies"; }

  void highlightFireflies(const std::string& type);
  void holdSteps(bool held);
  // The glows of one colour that show now.
  int glowing(const std::string& type) const;

 private:
  void init() override {}
  void showGroup(const std::string& type, bool shown);

  struct Bug {
    std::string type;
    std::shared_ptr<rt::Clip> picture;
  };
  std::vector<Bug> bugs;
};
