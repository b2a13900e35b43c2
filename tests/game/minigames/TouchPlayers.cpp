#include "minigames/TouchPlayers.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include <cstdio>

#include "harness/GameHarness.h"
#include "runtime/display/Clip.h"

namespace touch {

namespace {

// Writes the object's line and those below it; gives what it draws on the stage. A container's
// box is that of its shown children, found on the way up rather than again for every level.
std::optional<rt::Rect> describeShown(const rt::DisplayObject& o, int depth, std::string& out) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += o.name().empty() ? "-" : o.name();
  line += ' ';
  line += o.className();
  if (!o.artKey().empty()) line += " key=" + o.artKey();
  if (!o.visible()) {
    out += line + " bounds=0,0,0,0 hidden\n";
    return std::nullopt;
  }
  std::string below;
  std::optional<rt::Rect> box;
  if (const auto* c = dynamic_cast<const rt::Container*>(&o)) {
    for (const auto& child : c->children()) {
      const auto b = describeShown(*child, depth + 1, below);
      if (!b) continue;
      if (!box) {
        box = b;
        continue;
      }
      const double x0 = std::min(box->x, b->x), y0 = std::min(box->y, b->y);
      const double x1 = std::max(box->x + box->width, b->x + b->width);
      const double y1 = std::max(box->y + box->height, b->y + b->height);
      box = rt::Rect::of(x0, y0, x1 - x0, y1 - y0);
    }
  } else if (const rt::Rect b = o.getBounds(nullptr); !b.empty) {
    box = b;
  }
  const rt::Rect b = box ? *box : rt::Rect::of(0, 0, 0, 0);
  char text[160];
  std::snprintf(text, sizeof text, " bounds=%.1f,%.1f,%.1f,%.1f visible alpha=%.2f\n", b.x, b.y,
                b.width, b.height, o.alpha());
  out += line + text + below;
  return box;
}

}  // namespace

Tree shownTree(const rt::Stage& stage) {
  std::string out;
  for (const auto& child : stage.children())
    describeShown(*child, 0, out);
  return Tree(out);
}

HarnessScreen::HarnessScreen(GameHarness& h) : h_(h) {}
Tree HarnessScreen::look() {
  return shownTree(h_.stage());
}
void HarnessScreen::frames(long count) {
  h_.frames(count);
}
void HarnessScreen::press(rt::Point at) {
  h_.press(at.x, at.y);
}
void HarnessScreen::move(rt::Point to) {
  h_.move(to.x, to.y);
}
void HarnessScreen::release(rt::Point at) {
  h_.release(at.x, at.y);
}
rt::Point HarnessScreen::size() const {
  return {static_cast<double>(h_.stage().stageWidth()),
          static_cast<double>(h_.stage().stageHeight())};
}

const char* gameName(Game game) {
  switch (game) {
    case Game::Puppy:
      return "puppy";
    case Game::Kitty:
      return "kitty";
    case Game::Pony:
      return "pony";
    case Game::Bunny:
      return "bunny";
    case Game::Chipmunk:
      return "chipmunk";
  }
  return "";
}

namespace {

constexpr double FRAME = 1.0 / 60;
// A look every few frames; what the child acts on is the look from REACTION before.
constexpr long LOOK_EVERY = 3;
constexpr double REACTION = 0.3;
// How far apart the two looks are from which a child sees how things move.
constexpr double MOTION_SPAN = 0.1;
constexpr double NEW_GAP_MIN = 0.8, NEW_GAP_MAX = 1.5;
constexpr double REPEAT_GAP_MIN = 0.3, REPEAT_GAP_MAX = 0.5;
constexpr double FINGER_ERROR = 25;
constexpr double DRAG_SPEED = 800;
// A tap holds the finger down this long.
constexpr long TAP_FRAMES = 4;

constexpr const char* WIN_PANEL = "panel.win_panel_view";
constexpr const char* LOSE_PANEL = "panel.game_over_panel_view";
constexpr const char* REPLAY_PICTURE = "ui.replay_button_view";

rt::Point centre(const TreeNode& n) {
  return {n.centreX(), n.centreY()};
}

double distance(rt::Point a, rt::Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

std::vector<std::size_t> allShown(const Tree& tree, const std::string& className) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < tree.nodes().size(); ++i)
    if (tree.at(i).className == className && tree.at(i).shown) found.push_back(i);
  return found;
}

// The shown descendant of `parent` with that name or art key.
const TreeNode* shownBelow(const Tree& tree, std::size_t parent, const std::string& nameOrKey) {
  const auto found = tree.below(parent, [&](const TreeNode& n) {
    return n.shown && (n.name == nameOrKey || n.key == nameOrKey);
  });
  return found ? &tree.at(*found) : nullptr;
}

const TreeNode* shownKeyed(const Tree& tree, const std::string& key) {
  const auto found = tree.find([&](const TreeNode& n) { return n.shown && n.key == key; });
  return found ? &tree.at(*found) : nullptr;
}

// What a child saw REACTION ago and, MOTION_SPAN before that, how it moved.
struct Sight {
  const Tree& now;
  const Tree& before;
  double unit;
  rt::Point screen;

  // How the shown object of that class or key nearest to `at` moved, in pixels a second; still
  // when nothing like it was near there before.
  rt::Point motion(const std::string& classOrKey, rt::Point at, double within) const {
    double best = within * unit;
    rt::Point v{0, 0};
    for (const auto& n : before.nodes()) {
      if (!n.shown || (n.className != classOrKey && n.key != classOrKey)) continue;
      const auto c = centre(n);
      const double d = distance(c, at);
      if (d < best) {
        best = d;
        v = {(at.x - c.x) / MOTION_SPAN, (at.y - c.y) / MOTION_SPAN};
      }
    }
    return v;
  }
  // Where it will be after `seconds` more, had it kept moving so.
  rt::Point ahead(rt::Point at, rt::Point v, double seconds) const {
    return {at.x + v.x * seconds, at.y + v.y * seconds};
  }
};

// What a child means to do next: tap a point, or press one and drag to another.
struct Action {
  rt::Point at;
  std::optional<rt::Point> dragTo;
  // Where the target is at the moment of acting and how it moves, to tell the same target from
  // another later.
  rt::Point target;
  rt::Point motion{0, 0};
};

class Child {
 public:
  Child(Screen& screen, unsigned seed) : screen_(screen), rng_(seed), unit_(screen.unit()) {}

  double draw(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
  double unit() const { return unit_; }
  double now() const { return static_cast<double>(frame_) * FRAME; }

  // Lets time pass, looking at the screen as it goes.
  void pass(long frames) {
    for (long i = 0; i < frames; ++i) {
      screen_.frames(1);
      ++frame_;
      if (frame_ % LOOK_EVERY == 0) {
        looks_.push_back(screen_.look());
        while (looks_.size() > LOOKS_KEPT)
          looks_.pop_front();
      }
    }
  }
  void passSeconds(double seconds) { pass(std::max(1L, std::lround(seconds / FRAME))); }

  // The look from REACTION ago and the one MOTION_SPAN before it; none until there are both.
  std::optional<Sight> sight() const {
    if (looks_.size() < LOOKS_KEPT) return std::nullopt;
    return Sight{looks_[LOOKS_KEPT - 1 - REACTION_LOOKS], looks_[0], unit_, screen_.size()};
  }
  const Tree& latest() const { return looks_.back(); }
  bool sees(const std::string& key) const { return !looks_.empty() && looks_.back().shows(key); }

  // Whether the pace lets the child act now on this target.
  bool mayAct(const Action& a) const {
    if (!acted_) return true;
    if (isLastTarget(a)) return now() - lastAction_ >= repeatGap_;
    return now() - lastNewTarget_ >= newGap_;
  }

  void act(const Action& a) {
    if (!isLastTarget(a)) {
      lastNewTarget_ = now();
      newGap_ = draw(NEW_GAP_MIN, NEW_GAP_MAX);
    }
    repeatGap_ = draw(REPEAT_GAP_MIN, REPEAT_GAP_MAX);
    acted_ = true;
    const rt::Point from = withError(a.at);
    if (!a.dragTo) {
      screen_.press(from);
      pass(TAP_FRAMES);
      screen_.release(from);
    } else {
      const rt::Point to = withError(*a.dragTo);
      screen_.press(from);
      pass(1);
      const double step = DRAG_SPEED * unit_ * FRAME;
      const int steps = std::max(1, static_cast<int>(std::ceil(distance(from, to) / step)));
      for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        screen_.move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        pass(1);
      }
      pass(2);
      screen_.release(to);
    }
    lastAction_ = now();
    last_ = a;
  }
  void forget() { acted_ = false; }

  // A plain tap, as on a button between runs.
  void tapOn(rt::Point at) {
    const auto p = withError(at, 0.4);
    screen_.press(p);
    pass(TAP_FRAMES);
    screen_.release(p);
  }

 private:
  static constexpr std::size_t REACTION_LOOKS =
      static_cast<std::size_t>(REACTION / (LOOK_EVERY * FRAME) + 0.5);
  static constexpr std::size_t LOOKS_KEPT =
      REACTION_LOOKS + static_cast<std::size_t>(MOTION_SPAN / (LOOK_EVERY * FRAME) + 0.5) + 1;
  // Targets nearer than this to the last one are the same target.
  static constexpr double SAME_TARGET = 45;

  // The last target, followed on as it moved: near enough, it is the same one.
  bool isLastTarget(const Action& a) const {
    if (!acted_) return false;
    const double since = now() - lastAction_;
    const rt::Point there{last_.target.x + last_.motion.x * since,
                          last_.target.y + last_.motion.y * since};
    return distance(a.target, there) < SAME_TARGET * unit_;
  }

  rt::Point withError(rt::Point p, double share = 1) {
    const double r = FINGER_ERROR * unit_ * share * std::sqrt(draw(0, 1));
    const double a = draw(0, 2 * M_PI);
    return {p.x + r * std::cos(a), p.y + r * std::sin(a)};
  }

  Screen& screen_;
  std::mt19937 rng_;
  double unit_;
  long frame_ = 0;
  std::deque<Tree> looks_;
  bool acted_ = false;
  double lastAction_ = 0, lastNewTarget_ = 0;
  double newGap_ = 0, repeatGap_ = 0;
  Action last_{};
};

// Each player: what it would do now, from what it saw; none when nothing is worth a touch.
using Player = std::function<std::optional<Action>(const Sight&, Child&)>;

// The lowest good food, caught where it is falling to and carried to the puppy's face.
std::optional<Action> puppy(const Sight& s) {
  const auto dogs = allShown(s.now, "Puppy");
  if (dogs.empty()) return std::nullopt;
  const auto& dog = s.now.at(dogs.front());
  const rt::Point mouth{dog.centreX(), dog.y + dog.height * 0.4};
  std::optional<Action> best;
  double lowest = -1;
  for (const auto i : allShown(s.now, "FoodItem")) {
    const auto* food = shownBelow(s.now, i, "food");
    if (!food || food->alpha < 0.5 || shownBelow(s.now, i, "puppygame.rotten_food_view")) continue;
    const auto at = centre(*food);
    if (at.y < 0 || at.y > s.screen.y - 40 * s.unit || at.y < lowest) continue;
    const auto v = s.motion("FoodItem", centre(s.now.at(i)), 120);
    const auto there = s.ahead(at, v, REACTION + 0.05);
    if (there.y > s.screen.y - 60 * s.unit) continue;
    lowest = at.y;
    best = Action{there, mouth, there, v};
  }
  return best;
}

// Jumps from the cushion under good balloons that are about to sink into the cat's reach, never
// under a bomb; or, wanting bombs, only under bombs.
std::optional<Action> kitty(const Sight& s, bool wantBombs = false) {
  const auto cats = allShown(s.now, "Kitty");
  if (cats.empty()) return std::nullopt;
  const auto& cat = s.now.at(cats.front());
  if (shownBelow(s.now, cats.front(), "burned")) return std::nullopt;
  // How high a cat leaps: its own height and a half above its feet, as a child has seen it do.
  const double catHeight = cat.height;
  std::optional<Action> best;
  int bestScore = 0;
  for (const auto c : allShown(s.now, "KittyCushion")) {
    const auto& cushion = s.now.at(c);
    const double top = cushion.y - catHeight * 1.75, bottom = cushion.y - catHeight * 0.7;
    const double half = cushion.width * 0.5;
    int score = 0;
    bool bomb = false;
    for (const auto b : allShown(s.now, "BalloonItem")) {
      const auto* body = shownBelow(s.now, b, "balloon");
      if (!body) continue;
      const auto at = centre(*body);
      const auto v = s.motion("BalloonItem", centre(s.now.at(b)), 60);
      const bool isBomb = shownBelow(s.now, b, "kittygame.bomb_balloon_view") != nullptr;
      for (const double t : {0.4, 0.5, 0.65}) {
        const auto p = s.ahead(at, v, t);
        const bool avoided = isBomb != wantBombs;
        const double margin = avoided ? 50 * s.unit : 0;
        if (std::abs(p.x - cushion.centreX()) < half + margin && p.y > top - margin &&
            p.y < bottom + margin) {
          if (avoided)
            bomb = true;
          else if (t == 0.5)
            score += shownBelow(s.now, b, "kittygame.bonus_balloon_view") ? 5 : 1;
        }
      }
    }
    if (bomb || score <= bestScore) continue;
    bestScore = score;
    const rt::Point at{cushion.centreX(), cushion.centreY()};
    best = Action{at, std::nullopt, at};
  }
  return best;
}

// The unfinished shoe furthest along the belt that has come out of the curtain, struck where it
// is running to.
std::optional<Action> pony(const Sight& s) {
  const auto* curtain = shownKeyed(s.now, "ponygame.curtains_view");
  const double out = curtain ? curtain->x + curtain->width : 0;
  std::optional<Action> best;
  double furthest = -1;
  for (const auto i : allShown(s.now, "HorseshoeItem")) {
    if (shownBelow(s.now, i, "ponygame.cupcake_view") || shownBelow(s.now, i, "shoe_3")) continue;
    const TreeNode* shoe = nullptr;
    for (const char* stage : {"shoe_0", "shoe_1", "shoe_2"})
      if (!shoe) shoe = shownBelow(s.now, i, stage);
    if (!shoe) continue;
    // Enough of it out to be seen as a shoe, and not yet at the screen's edge.
    if (shoe->x + shoe->width - out < shoe->width * 0.35) continue;
    const auto v = s.motion("HorseshoeItem", centre(s.now.at(i)), 80);
    const auto there = s.ahead(centre(*shoe), v, REACTION);
    if (there.x > s.screen.x - 30 * s.unit || there.x < furthest) continue;
    furthest = there.x;
    best = Action{there, std::nullopt, there, v};
  }
  return best;
}

// The carrot that stands out of its mound (never a pale one that sinks or that the mole holds),
// pulled and carried onto the cart.
std::optional<Action> bunny(const Sight& s) {
  const auto* cart = shownKeyed(s.now, "bunnygame.cart_view");
  if (!cart) return std::nullopt;
  const rt::Point onCart{cart->centreX(), cart->y + cart->height * 0.3};
  std::optional<Action> best;
  double highest = 1e9;
  for (const auto m : allShown(s.now, "EarthMound")) {
    const auto carrotNode =
        s.now.below(m, [](const TreeNode& n) { return n.className == "CarrotItem" && n.shown; });
    if (!carrotNode) continue;
    const auto& carrot = s.now.at(*carrotNode);
    if (carrot.alpha < 0.9) continue;
    // Its top, which stands out of the hole: leaves and shoulders.
    const rt::Point at{carrot.centreX(), carrot.y + carrot.height * 0.3};
    const auto v = s.motion("CarrotItem", centre(carrot), 40);
    // Still rising, or sinking out of reach.
    if (v.y > 20 * s.unit) continue;
    if (at.y > highest) continue;
    highest = at.y;
    best = Action{at, onCart, at};
  }
  return best;
}

// Any stone that is lit, the one that lit first when several are.
std::optional<Action> chipmunk(const Sight& s) {
  for (const auto i : allShown(s.now, "StoneButton")) {
    const auto glow = s.now.below(i, [](const TreeNode& n) { return n.name == "glow"; });
    if (!glow || s.now.at(*glow).shown) continue;
    const auto* stone = shownBelow(s.now, i, "stone");
    const auto at = stone ? centre(*stone) : centre(s.now.at(i));
    return Action{at, std::nullopt, at};
  }
  return std::nullopt;
}

Player playerFor(Game game) {
  switch (game) {
    case Game::Puppy:
      return [](const Sight& s, Child&) { return puppy(s); };
    case Game::Kitty:
      return [](const Sight& s, Child&) { return kitty(s); };
    case Game::Pony:
      return [](const Sight& s, Child&) { return pony(s); };
    case Game::Bunny:
      return [](const Sight& s, Child&) { return bunny(s); };
    case Game::Chipmunk:
      return [](const Sight& s, Child&) { return chipmunk(s); };
  }
  return {};
}

// One run until a panel shows; true when won.
bool playRun(Child& child, const Player& player, double seconds) {
  child.forget();
  const double end = child.now() + seconds;
  while (child.now() < end) {
    child.pass(1);
    if (child.sees(WIN_PANEL)) return true;
    if (child.sees(LOSE_PANEL)) return false;
    const auto sight = child.sight();
    if (!sight) continue;
    const auto action = player(*sight, child);
    if (action && child.mayAct(*action)) child.act(*action);
  }
  return false;
}

}  // namespace

void playRun(Screen& screen, Game game, unsigned seed, double seconds) {
  Child child(screen, seed);
  playRun(child, playerFor(game), seconds);
}

bool actOnce(Screen& screen, Game game, unsigned seed, double seconds) {
  Child child(screen, seed);
  const auto player = playerFor(game);
  const double end = seconds;
  while (child.now() < end) {
    child.pass(1);
    const auto sight = child.sight();
    if (!sight) continue;
    if (const auto action = player(*sight, child)) {
      child.act(*action);
      return true;
    }
  }
  return false;
}

void jumpUnderBombs(Screen& screen, unsigned seed, double seconds) {
  Child child(screen, seed);
  playRun(
      child, [](const Sight& s, Child&) { return kitty(s, true); }, seconds);
}

Result playToWin(Screen& screen, Game game, unsigned seed, double secondsPerRun) {
  Child child(screen, seed * 7919u + static_cast<unsigned>(game));
  const auto player = playerFor(game);
  Result result;
  for (int run = 1; run <= 3; ++run) {
    if (run > 1) {
      // The lost run's panel has dropped; the child presses replay.
      child.passSeconds(2);
      const auto replay =
          child.latest().find([](const TreeNode& n) { return n.key == REPLAY_PICTURE && n.shown; });
      if (!replay) {
        result.note = "the loss offers no replay";
        return result;
      }
      child.tapOn(centre(child.latest().at(*replay)));
      child.passSeconds(1);
    }
    if (playRun(child, player, secondsPerRun)) {
      result.wonOnRun = run;
      result.note = "won";
      return result;
    }
    result.note = child.sees(LOSE_PANEL) ? "lost" : "no end in time";
    if (!child.sees(LOSE_PANEL)) return result;
  }
  return result;
}

}  // namespace touch
