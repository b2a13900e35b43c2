#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/fsm/StateMachine.h"
#include "runtime/lifetime/TwoStep.h"
#include "runtime/signal/Signal.h"

// What every level shares: an id, a type tag, ordered level states run by the level's own
// machine, and the report of its end. Never itself on the display; its states use the layers.
// Promises:
// - startLevel enters the first state; goToNextState enters the next, the index moving on only
//   after the change has returned;
// - endLevel reports completed(success, type) once per call.
class GenericLevel : public rt::Container, public rt::TwoStep {
 public:
  // Levels are made through rt::create, so their states can hold them weakly.
  explicit GenericLevel(rt::CreateKey key);

  const char* className() const override { return "GenericLevel"; }

  virtual const std::string& id() const { return id_; }
  virtual void setId(const std::string& value) { id_ = value; }
  virtual void show();
  virtual void hide();
  virtual void update(double time);
  virtual void endLevel();
  virtual void startLevel();
  virtual void goToNextState();
  virtual void initLevel();
  virtual void resetLevel();

  rt::StateMachine fsm;
  // (success, type)
  rt::Signal<bool, std::string> completed;
  std::string type;

 protected:
  // Adds the level's states in order; runs once, right after construction.
  virtual void buildStates() {}
  void addState(std::shared_ptr<rt::State> state);

  int nextState = 0;
  bool started = false;

 private:
  void init() final { buildStates(); }

  std::vector<std::shared_ptr<rt::State>> states_;
  std::string id_;
};
