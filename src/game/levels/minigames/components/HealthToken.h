#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// One life token of the progress bar, around its clip with the children `background` and
// `health`. Promises:
// - made through rt::create(clip, id); healthy until animateOut, which turns it unhealthy at once;
// - animationCompleted(id) once the token's background has shrunk away.
class HealthToken : public std::enable_shared_from_this<HealthToken> {
 public:
  HealthToken(rt::CreateKey, std::shared_ptr<rt::Clip> clip, int tokenId);

  void animateOut();
  double getYPos() const { return token->y(); }

  const int id;
  bool isHealthy = true;
  rt::Signal<int> animationCompleted;

 private:
  void onShrunk();

  std::shared_ptr<rt::Clip> token;
};
