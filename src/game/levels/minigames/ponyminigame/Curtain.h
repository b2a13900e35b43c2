/*
 * Keeps two pictures of one curtain, one visible at a time, and reads its state from them instead
 * of a separate flag.
 */
#pragma once

#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

// The curtain over the machine's mouth, built closed.
class Curtain : public rt::Container {
 public:
  Curtain();

  const char* className() const override { return "Curtain"; }

  void openCurtains();
  void closeCurtains();
  bool isOpen() const { return opened->visible(); }

 private:
  std::shared_ptr<rt::Clip> view;
  std::shared_ptr<rt::DisplayObject> opened, closed;
};
