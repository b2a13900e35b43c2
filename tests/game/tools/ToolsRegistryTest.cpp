/*
 * Checks what the care stage relies on in the tool registry: exact keys in a fixed order, one
 * object per key until a reset, and new objects with lowered flags after it. It also covers the
 * listeners and the shared point that callers get from a tool. The tests hold on to tools across a
 * reset on purpose, to compare old with new and to see that the old ones stay silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolsStageTest.h"
#include "data/SoundBootstrap.h"
#include "data/ToolsEnum.h"
#include "tools/BandageTool.h"
#include "tools/ThermometerTool.h"

namespace {

using ToolsRegistryTest = ToolsStageTest;

TEST_F(ToolsRegistryTest, EveryToolIsBuiltInTableOrderUnderItsExactKey) {
  // Keys are matched letter by letter, so the two prefixes and the unusual spellings are part of
  // what callers depend on. The order counts too, as whole lists are compared.
  const std::vector<std::string> expected = {
      "tools.sponge_tool",       "tools.shower_tool",       "tools.towel_tool",
      "tools.thermo_tool",       "tools.seringe_tool",      "tools.flea_spray_tool",
      "tools.disinfection_tool", "tools.bandage_tool",      "tools.multiple_bandage_tool",
      "tools.accesories_tool",   "tools.clothes_tool",      "tools.plier_tool",
      "tools.xray_tool",         "tools.straightener_tool", "tools.plaster_tool",
      "tools.polish_tool",       "tools.shine_sparay_tool", "tools.cooler_tool",
      "tools.cream_tool",        "tools.cage_tool",         "tool.drops_tool",
      "tool.eye_wipe_tool",      "tool.pill_tool",          "tool.poop_bin_tool",
      "tools.hammer_tool",       "tools.blower_tool",       "tools.aerosol_tool"};
  EXPECT_EQ(ToolsManager::keys(), expected);
  for (const auto& key : expected) {
    const auto tool = tools->getTool(key);
    ASSERT_TRUE(tool) << key;
    EXPECT_EQ(tool->getID(), key);
    EXPECT_EQ(tools->getTool(key), tool) << key << ": the same object within one care stage";
  }
  // These are near misses of real keys, such as a swapped prefix, another spelling or capitals.
  // The registry answers them with a null pointer and not with the closest tool.
  for (const char* unknown :
       {"tools.pill_tool", "tool.sponge_tool", "tools.shine_spray_tool", "TOOLS.SPONGE_TOOL", ""})
    EXPECT_FALSE(tools->getTool(unknown)) << unknown;
}

TEST_F(ToolsRegistryTest, AResetGivesFreshToolsWithTheirFlagsDown) {
  const auto before = pick(ToolsEnum::CREAM_TOOL);
  ASSERT_TRUE(before->isAnimating);
  // The pick raises isAnimating alone. Raising this flag by hand makes sure that both were up
  // before the reset.
  before->isActive = true;
  tools->reset();
  for (const auto& key : ToolsManager::keys()) {
    const auto tool = tools->getTool(key);
    EXPECT_FALSE(tool->isAnimating) << key;
    EXPECT_FALSE(tool->isActive) << key;
  }
  // The old tool is still held by before, so its address cannot be used again and different
  // pointers really mean different objects.
  EXPECT_NE(tools->getTool(ToolsEnum::CREAM_TOOL), before);
}

TEST_F(ToolsRegistryTest, ListenersAddedOnEveryPickRunOncePerReport) {
  const auto reports = std::make_shared<Reports>();
  std::shared_ptr<ThermometerTool> thermometer;
  // The same listener is added on three picks of one object, with no deactivate in between. If the
  // additions piled up, the counts below would be 3.
  for (int i = 0; i < 3; ++i) {
    thermometer = pick<ThermometerTool>(ToolsEnum::THERMO_TOOL);
    reports->listenTo(*thermometer);
  }
  thermometer->animate();
  thermometer->setCoords({400, 300});
  // Just past the thermometer's complete report at 6.0, with its action report at 1.1 well behind.
  host->wait(6.1);
  EXPECT_EQ(reports->actions, 1);
  EXPECT_EQ(reports->completes, 1);
}

TEST_F(ToolsRegistryTest, ThePointIsOneObjectRefilledOnEveryCall) {
  const auto towel = pick(ToolsEnum::TOWEL_TOOL, {300, 200});
  const rt::Point& first = towel->getPoint();
  // What a component does with it: a copy scaled to stage pixels.
  rt::Point scaled = first;
  // The scaling is done on the copy. Done through the reference, it would write into the tool's
  // own point.
  scaled.x *= kScale;
  scaled.y *= kScale;
  pointTo({320, 260});
  const rt::Point& second = towel->getPoint();
  // The second call has overwritten what first refers to, so a caller that needs the earlier point
  // must copy it before asking again.
  EXPECT_EQ(&first, &second);
  EXPECT_DOUBLE_EQ(second.x, 320);
  EXPECT_DOUBLE_EQ(second.y, 260);
}

TEST_F(ToolsRegistryTest, TheOutfitPlaceholdersAnswerTheirKeysAndDoNothing) {
  for (const char* key : {ToolsEnum::CLOTHES_TOOL, ToolsEnum::ACCESORIES_TOOL}) {
    const auto tool = tools->getTool(key);
    const auto reports = std::make_shared<Reports>();
    reports->listenTo(*tool);
    // The pointer is moved away from the origin so that the point (0, 0) below shows that these
    // tools do not follow it.
    pointTo({500, 400});
    tool->activate();
    tool->animate();
    tool->update(1);
    tool->deactivate();
    frames(2);
    EXPECT_EQ(tool->getID(), key);
    EXPECT_EQ(tool->getPoint(), (rt::Point{0, 0})) << key;
    // The tool was not put on a layer here, so a missing parent means that activate did not attach
    // it by itself.
    EXPECT_EQ(tool->parent(), nullptr) << key;
    EXPECT_FALSE(tool->isActive) << key;
    EXPECT_EQ(reports->completes + reports->actions, 0) << key;
  }
}

// A tool set dropped at a care stage's entry may still have its timeline running and a report
// pending; neither may reach the listeners of the old tools, nor touch the new set.
TEST_F(ToolsRegistryTest, ADroppedToolSetReportsNothingAfterTheReset) {
  const auto reports = std::make_shared<Reports>();
  const auto thermometer = pick<ThermometerTool>(ToolsEnum::THERMO_TOOL);
  reports->listenTo(*thermometer);
  thermometer->animate();
  thermometer->setCoords({400, 300});

  const auto bandage = tools->getTool(ToolsEnum::BANDAGE_TOOL);
  const auto pieces =
      std::make_shared<BandageList>(BandageList{AssetFactory::getAsset("tools.dog_bandage_0"),
                                                AssetFactory::getAsset("tools.dog_bandage_1")});
  const auto carrier = std::dynamic_pointer_cast<BandageTool>(bandage);
  // The pieces and the colour are given before activate, so that the tool has a current bandage in
  // hand when the reset comes.
  carrier->setBandages(pieces);
  carrier->setColor(0xff7f6e);
  layer(Displayer::TOOLS_LAYER)->addChild(carrier);
  carrier->activate();
  reports->listenTo(*carrier);
  ASSERT_TRUE(carrier->getCurrentBandage());

  // The local pointers keep both old tools alive past this call, so their silence has to come from
  // the reset and not from their destruction. No host frame has run since animate, so the
  // thermometer's timeline is dropped right at its start.
  tools->reset();
  const double resetAt = host->time();
  // Seven seconds go past the thermometer's last report at 6.0, so a timeline still running would
  // have shown itself.
  runUntil(resetAt, 7);
  EXPECT_EQ(reports->completes, 0);
  EXPECT_EQ(reports->actions, 0);
  EXPECT_EQ(startsOf(SoundBootstrap::SOUND_THERMO), 0) << "the dropped timeline went on";
  const auto fresh = tools->getTool(ToolsEnum::THERMO_TOOL);
  EXPECT_FALSE(fresh->isActive);
  EXPECT_FALSE(fresh->isAnimating);
}

}  // namespace
