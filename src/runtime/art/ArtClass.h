#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"

namespace rt {

// One art class: a parsed template and the key or class name it answers to. Every create()
// returns a new clip that shares nothing the caller can change with the template or other copies.
class ArtClass {
 public:
  ArtClass(std::string name, std::shared_ptr<const Clip> blueprint)
      : name_(std::move(name)), blueprint_(std::move(blueprint)) {}

  const std::string& name() const { return name_; }
  // A new clip, its artKey set to this class's name.
  std::shared_ptr<Clip> create() const;
  int totalFrames() const { return blueprint_->totalFrames(); }

 private:
  std::string name_;
  std::shared_ptr<const Clip> blueprint_;
};

}  // namespace rt
