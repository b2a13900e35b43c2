/*
 * Finds things on the stage by reading its tree afresh and acts on them through CarePlay, so each
 * step becomes part of the replayable script. A visit goes from the cover to the map, through the
 * comic into the room, then to taking, aiming and letting go of tools, and ends by dressing up or
 * by the settings window. The tool methods share the finger's place, whether it is down, and the
 * offset from finger to the tool's hit spot. take() or takeUpAgain() sets these, and aimAt(),
 * rub() and letGo() rely on them.
 */
#include "CareVisit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* TOOLS_LAYER = "com.quillfen.components.display.tools_layer";
constexpr const char* CONSOLE_LAYER = "com.quillfen.components.display.console_layer";
constexpr const char* NEXT_PICTURE = "ui.next_button_view";
constexpr const char* CHECK_PICTURE = "ui.check_button_view";
// A shared button answers 0.3 s after the finger leaves it.
constexpr double BUTTON_ANSWER = 0.4;
// An upper limit: intoTheRoom() goes on as soon as the comic's next button shows. MAP_SETTLES
// below is waited out in full.
constexpr double FLIGHT = 30;
constexpr double MAP_SETTLES = 12;
// The three panels have come in by then.
constexpr double COMIC_READ = 8;
constexpr const char* BACKGROUND_LAYER = "com.quillfen.components.display.background_layer";

bool isMap(const Tree& tree) {
  return tree.find([](const TreeNode& n) { return n.className == "LevelSelectMap" && n.shown; })
      .has_value();
}

bool isTray(const TreeNode& n) {
  return n.key == "tools.tray_view" || n.key == "tools.bin_view";
}

// Whether the shutter in front of the object stands open.
bool openShutterOver(const Tree& tree, std::size_t object) {
  const auto& o = tree.at(object);
  const double cx = o.centreX(), cy = o.centreY();
  // The first window whose box holds the object's centre decides. It is open when its "anim_2"
  // node is shown, and one without such a node counts as closed. An object with no window in front
  // of it is reachable.
  for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
    const auto& w = tree.at(i);
    if (w.className != "WindowItem" || cx < w.x || cx > w.x + w.width || cy < w.y ||
        cy > w.y + w.height)
      continue;
    const auto open = tree.below(i, [](const TreeNode& n) { return n.name == "anim_2"; });
    return open && tree.at(*open).shown;
  }
  return true;
}

// The comic's next button, on the comic's own layer (the map has a next picture of its own).
std::optional<TreeNode> comicNext(const Tree& tree) {
  if (!tree.find([](const TreeNode& n) { return n.key == "IntroComicBackground" && n.shown; }))
    return std::nullopt;
  const auto layer = tree.find([](const TreeNode& n) { return n.name == BACKGROUND_LAYER; });
  if (!layer) return std::nullopt;
  const auto next =
      tree.below(*layer, [](const TreeNode& n) { return n.key == NEXT_PICTURE && n.shown; });
  if (!next) return std::nullopt;
  return tree.at(*next);
}

// The picture the collection shows now, by its position among the collection's pictures.
int shownItem(const Tree& tree, const TreeNode& collection) {
  // The collection comes from an earlier tree, so it is found again by its exact position; one
  // that has moved since gives -1, the same as one showing nothing.
  const auto i = tree.find([&](const TreeNode& n) {
    return n.className == "CollectionItem" && n.x == collection.x && n.y == collection.y;
  });
  if (!i) return -1;
  const auto picture = tree.below(*i, [](const TreeNode& n) { return !n.key.empty(); });
  if (!picture) return -1;
  // Only "item_" children are counted, so other pictures in between do not shift the number: a
  // backdrop, a hidden item and a shown item give 1.
  int k = 0;
  for (const auto child : tree.at(*picture).children) {
    const auto& item = tree.at(child);
    if (!item.name.starts_with("item_")) continue;
    if (item.shown) return k;
    ++k;
  }
  return -1;
}

}  // namespace

// Looks every quarter second and once more when the time is up: 0.5 s means looks at 0, 0.25 and
// 0.5. When it returns true no frame has run since the look that succeeded, so the caller's next
// look shows the same stage.
bool CareVisit::waitFor(const std::function<bool(const Tree&)>& ready, double seconds) {
  for (double waited = 0; waited < seconds; waited += 0.25) {
    if (ready(look())) return true;
    play_.wait(0.25);
  }
  return ready(look());
}

void CareVisit::tapPicture(const TreeNode& picture) {
  play_.tapAt(picture);
}

std::optional<TreeNode> CareVisit::button(const std::string& picture) {
  const auto tree = look();
  const auto i = tree.find([&](const TreeNode& n) { return n.key == picture && n.shown; });
  if (!i) return std::nullopt;
  return tree.at(*i);
}

bool CareVisit::toTheMap() {
  const bool coverShows = waitFor(
      [](const Tree& t) {
        return t.find([](const TreeNode& n) { return n.className == "PlayBtn" && n.shown; })
            .has_value();
      },
      10);
  if (!coverShows) return false;
  const auto tree = look();
  // waitFor() has just seen the button and no frame has run since, so the search cannot come back
  // empty.
  play_.tapAt(tree.at(*tree.find([](const TreeNode& n) { return n.className == "PlayBtn"; })));
  // The map slides in and scrolls to the furthest level open.
  play_.wait(MAP_SETTLES);
  return isMap(look());
}

bool CareVisit::tapMapButton(const std::string& picture) {
  // The "now in your gallery" panel that greets a completed level covers the top of the map.
  waitFor(
      [](const Tree& t) {
        // The panel counts as gone once its bottom edge has passed the top of the stage, even if
        // it is still marked as shown. Whether that happened is not checked: after 6 s the map is
        // searched anyway.
        return !t.find([](const TreeNode& n) {
          return n.key == "panel.saved_panel_view" && n.shown && n.y + n.height > 0;
        });
      },
      6);
  // Where the button was before the last drag; a move of less than a pixel means the map has
  // reached its end.
  std::optional<double> before;
  for (int drags = 0; drags < 6; ++drags) {
    const auto tree = look();
    const auto found = tree.find([&](const TreeNode& n) { return n.key == picture && n.shown; });
    if (!found) return false;
    const auto& button = tree.at(*found);
    const double width = play_.start().width;
    // On a 1024 by 768 stage the margin is 80, so the button is tapped when its centre lies
    // between 80 and 944.
    const double margin = 80 * play_.unit();
    const bool onScreen = button.centreX() > 0 && button.centreX() < width;
    // Tapped once well inside the screen, or where the map, at its end, cannot bring it further.
    if ((button.centreX() > margin && button.centreX() < width - margin) ||
        (onScreen && before && std::abs(*before - button.centreX()) < 1)) {
      play_.tapAt(button);
      return true;
    }
    before = button.centreX();
    // The map is longer than the screen: drag the button towards the middle and let it coast.
    const double y = play_.start().height / 2.0;
    // Half the width at most, so the drag stays on the screen. With a width of 1024 and the button
    // at 1400, the shift is -888, clamped to -512, and the finger goes from 768 to 256.
    const double shift = std::clamp(width / 2 - button.centreX(), -width / 2, width / 2);
    play_.drag({width / 2 - shift / 2, y}, {width / 2 + shift / 2, y}, 0.5);
    play_.wait(2);
  }
  return false;
}

bool CareVisit::intoTheRoom(const std::string& mapButtonArt, Comic comic) {
  if (!tapMapButton(mapButtonArt)) return false;
  if (!waitFor([](const Tree& t) { return comicNext(t).has_value(); }, FLIGHT)) return false;
  // Counts the panels that have fully faded in; one still on its way does not count.
  const auto panels = [](const Tree& t) {
    int shown = 0;
    for (const auto& n : t.nodes())
      shown += n.className == "ComicPicture" && n.shown && n.alpha > 0.99;
    return shown;
  };
  // Only a read comic waits for its three panels, and a timeout does not fail the visit:
  // panelsSeen_ keeps the number that had come in when next was pressed.
  if (comic == Comic::Read) waitFor([&](const Tree& t) { return panels(t) == 3; }, COMIC_READ);
  panelsSeen_ = panels(look());
  const auto next = comicNext(look());
  if (!next) return false;
  play_.tapAt(*next);
  play_.wait(BUTTON_ANSWER + 0.6);
  return look()
      .find([&](const TreeNode& n) { return n.className == petClass_ && n.shown; })
      .has_value();
}

bool CareVisit::fromTheMap(const std::string& mapButtonArt) {
  return toTheMap() && intoTheRoom(mapButtonArt);
}

std::optional<TreeNode> CareVisit::part(const std::string& name, const std::string& lookName) {
  const auto found = parts(name, lookName);
  // parts() matches by prefix, so asking for "wound_1" may also bring "wound_10"; only the exact
  // name is taken.
  for (const auto& p : found)
    if (p.name == name) return p;
  return std::nullopt;
}

// Hidden parts are returned too, so callers that care must check shown themselves.
std::vector<TreeNode> CareVisit::parts(const std::string& prefix, const std::string& lookName) {
  const auto tree = look();
  std::vector<TreeNode> out;
  const auto pet = tree.find([&](const TreeNode& n) { return n.className == petClass_; });
  if (!pet) return out;
  auto within = *pet;
  // Narrows the search to one look of the pet. When no look has that name, the whole pet is
  // searched.
  if (!lookName.empty())
    if (const auto lk = tree.below(*pet, [&](const TreeNode& n) { return n.name == lookName; }))
      within = *lk;
  std::vector<std::size_t> todo{within};
  while (!todo.empty()) {
    const auto i = todo.back();
    todo.pop_back();
    for (const auto child : tree.at(i).children) {
      const auto& n = tree.at(child);
      if (n.name.rfind(prefix, 0) == 0) out.push_back(n);
      todo.push_back(child);
    }
  }
  // The order is that of text, not numbers: "wound_10" comes before "wound_2".
  std::sort(out.begin(), out.end(),
            [](const TreeNode& a, const TreeNode& b) { return a.name < b.name; });
  return out;
}

std::optional<TreeNode> CareVisit::shelfItem(const std::string& picture) {
  const auto tree = look();
  // A picture behind a closed shutter is passed over and the search goes on, so what is returned
  // can be reached by a finger.
  for (std::size_t i = 0; i < tree.nodes().size(); ++i)
    if (tree.at(i).key == picture && tree.at(i).shown && openShutterOver(tree, i))
      return tree.at(i);
  return std::nullopt;
}

// The tool taken last is the topmost on its layer.
std::optional<TreeNode> CareVisit::tool() {
  const auto tree = look();
  const auto layer = tree.find([](const TreeNode& n) { return n.name == TOOLS_LAYER; });
  if (!layer || tree.at(*layer).children.empty()) return std::nullopt;
  return tree.at(tree.at(*layer).children.back());
}

std::optional<TreeNode> CareVisit::toolSpot(const std::string& spotName) {
  const auto tree = look();
  const auto layer = tree.find([](const TreeNode& n) { return n.name == TOOLS_LAYER; });
  if (!layer || tree.at(*layer).children.empty()) return std::nullopt;
  // The tray the pliers or the poop bag drop into has a hit area of its own.
  for (const auto part : tree.at(tree.at(*layer).children.back()).children) {
    if (isTray(tree.at(part))) continue;
    if (tree.at(part).name == spotName) return tree.at(part);
    // Searched part by part rather than from the tool itself, so that a tray's own spot is not
    // mistaken for the tool's.
    if (const auto spot = tree.below(part, [&](const TreeNode& n) { return n.name == spotName; }))
      return tree.at(*spot);
  }
  return std::nullopt;
}

bool CareVisit::toolOut() {
  return tool().has_value();
}

bool CareVisit::take(const std::string& picture, const std::string& spotName) {
  const auto item = shelfItem(picture);
  return item && take(*item, spotName);
}

std::optional<TreeNode> CareVisit::shelfItemOfKind(const std::string& className) {
  const auto tree = look();
  for (std::size_t i = 0; i < tree.nodes().size(); ++i) {
    if (tree.at(i).className != className || !tree.at(i).shown || !openShutterOver(tree, i))
      continue;
    // The picture is returned, not the item around it, so the press lands on the middle of what is
    // drawn. An item with no shown picture is skipped.
    if (const auto picture =
            tree.below(i, [](const TreeNode& n) { return !n.key.empty() && n.shown; }))
      return tree.at(*picture);
  }
  return std::nullopt;
}

std::optional<TreeNode> CareVisit::toolPart(const std::string& name) {
  const auto tree = look();
  const auto layer = tree.find([](const TreeNode& n) { return n.name == TOOLS_LAYER; });
  if (!layer) return std::nullopt;
  // Covers the whole layer, not just the topmost tool, and only shown nodes.
  const auto found =
      tree.below(*layer, [&](const TreeNode& n) { return n.name == name && n.shown; });
  if (!found) return std::nullopt;
  return tree.at(*found);
}

std::vector<TreeNode> CareVisit::toolParts(const std::string& name) {
  const auto tree = look();
  std::vector<TreeNode> out;
  const auto layer = tree.find([](const TreeNode& n) { return n.name == TOOLS_LAYER; });
  if (!layer) return out;
  std::vector<std::size_t> todo{*layer};
  while (!todo.empty()) {
    // Taken from the front, so parts nearer the layer come first in the result. Hidden ones are
    // included, unlike in toolPart().
    const auto i = todo.front();
    todo.erase(todo.begin());
    for (const auto child : tree.at(i).children) {
      if (tree.at(child).name == name) out.push_back(tree.at(child));
      todo.push_back(child);
    }
  }
  return out;
}

std::optional<TreeNode> CareVisit::waitForToolPart(const std::string& name, double seconds) {
  for (double waited = 0; waited <= seconds; waited += 0.1) {
    // A part that is fading in counts once it is more than half opaque.
    if (const auto part = toolPart(name); part && part->alpha > 0.5) return part;
    play_.wait(0.1);
  }
  return std::nullopt;
}

std::optional<TreeNode> CareVisit::trayHotspot() {
  const auto tree = look();
  const auto tray = tree.find(
      [](const TreeNode& n) { return n.key == "tools.tray_view" || n.key == "tools.bin_view"; });
  if (!tray) return std::nullopt;
  const auto spot = tree.below(*tray, [](const TreeNode& n) { return n.name == "hotspot"; });
  return spot ? std::optional<TreeNode>(tree.at(*spot)) : std::nullopt;
}

bool CareVisit::take(const TreeNode& item, const std::string& spotName) {
  finger_ = {item.centreX(), item.centreY()};
  play_.press(finger_);
  // Set before the outcome is known, so letGo() lifts the finger even when no tool came out.
  held_ = true;
  // The tool jumps under the finger on the next move.
  play_.move(finger_);
  // The offset runs from the finger to the hit spot; with no spot found it stays zero and the
  // finger itself is aimed. Finger at (500, 300) and spot at (470, 260) give (-30, -40), so aiming
  // at (600, 400) sends the finger to (630, 440).
  spotOffset_ = {};
  if (const auto spot = toolSpot(spotName))
    spotOffset_ = {spot->centreX() - finger_.x, spot->centreY() - finger_.y};
  return toolOut();
}

bool CareVisit::takeUpAgain() {
  // Pressed on its hit spot if it has one, else on the middle of the tool. With no tool out
  // nothing is pressed.
  const auto spot = toolSpot();
  const auto held = spot ? spot : tool();
  if (!held) return false;
  finger_ = {held->centreX(), held->centreY()};
  play_.press(finger_);
  held_ = true;
  play_.move(finger_);
  spotOffset_ = {};
  // Measured again after the move, since the tool may have shifted under the finger.
  if (const auto now = toolSpot())
    spotOffset_ = {now->centreX() - finger_.x, now->centreY() - finger_.y};
  return true;
}

void CareVisit::aimAt(rt::Point target, double pixelsPerFrame) {
  const rt::Point to{target.x - spotOffset_.x, target.y - spotOffset_.y};
  const double distance = std::hypot(to.x - finger_.x, to.y - finger_.y);
  // Rounded up, so no step is longer than pixelsPerFrame: 100 pixels at 8 make 13 moves. A target
  // already reached still gets one move, and the last point is exactly the target.
  const int steps = std::max(1, static_cast<int>(std::ceil(distance / pixelsPerFrame)));
  std::vector<rt::Point> path;
  for (int i = 1; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    path.push_back({finger_.x + (to.x - finger_.x) * f, finger_.y + (to.y - finger_.y) * f});
  }
  play_.moveAlong(path);
  finger_ = to;
}

void CareVisit::aimAtByFinger(const TreeNode& node) {
  // The offset is put aside for this one aim and restored, so later aims use the hit spot again.
  const rt::Point spot = spotOffset_;
  spotOffset_ = {};
  aimAt(node);
  spotOffset_ = spot;
}

void CareVisit::rub(const TreeNode& node, int strokes) {
  const double cx = node.centreX(), cy = node.centreY();
  // A third of the size to each side keeps the strokes inside the part: 90 by 60 gives 30 across
  // and 20 down from the centre. Tiny parts still get 4 pixels of travel.
  const double dx = std::max(4.0, node.width / 3), dy = std::max(4.0, node.height / 3);
  // Some tools treat at their hit spot, others at the finger: both go over the part.
  const rt::Point spot = spotOffset_;
  for (const rt::Point by : {spot, rt::Point{}}) {
    spotOffset_ = by;
    aimAt({cx, cy});
    for (int i = 0; i < strokes; ++i) {
      aimAt({cx - dx, cy - dy}, 8);
      aimAt({cx + dx, cy + dy}, 8);
      aimAt({cx + dx, cy - dy}, 8);
      aimAt({cx - dx, cy + dy}, 8);
    }
    aimAt({cx, cy}, 8);
    // With no offset the second pass would repeat the first.
    if (spot.x == 0 && spot.y == 0) break;
  }
  spotOffset_ = spot;
}

void CareVisit::letGo() {
  // Nothing held means nothing to release, so a second call does no harm to the script.
  if (!held_) return;
  play_.release(finger_);
  held_ = false;
  // The trip comes after the release, so the game goes to the background with no finger down.
  if (backgroundAfterEachTool) {
    play_.deactivate();
    play_.wait(1);
    play_.activate();
  }
}

bool CareVisit::chooseInConsole(int choice) {
  const auto tree = look();
  const auto layer = tree.find([](const TreeNode& n) { return n.name == CONSOLE_LAYER; });
  if (!layer) return false;
  std::vector<TreeNode> choices;
  std::vector<std::size_t> todo{*layer};
  while (!todo.empty()) {
    const auto i = todo.back();
    todo.pop_back();
    for (const auto child : tree.at(i).children) {
      if (tree.at(child).className == "ColorConsoleItem" && tree.at(child).shown)
        choices.push_back(tree.at(child));
      todo.push_back(child);
    }
  }
  // Reading order, top row first and left to right, so choice 0 is the top left one. Items share a
  // row only when their y is exactly equal.
  std::sort(choices.begin(), choices.end(), [](const TreeNode& a, const TreeNode& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  if (choice >= static_cast<int>(choices.size())) return false;
  play_.tapAt(choices[static_cast<std::size_t>(choice)]);
  play_.wait(0.1);
  return true;
}

bool CareVisit::pressCollection(const TreeNode& collection) {
  // A child taps the middle of the slot, even where a thin picture draws nothing.
  const int before = shownItem(look(), collection);
  play_.tap({collection.centreX(), collection.centreY()});
  play_.wait(0.6);
  return shownItem(look(), collection) != before;
}

bool CareVisit::dressUpAndFinish(int accessoryPresses, int clothesPresses) {
  // Both collections must be shown with their shutters open; one behind a closed shutter does not
  // count.
  const auto collectionsOpen = [](const Tree& t) {
    int open = 0;
    for (std::size_t i = 0; i < t.nodes().size(); ++i)
      open += t.at(i).className == "CollectionItem" && t.at(i).shown && openShutterOver(t, i);
    return open == 2;
  };
  if (!waitFor(collectionsOpen, 5)) return false;
  // The positions read next serve all the presses, and shownItem() matches them exactly, so the
  // collections must be at rest by now.
  play_.wait(1.5);
  const auto tree = look();
  std::vector<TreeNode> collections;
  for (const auto& n : tree.nodes())
    if (n.className == "CollectionItem" && n.shown) collections.push_back(n);
  if (collections.size() != 2) return false;
  // The upper collection is the accessories, the lower one the clothes.
  std::sort(collections.begin(), collections.end(),
            [](const TreeNode& a, const TreeNode& b) { return a.y < b.y; });
  for (int i = 0; i < accessoryPresses; ++i)
    if (!pressCollection(collections[0])) return false;
  for (int i = 0; i < clothesPresses; ++i)
    if (!pressCollection(collections[1])) return false;
  // The order is fixed: check comes up after the dressing, next after check, and the camera is
  // pressed before next leaves the room.
  if (!waitFor([](const Tree& t) { return t.shows(CHECK_PICTURE); }, 2)) return false;
  play_.wait(0.5);
  play_.tapAt(*button(CHECK_PICTURE));
  play_.wait(BUTTON_ANSWER + 0.5);
  if (!waitFor([](const Tree& t) { return t.shows(NEXT_PICTURE); }, 2)) return false;
  play_.wait(0.8);
  const auto camera = [&]() -> std::optional<TreeNode> {
    const auto t = look();
    const auto i =
        t.find([](const TreeNode& n) { return n.className == "CameraRollBtn" && n.shown; });
    if (!i) return std::nullopt;
    return t.at(*i);
  }();
  if (!camera) return false;
  play_.tapAt(*camera);
  // Next right after the picture, while the flash and the saved popup still show.
  play_.wait(BUTTON_ANSWER + 0.2);
  play_.tapAt(*button(NEXT_PICTURE));
  play_.wait(BUTTON_ANSWER);
  return waitFor(isMap, 5);
}

bool CareVisit::leaveBySettings() {
  // Looks afresh on each call, so the exit button is searched for after the settings window has
  // had its second to open.
  const auto byClass = [&](const char* name) -> std::optional<TreeNode> {
    const auto tree = look();
    const auto i = tree.find([&](const TreeNode& n) { return n.className == name && n.shown; });
    return i ? std::optional<TreeNode>(tree.at(*i)) : std::nullopt;
  };
  const auto settings = byClass("SettingsBtn");
  if (!settings) return false;
  play_.tapAt(*settings);
  play_.wait(1);
  const auto exit = byClass("ExitGameBtn");
  if (!exit) return false;
  play_.tapAt(*exit);
  play_.wait(1);
  // True only if the map is really shown, not merely because both buttons were found.
  return isMap(look());
}
