/*
 * Plays the game on the headless harness and writes every input down as a script line as it
 * happens. The constructor fixes the starting point (saved record, its copy, random seed) before
 * the game starts. After that the input methods act on the host and record through add(), while
 * wait() folds neighbouring waits into one line. scriptText() joins the lines for the replay.
 */
#include "CarePlay.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/TreeText.h"
#include "data/AppData.h"
#include "runtime/device/Random.h"
#include "runtime/render/StageShot.h"

namespace {

// The shortest text that reads back as the same number, so the replay is exact.
std::string number(double v) {
  // The shortest form of a double takes at most 24 characters. to_chars writes no terminator, so
  // the string is built from the range.
  char buf[32];
  const auto [end, err] = std::to_chars(buf, buf + sizeof buf, v);
  return err == std::errc{} ? std::string(buf, end) : std::to_string(v);
}

std::string point(rt::Point p) {
  return number(p.x) + " " + number(p.y);
}

long framesIn(double seconds) {
  // A wait of 0 still runs one frame.
  return std::max(1L, std::lround(seconds / rt::StageHost::kFrameSeconds));
}

// Whole frames, written so the program's rounding up gives the same count.
std::string framesText(long frames) {
  return number(static_cast<double>(frames) * rt::StageHost::kFrameSeconds);
}

}  // namespace

CarePlay::CarePlay(Start start)
    : start_(start),
      h_(GameHarness::Options{.width = start.width, .height = start.height, .dataFolder = {}}) {
  AppData::setDataFolder(h_.dataFolder());
  if (!start_.firstStart) {
    for (int i = 0; i < start_.levelsDone; ++i)
      AppData::getInstance()->storeLevelCompletion(i, true);
    AppData::getInstance()->saveData();
  }
  // Copied before start(), so nothing the running game saves gets into it. An older copy is
  // removed first, as copying onto existing files would throw.
  startRecord_ = h_.dataFolder().string() + "-start";
  std::filesystem::remove_all(startRecord_);
  std::filesystem::copy(h_.dataFolder(), startRecord_, std::filesystem::copy_options::recursive);
  rt::seedRandom(start_.seed);
  h_.start();
}

CarePlay::~CarePlay() {
  std::error_code ec;
  std::filesystem::remove_all(startRecord_, ec);
}

void CarePlay::wait(double seconds) {
  const long frames = framesIn(seconds);
  h_.frames(frames);
  // Waits in a row are one line, so the script reads as it plays.
  if (waitFrames_ > 0) lines_.pop_back();
  // Summed in frames, not seconds, so the joined line equals the frames really run.
  waitFrames_ += frames;
  lines_.push_back("wait " + framesText(waitFrames_));
}

void CarePlay::add(const std::string& line) {
  // Ends the run of waits; without this the next wait() would pop the line added here.
  waitFrames_ = 0;
  lines_.push_back(line);
}

void CarePlay::tap(rt::Point at) {
  h_.host().tap(at);
  add("tap " + point(at));
}

void CarePlay::press(rt::Point at) {
  h_.host().press(at);
  add("press " + point(at));
}

void CarePlay::move(rt::Point to) {
  h_.host().move(to);
  add("move " + point(to));
}

void CarePlay::release(rt::Point at) {
  h_.host().release(at);
  add("release " + point(at));
}

void CarePlay::drag(rt::Point from, rt::Point to, double seconds) {
  const long frames = framesIn(seconds);
  h_.host().drag({from, to}, frames);
  add("drag " + point(from) + " " + point(to) + " " + framesText(frames));
}

void CarePlay::deactivate() {
  h_.host().deactivate();
  add("deactivate");
}

void CarePlay::activate() {
  h_.host().activate();
  add("activate");
}

void CarePlay::moveAlong(const std::vector<rt::Point>& path) {
  for (const auto& p : path)
    move(p);
}

void CarePlay::shot(const std::string& fileName) {
  rt::writeStageShot(*h_.host().stage(), fileName, nullptr);
  add("shot " + fileName);
}

Tree CarePlay::look() {
  // Adds no line, so waits on both sides of a look still join.
  return Tree(app::treeText(*h_.host().stage()));
}

std::string CarePlay::scriptText(const std::string& treeFile) const {
  std::ostringstream out;
  for (const auto& line : lines_)
    out << line << '\n';
  out << "tree " << treeFile << "\nquit\n";
  return out.str();
}
