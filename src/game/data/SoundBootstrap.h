/*
 * Gives the game's sounds fixed string keys and declares the single object that registers them in
 * two groups. Code that plays a sound takes a key constant from here and asks sfx() or music() for
 * the group that holds it. The pairs of key and asset are kept as data, one list for effects and
 * one for soundtracks, apart from the constants. The constants can be read without an instance,
 * while registration goes through getInstance().
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/lifetime/Singleton.h"
#include "runtime/sound/SoundGroup.h"

// Registers every sound of the game once, effects in "sfx" and soundtracks in "music"; from then
// on the game plays them through the sound manager by group and key.
// Promises:
// - one instance for the run, reached by getInstance(); the first call registers, later calls
//   register nothing;
// - every key is in exactly one group, bound to its asset.
class SoundBootstrap {
 public:
  // A key has to be looked up in its own group: an effect key is not found under the music name,
  // nor a soundtrack key under this one.
  static constexpr const char* SFX_GROUP = "sfx";
  static constexpr const char* MUSIC_GROUP = "music";
  // The sound manager's groups of those names, whether or not the sounds are registered yet.
  static std::shared_ptr<rt::SoundGroup> sfx();
  static std::shared_ptr<rt::SoundGroup> music();

  // The keys are plain character pointers, so == between two of them compares addresses, not text;
  // compare through std::string.
  static constexpr const char* SOUND_CIRCLES = "sound.circles";
  static constexpr const char* SOUND_ON_OFF = "sound.on_off";
  static constexpr const char* SOUND_LEVEL_BUTTON = "sound.level_button";
  static constexpr const char* SOUND_BAG_CRUMBLE = "sound.bag_crumble";
  static constexpr const char* SOUND_SHOWER = "sound.shower";
  static constexpr const char* SOUND_BREAK_LOCK = "sound.break_lock";
  static constexpr const char* SOUND_BOING = "sound.boing";
  static constexpr const char* SOUND_EYE_DROP = "sound.eye_drop";
  static constexpr const char* SOUND_XRAY = "sound.xray";
  // The first variant has no number and the others are 2 and 3, so adding an index to this text
  // does not reach the first one.
  static constexpr const char* SOUND_SOAP_BUBBLE = "sound.soap_bubble";
  static constexpr const char* SOUND_SOAP_BUBBLE_2 = "sound.soap_bubble_2";
  static constexpr const char* SOUND_SOAP_BUBBLE_3 = "sound.soap_bubble_3";
  static constexpr const char* SOUND_FIX_BONE = "sound.fix_bone";
  static constexpr const char* SOUND_DOG_BARK = "sound.dog_bark";
  static constexpr const char* SOUND_BREAK_ICE = "sound.break_ice";
  static constexpr const char* SOUND_FINAL_STARS = "sound.final_stars";
  // This text also begins sound.stars_minigame and sound.stars_caring_1, so keys must be compared
  // whole, not by prefix.
  static constexpr const char* SOUND_STARS = "sound.stars";
  static constexpr const char* SOUND_STARS_MINIGAME = "sound.stars_minigame";
  static constexpr const char* SOUND_CAT_MEOW_CARING = "sound.cat_meow_caring";
  static constexpr const char* SOUND_CHIP_CARING = "sound.chip_caring";
  static constexpr const char* SOUND_PONY_CARING = "sound.pony_caring";
  static constexpr const char* SOUND_AIR_MASK = "sound.air_mask";
  static constexpr const char* SOUND_PLASTER = "sound.plaster";
  static constexpr const char* SOUND_POLISH_0 = "sound.polish_0";
  static constexpr const char* SOUND_POLISH_1 = "sound.polish_1";
  static constexpr const char* SOUND_POLISH_2 = "sound.polish_2";
  static constexpr const char* SOUND_SPRAY = "sound.spray";
  static constexpr const char* SOUND_WIPE = "sound.wipe";
  static constexpr const char* SOUND_TREMOR = "sound.tremor";
  static constexpr const char* SOUND_WINDOW = "sound.window";
  static constexpr const char* SOUND_STAR_SHINE = "sound.star_shine";
  static constexpr const char* SOUND_MOLE = "sound.mole";
  static constexpr const char* SOUND_CARROT_CHEW_0 = "sound.carrot_chew_0";
  static constexpr const char* SOUND_CARROT_CHEW_1 = "sound.carrot_chew_1";
  static constexpr const char* SOUND_CARROT_CHEW_2 = "sound.carrot_chew_2";
  static constexpr const char* SOUND_BALLOON_POP = "sound.balloon_pop";
  static constexpr const char* SOUND_BOMB_POP = "sound.bomb_pop";
  static constexpr const char* SOUND_FUSE = "sound.fuse";
  static constexpr const char* SOUND_MISSION_COMPLETE = "sound.mission_complete";
  static constexpr const char* SOUND_MISSION_LOST = "sound.mission_lost";
  static constexpr const char* SOUND_KISS = "sound.kiss";
  static constexpr const char* SOUND_DISGUST = "sound.disgust";
  static constexpr const char* SOUND_SPLAT = "sound.splat";
  static constexpr const char* SOUND_CAT_HURT = "sound.cat_hurt";
  static constexpr const char* SOUND_CAT_JUMP = "sound.cat_jump";
  static constexpr const char* SOUND_HAMMER = "sound.hammer";
  // The three chew keys must stay equal to SOUND_PUPPY_CHEW_ plus a digit: sound.puppy_chew_ and 1
  // give sound.puppy_chew_1. If the prefix and the keys change apart, the built key no longer
  // matches.
  static constexpr const char* SOUND_PUPPY_CHEW_0 = "sound.puppy_chew_0";
  static constexpr const char* SOUND_PUPPY_CHEW_1 = "sound.puppy_chew_1";
  static constexpr const char* SOUND_PUPPY_CHEW_2 = "sound.puppy_chew_2";
  static constexpr const char* SOUND_RAIN = "sound.rain";
  static constexpr const char* SOUND_COMIC_DOG_BARK = "sound.comic_dog_bark";
  static constexpr const char* SOUND_COMIC_CAT_MEOW = "sound.comic_cat_meow";
  static constexpr const char* SOUND_WIND = "sound.wind";
  static constexpr const char* SOUND_CARROT_PULL = "sound.carrot_pull";
  static constexpr const char* SOUND_SNAPSHOT = "sound.snapshot";
  static constexpr const char* SOUND_DRYER = "sound.dryer";
  static constexpr const char* SOUND_PLIER_PULL = "sound.plier_pull";
  static constexpr const char* SOUND_TRAY_DROP = "sound.tray_drop";
  static constexpr const char* SOUND_CREAM_BLOOP = "sound.cream_bloop";
  static constexpr const char* SOUND_HELICOPTER = "sound.helicopter";
  static constexpr const char* SOUND_LADDER = "sound.ladder";
  static constexpr const char* SOUND_ALERT = "sound.alert";
  static constexpr const char* SOUND_THERMO = "sound.thermo";
  static constexpr const char* SOUND_LIFE_LOST = "sound.life_lost";
  static constexpr const char* SOUND_BUNNY_CARING = "sound.bunny_caring";
  static constexpr const char* SOUND_BEAR_CARING = "sound.bear_caring";
  // This pair counts from 1, so a step counted from 0 needs one added: step 0 is
  // sound.stars_caring_1.
  static constexpr const char* SOUND_STARS_CARING_1 = "sound.stars_caring_1";
  static constexpr const char* SOUND_STARS_CARING_2 = "sound.stars_caring_2";
  static constexpr const char* SOUND_CAR_START = "sound.car_start";
  static constexpr const char* SOUND_HORSESHOE_BREAK = "sound.horseshoe_break";
  static constexpr const char* SOUND_PONY_SAD = "sound.pony_sad";
  // Chews are played as this prefix followed by the step number 0, 1 or 2.
  static constexpr const char* SOUND_PUPPY_CHEW_ = "sound.puppy_chew_";
  // Soundtrack keys begin with soundtrack. and effect keys with sound., so no key can be in both
  // families. A prefix test needs the dot, since both begin with the letters sound.
  static constexpr const char* SOUNDTRACK_KITTY_MINIGAME = "soundtrack.kitty_minigame";
  static constexpr const char* SOUNDTRACK_PUPPY_MINIGAME = "soundtrack.puppy_minigame";
  static constexpr const char* SOUNDTRACK_PONY_MINIGAME = "soundtrack.pony_minigame";
  static constexpr const char* SOUNDTRACK_BUNNY_MINIGAME = "soundtrack.buny_minigame";
  static constexpr const char* SOUNDTRACK_CHIPMUNK_MINIGAME = "soundtrack.chipmunk_minigame";
  // The text of this key and the next ends in _minigame although the constant's name does not, so
  // use the constant and do not derive the key from its name.
  static constexpr const char* SOUNDTRACK_COVER = "soundtrack.cover_minigame";
  static constexpr const char* SOUNDTRACK_CARING = "soundtrack.caring_minigame";

  // Both members are borrowed pointers that the struct neither copies nor frees, so they must
  // point to text that outlives the lists, as string literals do.
  struct Registration {
    const char* key;
    const char* asset;
  };
  // In registration order.
  static const std::vector<Registration>& effects();
  static const std::vector<Registration>& soundtracks();

  // An inline static is one object for all source files that include this header and needs no
  // separate definition. Both group pointers start empty, so code that reads them directly must
  // allow for null until they are set.
  static inline std::shared_ptr<rt::SoundGroup> musicGroup;
  static inline std::shared_ptr<rt::SoundGroup> sfxGroup;

  // Public, but a caller needs an rt::SingletonKey to use it; getInstance() is the way in.
  explicit SoundBootstrap(rt::SingletonKey);
  static std::shared_ptr<SoundBootstrap> getInstance();

 private:
  // Lets the singleton holder reach the private resetClassState() and init().
  friend class rt::Singleton<SoundBootstrap>;
  // The group pointers above belong to the class, so destroying an instance does not clear them.
  static void resetClassState();
  void init();
};
