#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {

void ScriptArgs::expect(std::size_t n, const char* usage) const {
  if (words_.size() != n)
    throw ScriptError(command_ + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
                      (n > 0 ? std::string(": ") + usage : std::string()) + ", got " +
                      std::to_string(words_.size()));
}

double ScriptArgs::number(std::size_t i) const {
  const std::string& w = words_.at(i);
  double v = 0;
  const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (err != std::errc{} || end != w.data() + w.size() || !std::isfinite(v))
    throw ScriptError(command_ + ": \"" + w + "\" is not a number");
  return v;
}

double ScriptArgs::seconds(std::size_t i) const {
  const double v = number(i);
  if (v < 0) throw ScriptError(command_ + ": a time cannot be negative, got " + words_.at(i));
  return v;
}

void ScriptCommands::add(const std::string& name, Parser parser) {
  parsers_[name] = std::move(parser);
}

std::vector<ScriptAction> ScriptCommands::parseFile(const std::string& path) const {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ScriptError("script " + path + ": cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ScriptError("script " + path + ": cannot be read");
  return parseText(text.str(), path);
}

std::vector<ScriptAction> ScriptCommands::parseText(const std::string& text,
                                                    const std::string& fileName) const {
  std::vector<ScriptAction> actions;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name.front() == '#') continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;)
      args.push_back(w);
    const std::string where = "script " + fileName + ":" + std::to_string(number) + ": ";
    const auto it = parsers_.find(name);
    if (it == parsers_.end()) throw ScriptError(where + "unknown command \"" + name + "\"");
    try {
      actions.push_back(it->second(ScriptArgs(name, std::move(args))));
    } catch (const ScriptError& e) {
      throw ScriptError(where + e.what());
    }
  }
  return actions;
}

void runScript(const std::vector<ScriptAction>& actions, ScriptRun& run) {
  for (const auto& action : actions) {
    action(run);
    if (run.quit) return;
  }
}

}  // namespace app
