/*
 * Turns script text into a list of closures and runs them. ScriptCommands splits a line into
 * words, looks up the parser by the first word and hands it the others as ScriptArgs, whose checks
 * throw ScriptError. runScript then works through the list with one shared ScriptRun.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/Printable.h"
#include "runtime/device/RegularFile.h"

namespace app {

void ScriptArgs::expect(std::size_t n, const char* usage) const {
  if (words_.size() != n)
    throw ScriptError(command_ + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                      (n > 0 ? std::string(": ") + usage : std::string()) + ", got " +
                      std::to_string(words_.size()));
}

double ScriptArgs::anyNumber(std::size_t i) const {
  const std::string& w = words_.at(i);
  double v = 0;
  // from_chars stops at the first character it cannot use, so the end test refuses "12px". It does
  // accept "inf" and "nan", which isfinite turns away.
  const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (err != std::errc{} || end != w.data() + w.size() || !std::isfinite(v))
    throw ScriptError(command_ + ": \"" + printable(w) + "\" is not a number");
  return v;
}

double ScriptArgs::number(std::size_t i) const {
  const double v = anyNumber(i);
  if (std::abs(v) > kFarthest)
    throw ScriptError(command_ + ": " + printable(words_.at(i)) +
                      " is not a stage coordinate (at most " +
                      std::to_string(static_cast<long>(kFarthest)) + " from 0)");
  return v;
}

double ScriptArgs::seconds(std::size_t i) const {
  const double v = anyNumber(i);
  if (v < 0)
    throw ScriptError(command_ + ": a time cannot be negative, got " + printable(words_.at(i)));
  if (v > kLongestSeconds)
    throw ScriptError(command_ + ": " + printable(words_.at(i)) + " seconds is too long (at most " +
                      std::to_string(static_cast<long>(kLongestSeconds)) + " a command)");
  return v;
}

void ScriptCommands::add(const std::string& name, Parser parser) {
  // Adding a name a second time replaces its earlier parser.
  parsers_[name] = std::move(parser);
}

std::vector<ScriptAction> ScriptCommands::parseFile(const std::string& path) const {
  std::string error;
  const auto text = rt::readRegularFile(path, kLargestScript, &error);
  if (!text) throw ScriptError("script " + printable(path, 200) + ": " + error);
  return parseText(*text, path);
}

std::vector<ScriptAction> ScriptCommands::parseText(const std::string& text,
                                                    const std::string& fileName) const {
  std::vector<ScriptAction> actions;
  std::istringstream lines(text);
  std::string line;
  // The count goes up in the loop header, so skipped lines are counted too and an error names the
  // line as an editor shows it.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string name;
    // Reading by words drops leading blanks, so an indented # line is skipped as well. A # after a
    // command is an ordinary argument.
    if (!(words >> name) || name.front() == '#') continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;)
      args.push_back(w);
    const std::string where =
        "script " + printable(fileName, 200) + ":" + std::to_string(number) + ": ";
    const auto it = parsers_.find(name);
    if (it == parsers_.end())
      throw ScriptError(where + "unknown command \"" + printable(name) + "\"");
    try {
      actions.push_back(it->second(ScriptArgs(name, std::move(args))));
    } catch (const ScriptError& e) {
      // The parser knows just its command and words, so the place is put in front here: "script
      // a.txt:3: tap takes 2 arguments: X Y, got 1".
      throw ScriptError(where + e.what());
    }
  }
  return actions;
}

void runScript(const std::vector<ScriptAction>& actions, ScriptRun& run) {
  for (const auto& action : actions) {
    // An exception from an action passes straight through, and the actions after it do not run.
    action(run);
    if (run.quit) return;
  }
}

}  // namespace app
