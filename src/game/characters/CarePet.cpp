/*
 * Turns a PetTable into a working pet and plays its cure. init hides the marked art, builds the
 * component rows into parts_, connects their signals to the helper and the star bursts, then
 * registers components and opens the quests. Its order carries weight, since later steps look up
 * by name what earlier ones kept. Once the quests are done, onQuestComplete swaps the sick look
 * for the healthy one and schedules the final burst.
 */
#include "characters/CarePet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "components/charactercomps/ConditionComponent.h"
#include "components/charactercomps/GalleryComponent.h"
#include "components/particlefx/BlastCartoonStarsEffect.h"
#include "components/particlefx/FinalBlastCartoonStarsEffect.h"
#include "components/particlefx/GalleryBlastCartoonStarsEffect.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "runtime/anim/DelayedCall.h"
#include "runtime/anim/Tween.h"
#include "runtime/lifetime/Self.h"
#include "runtime/particles/ParticleRenderer.h"
#include "runtime/particles/Position.h"
#include "runtime/particles/RingZone.h"

namespace {
constexpr std::uint32_t WHITE = 0xFFFFFF;
// The final burst's disc sits this far left of and above the view's centre.
}  // namespace

// The base gets a copy of view and is initialised first, so the move into parts_ is the last use
// and both hold the same clip. The table must outlive the pet, as the static tables of the bear
// and the bunny do.
CarePet::CarePet(rt::CreateKey key, std::shared_ptr<rt::Clip> view, const PetTable& table)
    : GenericCharacter(key, view), table_(table), parts_(std::move(view)) {}

CarePet::~CarePet() {
  for (const auto& emitter : finalBursts_)
    emitter->stop();
}

void CarePet::init() {
  const auto& sick = parts_.sick();
  const auto& healthy = parts_.healthy();
  healthy->setVisible(false);
  sick->setVisible(true);

  for (const auto& name : table_.hidden)
    parts_.child("sick/" + name)->setVisible(false);
  for (const auto& circle : table_.circles)
    parts_.child("sick/" + circle.child)->setVisible(false);

  for (const auto& row : table_.components)
    parts_.keep(row.name, build(row));

  for (const auto& id : table_.ids)
    parts_.child("sick/" + id.child)->setId(id.id);

  helper_ = rt::create<HelperComponent>(sick);
  for (const auto& circle : table_.circles) {
    auto clip = parts_.child("sick/" + circle.child);
    clip->setId(circle.id);
    helper_->registerHelper(std::move(clip), circle.quest);
  }
  for (const auto& row : table_.components)
    if (row.spots)
      row.spots(*parts_.component<GenericComponent>(row.name))
          ->add(helper_, &HelperComponent::completeHelp);

  tutorial_ = rt::create<TutorialComponent>(parts_.view());

  sickParticles_ = rt::create<ParticleComponent>(sick, "sound.stars_caring_1");
  sickParticles_->addEmitter(std::make_shared<BlastCartoonStarsEffect>());
  // Rows with bursts set must make a ConditionComponent, and registered rows a
  // GenericCharacterComponent, because the lookups ask for those types.
  for (const auto& row : table_.components)
    if (row.bursts)
      parts_.component<ConditionComponent>(row.name)->showParticles.add(rt::self(this),
                                                                        &CarePet::showParticles);

  healthyParticles_ = rt::create<ParticleComponent>(healthy, "sound.stars_caring_2");
  healthyParticles_->addEmitter(std::make_shared<GalleryBlastCartoonStarsEffect>());
  // Looked up without a condition, so each pet's table needs both outfit rows.
  for (const char* outfit : {ToolsEnum::ACCESORIES_COMPONENT, ToolsEnum::CLOTHING_COMPONENT})
    parts_.component<GalleryComponent>(outfit)->showParticles.add(rt::self(this),
                                                                  &CarePet::showParticles2);

  beforeRegistration();
  registerComponent(ToolsEnum::TUTORIAL_COMPONENT, tutorial_);
  registerComponent(ToolsEnum::HELPER_COMPONENT, helper_);
  for (const auto& row : table_.components)
    if (row.registered)
      registerComponent(row.name, parts_.component<GenericCharacterComponent>(row.name));
  afterRegistration();

  // Quests come last because a point function asks a component that is already built. The bear's
  // QUEST_ICEBERG gets the point of its IcebergComponent, while QUEST_DIRT has no function and
  // passes null.
  for (const auto& quest : table_.quests)
    registerQuest(quest.quest, quest.tool, quest.point ? quest.point(parts_) : nullptr);
}

// The components name only the look they miss a child in; the pet adds which art that is.
std::shared_ptr<GenericComponent> CarePet::build(const PetTable::Component& row) const {
  try {
    return row.make(parts_);
  } catch (const std::runtime_error& e) {
    // A message that already names the art is rethrown unchanged, so the prefix is not added
    // twice; any other gains the art and the row's name. Exceptions not derived from
    // std::runtime_error pass through untouched.
    const std::string what = e.what();
    if (what.find(parts_.artName()) != std::string::npos) throw;
    throw std::runtime_error("pet art \"" + parts_.artName() + "\", building " + row.name + ": " +
                             what);
  }
}

void CarePet::registerQuest(const std::string& quest, const std::string& tool,
                            std::shared_ptr<rt::DisplayObject> point) {
  startQuest(quest);
  tutorial_->doQuestToolBinding(quest, tool);
  tutorial_->doQuestPointsBinding(quest, std::move(point));
}

void CarePet::recheckAfterPlasters() {
  // Needs a plasters row in the table, so a pet without one, like the bunny, must not call this.
  component<GenericCharacterComponent>(ToolsEnum::PLASTERS_COMPONENT)
      ->questCompleted.add(rt::self(this), &CarePet::doQuestCheck);
}

void CarePet::doQuestCheck(const std::string&) {
  // Each report schedules its own check: two plasters 0.2 s apart are checked 0.5 s and 0.7 s
  // after the first report.
  rt::anim::delayedCall(PLASTERS_RECHECK, {rt::self(this), &CarePet::checkQuests});
}

// The cure is a one-time change of the pet: checks that come after it (the plasters re-check,
// a tool put away a moment later) find the pet cured and must not replay it.
void CarePet::onQuestComplete() {
  if (cured_) return;
  cured_ = true;
  const auto& sick = parts_.sick();
  const auto& healthy = parts_.healthy();
  healthy->setAlpha(0);
  rt::tween::to(sick, CURE_SECONDS, {{"autoAlpha", 0}, {"tint", rt::Tint{WHITE, 1}}},
                {.delay = CURE_FADE_OUT, .ease = rt::ease::quintIn});
  // The healthy look waits invisible, at alpha 0 and fully white. White is also what the sick look
  // has reached by 1.0 s, so the two fades meet in the same colour.
  healthy->setVisible(false);
  healthy->setTint(WHITE, 1);
  rt::tween::to(healthy, CURE_SECONDS, {{"autoAlpha", 1}, {"tint", rt::Tint{WHITE, 0}}},
                {.delay = CURE_FADE_IN, .ease = rt::ease::quintOut});
  rt::anim::delayedCall(CURE_FADE_IN, {rt::self(this), &CarePet::showFinalParticles});
}

void CarePet::showFinalParticles() {
  auto renderer = rt::make<rt::ParticleRenderer>();
  addChild(renderer);
  auto emitter = std::make_shared<FinalBlastCartoonStarsEffect>();
  // Around the middle of the pet, wherever its art puts the origin.
  const rt::Rect b = character->getBounds(this);
  // The bounds are in the pet's own space, and the renderer is a child of the pet. With bounds at
  // x -100, y -250, 200 wide and 300 high, the disc is centred on (0, -100) with radius 150, half
  // the longer side.
  emitter->addInitializer(std::make_shared<rt::Position>(std::make_shared<rt::DiscZone>(
      rt::Point{b.x + b.width / 2, b.y + b.height / 2}, std::max(b.width, b.height) / 2)));
  renderer->addEmitter(emitter);
  emitter->start();
  // Kept beyond this call so that the destructor can stop it; the move comes after the last use of
  // the local pointer.
  finalBursts_.push_back(std::move(emitter));
  const auto sfx = SoundBootstrap::sfx();
  for (const auto& key : {std::string("sound.final_stars"), table_.sound})
    sfx->play(key, {.volume = 1, .startTime = 0, .loops = 0, .allowMultiple = true});
}

// Reached from the sick look's components; showParticles2 does the same for the two outfit
// components, on the healthy look.
void CarePet::showParticles(double x, double y) {
  sickParticles_->showParticles(x, y);
}

void CarePet::showParticles2(double x, double y) {
  healthyParticles_->showParticles(x, y);
}

void CarePet::update(double dt) {
  helper_->update(dt);
}
