// The game's two-step classes cannot be built around rt::create, so none can skip its init: a
// button made with std::make_shared<PlayBtn>() would never react.

#include <memory>
#include <string>
#include <type_traits>

#include "Main.h"
#include "MossmendGame.h"
#include "characters/GenericCharacter.h"
#include "components/ScrollableLevelSelect.h"
#include "components/charactercomps/HelperComponent.h"
#include "components/charactercomps/PulsatingComponent.h"
#include "components/display/MobileSplashScreen.h"
#include "levels/CareLevel.h"
#include "levels/levelselect/LevelSelectButton.h"
#include "levels/levelselect/LevelSelectMap.h"
#include "levels/minigames/kittyminigame/KittyMinigame.h"
#include "mobile/signals/TickSignal.h"
#include "mobile/ui/buttons/PlayBtn.h"
#include "mobile/ui/buttons/SoundBtn.h"
#include "mobile/ui/windows/CreditsWindow.h"
#include "mobile/ui/windows/SettingsWindow.h"

namespace {

using Clip = std::shared_ptr<rt::Clip>;

// These checks are made by the compiler, so a constructor opened to the outside stops the build
// instead of failing a test. The traits judge access as unrelated code would, so a private or
// protected constructor counts as not there. They need complete types, which is why the class
// headers are included.
static_assert(!std::is_default_constructible_v<PlayBtn>);
// The trait is just as false when no constructor takes the listed arguments, so the list has to
// follow the class's own constructor. When a parameter is added or changed there, change it here
// as well, or the line stops saying anything about access.
static_assert(!std::is_constructible_v<GenericButton, Clip>);
static_assert(!std::is_constructible_v<LevelSelectButton, Clip, std::string>);
static_assert(!std::is_default_constructible_v<SoundBtn>);
static_assert(!std::is_default_constructible_v<CareLevel>);
static_assert(!std::is_default_constructible_v<KittyMinigame>);
static_assert(!std::is_constructible_v<HelperComponent, Clip>);
static_assert(!std::is_constructible_v<GenericCharacter, Clip>);
static_assert(!std::is_constructible_v<PulsatingComponent, std::shared_ptr<rt::DisplayObject>,
                                       std::shared_ptr<rt::DisplayObject>, double>);
static_assert(!std::is_default_constructible_v<CreditsWindow>);
static_assert(!std::is_default_constructible_v<SettingsWindow>);
static_assert(!std::is_default_constructible_v<LevelSelectMap>);
static_assert(!std::is_constructible_v<MobileSplashScreen, Clip>);
static_assert(!std::is_constructible_v<ScrollableLevelSelect, std::shared_ptr<rt::Container>>);
static_assert(!std::is_constructible_v<TickSignal, std::weak_ptr<rt::DisplayObject>, double>);
static_assert(!std::is_default_constructible_v<MossmendGame>);
static_assert(!std::is_default_constructible_v<Main>);

}  // namespace
