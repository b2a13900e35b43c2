/*
 * Fills the sound manager's two groups, effects and music, with the game's sounds. Creating the
 * instance does all the work: it fetches both groups, then goes through the two tables and gives
 * each key a source resolved against the current asset folder. The tables are constant and can be
 * read without an instance's data, while the groups are shared with the manager and with whoever
 * else asks for them.
 */
#include "data/SoundBootstrap.h"

#include "runtime/art/ArtLibrary.h"
#include "runtime/sound/SoundManager.h"

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<SoundBootstrap::Registration>& SoundBootstrap::effects() {
  // Pairs a sound key with a class name. The name cannot be derived from the constant:
  // SOUND_WINDOW, for one, goes with "SndWindowClose". Both therefore have to be written out for a
  // new sound.
  static const std::vector<Registration> table = {
      {SoundBootstrap::SOUND_CIRCLES, "SndCircles"},
      {SoundBootstrap::SOUND_ON_OFF, "SndOnOff"},
      {SoundBootstrap::SOUND_LEVEL_BUTTON, "SndLevelButton"},
      {SoundBootstrap::SOUND_BAG_CRUMBLE, "SndBagCrumble"},
      {SoundBootstrap::SOUND_SHOWER, "SndShower"},
      {SoundBootstrap::SOUND_BREAK_LOCK, "SndBreakLock"},
      {SoundBootstrap::SOUND_BOING, "SndBoing"},
      {SoundBootstrap::SOUND_EYE_DROP, "SndEyeDrop"},
      {SoundBootstrap::SOUND_XRAY, "SndXray"},
      {SoundBootstrap::SOUND_SOAP_BUBBLE, "SndSoapBubble"},
      {SoundBootstrap::SOUND_SOAP_BUBBLE_2, "SndSoapBubble_2"},
      {SoundBootstrap::SOUND_SOAP_BUBBLE_3, "SndSoapBubble_3"},
      {SoundBootstrap::SOUND_FIX_BONE, "SndFixBone"},
      {SoundBootstrap::SOUND_DOG_BARK, "SndDogBark"},
      {SoundBootstrap::SOUND_BREAK_ICE, "SndBreakIce"},
      {SoundBootstrap::SOUND_FINAL_STARS, "SndFinalStars"},
      {SoundBootstrap::SOUND_STARS, "SndStars"},
      {SoundBootstrap::SOUND_STARS_MINIGAME, "SndStarsMinigame"},
      {SoundBootstrap::SOUND_CAT_MEOW_CARING, "SndCatMeowCaring"},
      {SoundBootstrap::SOUND_CHIP_CARING, "SndChipCaring"},
      {SoundBootstrap::SOUND_PONY_CARING, "SndPonyCaring"},
      {SoundBootstrap::SOUND_AIR_MASK, "SndAirMask"},
      {SoundBootstrap::SOUND_PLASTER, "SndPlaster"},
      {SoundBootstrap::SOUND_POLISH_0, "SndPolish_0"},
      {SoundBootstrap::SOUND_POLISH_1, "SndPolish_1"},
      {SoundBootstrap::SOUND_POLISH_2, "SndPolish_2"},
      {SoundBootstrap::SOUND_SPRAY, "SndSpray"},
      {SoundBootstrap::SOUND_WIPE, "SndWipe"},
      {SoundBootstrap::SOUND_TREMOR, "SndTremor"},
      {SoundBootstrap::SOUND_WINDOW, "SndWindowClose"},
      {SoundBootstrap::SOUND_STAR_SHINE, "SndStarShine"},
      {SoundBootstrap::SOUND_MOLE, "SndMole"},
      {SoundBootstrap::SOUND_CARROT_CHEW_0, "SndCarrotChew_0"},
      {SoundBootstrap::SOUND_CARROT_CHEW_1, "SndCarrotChew_1"},
      {SoundBootstrap::SOUND_CARROT_CHEW_2, "SndCarrotChew_2"},
      {SoundBootstrap::SOUND_BALLOON_POP, "SndBalloonPop"},
      {SoundBootstrap::SOUND_BOMB_POP, "SndBombPop"},
      {SoundBootstrap::SOUND_FUSE, "SndFuse"},
      {SoundBootstrap::SOUND_MISSION_COMPLETE, "SndMissionComplete"},
      {SoundBootstrap::SOUND_MISSION_LOST, "SndMissionLost"},
      {SoundBootstrap::SOUND_KISS, "SndKiss"},
      {SoundBootstrap::SOUND_DISGUST, "SndDisgust"},
      {SoundBootstrap::SOUND_SPLAT, "SndSplat"},
      {SoundBootstrap::SOUND_CAT_HURT, "SndCatHurt"},
      {SoundBootstrap::SOUND_CAT_JUMP, "SndCatJump"},
      {SoundBootstrap::SOUND_HAMMER, "SndHammer"},
      {SoundBootstrap::SOUND_PUPPY_CHEW_0, "SndPuppyChew_0"},
      {SoundBootstrap::SOUND_PUPPY_CHEW_1, "SndPuppyChew_1"},
      {SoundBootstrap::SOUND_PUPPY_CHEW_2, "SndPuppyChew_2"},
      {SoundBootstrap::SOUND_RAIN, "SndRain"},
      {SoundBootstrap::SOUND_COMIC_DOG_BARK, "SndComicDogBark"},
      {SoundBootstrap::SOUND_COMIC_CAT_MEOW, "SndComicCatMeow"},
      {SoundBootstrap::SOUND_WIND, "SndWind"},
      {SoundBootstrap::SOUND_CARROT_PULL, "SndCarrotPull"},
      {SoundBootstrap::SOUND_SNAPSHOT, "SndSnapshot"},
      {SoundBootstrap::SOUND_DRYER, "SndDryer"},
      {SoundBootstrap::SOUND_PLIER_PULL, "SndPlierPull"},
      {SoundBootstrap::SOUND_TRAY_DROP, "SndTrayDrop"},
      {SoundBootstrap::SOUND_CREAM_BLOOP, "SndCreamBloop"},
      {SoundBootstrap::SOUND_HELICOPTER, "SndHelicopter"},
      {SoundBootstrap::SOUND_LADDER, "SndLadder"},
      {SoundBootstrap::SOUND_ALERT, "SndAlert"},
      {SoundBootstrap::SOUND_THERMO, "SndThermo"},
      {SoundBootstrap::SOUND_LIFE_LOST, "SndLifeLost"},
      {SoundBootstrap::SOUND_BUNNY_CARING, "SndBunnyCaring"},
      {SoundBootstrap::SOUND_BEAR_CARING, "SndBearCaring"},
      {SoundBootstrap::SOUND_STARS_CARING_1, "SndStasCaring_1"},
      {SoundBootstrap::SOUND_STARS_CARING_2, "SndStasCaring_2"},
      {SoundBootstrap::SOUND_CAR_START, "SndCarStart"},
      {SoundBootstrap::SOUND_HORSESHOE_BREAK, "SndHorseshoeBreak"},
      {SoundBootstrap::SOUND_PONY_SAD, "SndPonySad"},
  };
  return table;
}

// Kept apart from the effects because init adds these to the music group; a track listed in the
// other table would end up among the effects.
const std::vector<SoundBootstrap::Registration>& SoundBootstrap::soundtracks() {
  static const std::vector<Registration> table = {
      {SoundBootstrap::SOUNDTRACK_KITTY_MINIGAME, "SoundtrackKittyMinigame"},
      {SoundBootstrap::SOUNDTRACK_PUPPY_MINIGAME, "SoundtrackPuppyMinigame"},
      {SoundBootstrap::SOUNDTRACK_PONY_MINIGAME, "SoundtrackPonyMinigame"},
      {SoundBootstrap::SOUNDTRACK_BUNNY_MINIGAME, "SoundtrackBunnyMinigame"},
      {SoundBootstrap::SOUNDTRACK_CHIPMUNK_MINIGAME, "SoundtrackChipmunkMinigame"},
      {SoundBootstrap::SOUNDTRACK_COVER, "SoundtrackCover"},
      {SoundBootstrap::SOUNDTRACK_CARING, "SoundtrackCaring"},
  };
  return table;
}

// Registers everything before getInstance can hand the object out, so whoever holds the instance
// finds the groups filled.
SoundBootstrap::SoundBootstrap(rt::SingletonKey) {
  init();
}

// Asks the manager on each call and does not read sfxGroup, so it does not depend on init having
// run; init itself uses it to set that field.
std::shared_ptr<rt::SoundGroup> SoundBootstrap::sfx() {
  return rt::SoundManager::getInstance().group(SFX_GROUP);
}

std::shared_ptr<rt::SoundGroup> SoundBootstrap::music() {
  return rt::SoundManager::getInstance().group(MUSIC_GROUP);
}

std::shared_ptr<SoundBootstrap> SoundBootstrap::getInstance() {
  return rt::Singleton<SoundBootstrap>::instance();
}

// Lets go of this class's hold on both groups without removing any sound from them. A group lives
// on while something else shares it, and the two fields stay null until init runs again.
void SoundBootstrap::resetClassState() {
  musicGroup.reset();
  sfxGroup.reset();
}

// The groups come first because both loops add to them through the fields, which are null before
// this point and after resetClassState.
void SoundBootstrap::init() {
  musicGroup = music();
  sfxGroup = sfx();
  // A key without a file of its own in the asset folder plays its synthesized placeholder.
  const auto assets = rt::ArtLibrary::shared().assetFolder();
  // The folder was read once above, so all sounds resolve against the same one. A folder changed
  // later does not affect sources already added. The key is used twice, as the name in the group
  // and as what the source is resolved from.
  for (const auto& effect : effects())
    sfxGroup->addSound(effect.key, rt::resolveSoundSource(assets, effect.key));
  // Same steps for the music, with the music group as the target; the order of the two loops does
  // not matter, as neither reads what the other adds.
  for (const auto& track : soundtracks())
    musicGroup->addSound(track.key, rt::resolveSoundSource(assets, track.key));
}
