#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/host/StageHost.h"

namespace app {

// A line that cannot be understood; the text says what is wrong with it.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a running script works on.
struct ScriptRun {
  rt::StageHost& host;
  bool quit = false;
};

// A parsed command, ready to run.
using ScriptAction = std::function<void(ScriptRun&)>;

// The words after a command's name, read with checks that throw ScriptError.
class ScriptArgs {
 public:
  ScriptArgs(std::string command, std::vector<std::string> words)
      : command_(std::move(command)), words_(std::move(words)) {}
  // Throws unless there are exactly n words (names them in `usage`, "X Y").
  void expect(std::size_t n, const char* usage) const;
  // A stage coordinate: a number within kFarthest of 0.
  double number(std::size_t i) const;
  // A number of seconds from 0 to kLongestSeconds.
  double seconds(std::size_t i) const;

  static constexpr double kFarthest = 1e6;
  // An hour of play; longer waits are several commands.
  static constexpr double kLongestSeconds = 3600;
  const std::string& word(std::size_t i) const { return words_.at(i); }

 private:
  double anyNumber(std::size_t i) const;

  std::string command_;
  std::vector<std::string> words_;
};

// The commands a script may use, each with the parser of its arguments. Promises:
// - a line is a command name and its arguments separated by blanks; blank lines and lines
//   starting with # are skipped;
// - the whole file is parsed before anything runs; the first bad line throws ScriptError with
//   "script FILE:LINE: what is wrong", a file that cannot be read "script FILE: ...";
// - the file must be a regular file of at most kLargestScript bytes;
// - words echoed in an error are cut short and their unprintable bytes escaped.
class ScriptCommands {
 public:
  using Parser = std::function<ScriptAction(const ScriptArgs&)>;
  void add(const std::string& name, Parser parser);

  static constexpr std::size_t kLargestScript = 16 << 20;

  std::vector<ScriptAction> parseFile(const std::string& path) const;
  std::vector<ScriptAction> parseText(const std::string& text, const std::string& fileName) const;

 private:
  std::map<std::string, Parser> parsers_;
};

// Runs parsed actions until they end or one asks to quit.
void runScript(const std::vector<ScriptAction>& actions, ScriptRun& run);

}  // namespace app
