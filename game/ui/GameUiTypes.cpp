/*
 * Enters the game interface's types in the engine's registries under text names.
 * RegisterGameUiTypes is the entry point: it registers plain components itself and calls helpers
 * for the groups whose types also have operations, which are methods registered under a component
 * name and a method name. The compiler does not check these strings, so the helper templates pass
 * one component name to both registries, and the pairs written out by hand must repeat it exactly.
 * A new component needs its header here and a registration reached from RegisterGameUiTypes.
 */
#include "game/ui/GameUiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/ui/OperationRegistry.h"
#include "game/ui/CanvasFade.h"
#include "game/ui/Crosshair.h"
#include "game/ui/CrosshairAimDrag.h"
#include "game/ui/DynamicCanvasScaler.h"
#include "game/ui/UTUDLocalizationSettings.h"
#include "game/ui/buttons/ButtonMusic.h"
#include "game/ui/buttons/ButtonNextLevel.h"
#include "game/ui/buttons/ButtonOnOff.h"
#include "game/ui/buttons/ButtonPlay.h"
#include "game/ui/buttons/ButtonRestart.h"
#include "game/ui/buttons/ButtonSound.h"
#include "game/ui/coins/CoinCountPositionController.h"
#include "game/ui/coins/CoinCountText.h"
#include "game/ui/coins/CoinEarn3D.h"
#include "game/ui/coins/CoinEarnIcon.h"
#include "game/ui/coins/CoinEarnSpawner.h"
#include "game/ui/coins/GemEarnMessage.h"
#include "game/ui/hud/Game.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/HoursMinutesTime.h"
#include "game/ui/hud/LevelText.h"
#include "game/ui/hud/ProgressBar.h"
#include "game/ui/hud/Top.h"
#include "game/ui/hud/Tutorial.h"
#include "game/ui/levelend/Button_ClaimMoney_RV_1.h"
#include "game/ui/levelend/ClaimPanel.h"
#include "game/ui/levelend/LevelCompleteController.h"
#include "game/ui/levelend/LevelFailScreen.h"
#include "game/ui/levelend/LevelWin.h"
#include "game/ui/levelend/ReviveController.h"
#include "game/ui/levelend/RewardVideoController.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/ui/minimap/MiniMapLevelIcon.h"
#include "game/ui/screens/BackKeyHandler.h"
#include "game/ui/screens/LevelSkippedNotice.h"
#include "game/ui/screens/MenuScreenButton.h"
#include "game/ui/screens/PausePanel.h"
#include "game/ui/screens/SafeArea.h"
#include "game/ui/screens/Screen_Welcome.h"
#include "game/ui/screens/SettingsPanel.h"
#include "game/ui/screens/Welcome.h"
#include "game/ui/shop/GunSkinContent.h"
#include "game/ui/shop/GunSkinIcon.h"
#include "game/ui/shop/PlayerSkinContent.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/shop/SkinIcon.h"
#include "game/ui/shop/SkinPreview.h"
#include "game/ui/shop/TryOnceController.h"
#include "game/ui/slot/SlotTypes.h"

namespace Lumo::Game::UI
{

namespace
{

// Down must have exactly the type void (T::*)(). For a class that only inherits Down, &T::Down has
// the base class's type, and a template argument is not converted from base to derived. So a
// button passed here has to declare its own Down, or the call does not compile.
template <typename T, void (T::*Down)()> void registerButton(const char* i_Name)
{
    // For ButtonMusic this pair of calls gives the component ButtonMusic and the operation Down
    // under that same name.
    Engine::ComponentRegistry::Register<T>(i_Name);
    Engine::OperationRegistry::Register<Down>(i_Name, "Down");
}

void registerButtons()
{
    registerButton<ButtonBase, &ButtonBase::Down>("ButtonBase");
    registerButton<ButtonMusic, &ButtonMusic::Down>("ButtonMusic");
    registerButton<ButtonSound, &ButtonSound::Down>("ButtonSound");
    registerButton<ButtonOnOff, &ButtonOnOff::Down>("ButtonOnOff");
    registerButton<ButtonRestart, &ButtonRestart::Down>("ButtonRestart");
    registerButton<ButtonNextLevel, &ButtonNextLevel::Down>("ButtonNextLevel");
    // Registered as a component only: no Down operation is added under this name here.
    Engine::ComponentRegistry::Register<ButtonPlay>("ButtonPlay");
    registerButton<MenuScreenButton, &MenuScreenButton::Down>("MenuScreenButton");
}

void registerScreens()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Welcome>("Welcome");
    ComponentRegistry::Register<Screen_Welcome>("Screen_Welcome");
    ComponentRegistry::Register<SettingsPanel>("SettingsPanel");
    ComponentRegistry::Register<PausePanel>("PausePanel");
    Engine::OperationRegistry::Register<&PausePanel::QuitDown>("PausePanel", "QuitDown");
    ComponentRegistry::Register<BackKeyHandler>("BackKeyHandler");
    ComponentRegistry::Register<SafeArea>("SafeArea");
    ComponentRegistry::Register<LevelSkippedNotice>("LevelSkippedNotice");
}

void registerLevelEnd()
{
    using Engine::ComponentRegistry;
    using Engine::OperationRegistry;
    ComponentRegistry::Register<LevelWin>("LevelWin");
    ComponentRegistry::Register<LevelFailScreen>("LevelFailScreen");
    ComponentRegistry::Register<ClaimPanel>("ClaimPanel");
    ComponentRegistry::Register<LevelCompleteController>("LevelCompleteController");
    // Renaming the method would not change the string, so whatever refers to ClaimSimpleDown by
    // name relies on this text staying as it is.
    OperationRegistry::Register<&LevelCompleteController::ClaimSimpleDown>("LevelCompleteController",
                                                                           "ClaimSimpleDown");
    ComponentRegistry::Register<ReviveController>("ReviveController");
    OperationRegistry::Register<&ReviveController::ReviveDown>("ReviveController", "ReviveDown");
    ComponentRegistry::Register<RewardVideoController>("RewardVideoController");
    // The name leaves out the namespace, so a class called the same in Lumo::Game::UI would ask
    // for the same key.
    ComponentRegistry::Register<OrvaneSDKSlim::Button_ClaimMoney_RV_1>("Button_ClaimMoney_RV_1");
}

// The methods are looked up in Icon when the template is instantiated, so an icon type lacking
// DownSelect or DownBuy stops the build instead of leaving a name without a method. One call adds
// one component and two operations.
template <typename Icon> void registerShopIcon(const char* i_Name)
{
    Engine::ComponentRegistry::Register<Icon>(i_Name);
    Engine::OperationRegistry::Register<&Icon::DownSelect>(i_Name, "DownSelect");
    Engine::OperationRegistry::Register<&Icon::DownBuy>(i_Name, "DownBuy");
}

// Works like registerShopIcon for the shop's pages: a page type must offer both try-once methods
// under exactly these names, even if its layout uses only one.
template <typename Page> void registerShopPage(const char* i_Name)
{
    Engine::ComponentRegistry::Register<Page>(i_Name);
    Engine::OperationRegistry::Register<&Page::DownTryOnce>(i_Name, "DownTryOnce");
    Engine::OperationRegistry::Register<&Page::DownTryOnceCoins>(i_Name, "DownTryOnceCoins");
}

void registerShop()
{
    using Engine::ComponentRegistry;
    registerShopIcon<SkinIcon>("SkinIcon");
    registerShopIcon<GunSkinIcon>("GunSkinIcon");
    registerShopPage<PlayerSkinContent>("PlayerSkinContent");
    registerShopPage<GunSkinContent>("GunSkinContent");
    ComponentRegistry::Register<SkinPreview>("SkinPreview");
    ComponentRegistry::Register<TryOnceController>("TryOnceController");
    ComponentRegistry::Register<ShopScreen>("ShopScreen");
    Engine::OperationRegistry::Register<&ShopScreen::ShowPlayerSkins>("ShopScreen", "ShowPlayerSkins");
    Engine::OperationRegistry::Register<&ShopScreen::ShowGunSkins>("ShopScreen", "ShowGunSkins");
}

} // namespace

// Has to run before anything looks up one of these names. It only registers types and takes no
// result from one call into the next.
void RegisterGameUiTypes()
{
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Crosshair>("Crosshair");
    ComponentRegistry::Register<CrosshairAimDrag>("CrosshairAimDrag");
    ComponentRegistry::Register<CanvasFade>("CanvasFade");
    ComponentRegistry::Register<DynamicCanvasScaler>("DynamicCanvasScaler");
    // Inside Lumo::Game::UI the plain name Game means this class, which hides the enclosing
    // namespace; code here that needs the namespace has to write Lumo::Game.
    ComponentRegistry::Register<Game>("Game");
    ComponentRegistry::Register<OrvaneSDKSlim::HUDManager>("HUDManager");
    ComponentRegistry::Register<Top>("Top");
    ComponentRegistry::Register<Tutorial>("Tutorial");
    ComponentRegistry::Register<LevelText>("LevelText");
    ComponentRegistry::Register<HoursMinutesTime>("HoursMinutesTime");
    ComponentRegistry::Register<OrvaneSDKSlim::ProgressBar>("ProgressBar");
    // A config asset, not a component, so it registers through its own template and is given no
    // name here.
    Engine::ConfigAsset<UTUDLocalizationSettings>::Register();
    registerButtons();
    ComponentRegistry::Register<MiniMap>("MiniMap");
    ComponentRegistry::Register<MiniMapLevelIcon>("MiniMapLevelIcon");
    registerScreens();
    registerLevelEnd();
    registerShop();
    ComponentRegistry::Register<CoinCountText>("CoinCountText");
    ComponentRegistry::Register<CoinEarnIcon>("CoinEarnIcon");
    ComponentRegistry::Register<CoinEarnSpawner>("CoinEarnSpawner");
    ComponentRegistry::Register<CoinCountPositionController>("CoinCountPositionController");
    ComponentRegistry::Register<CoinEarn3D>("CoinEarn3D");
    ComponentRegistry::Register<GemEarnMessage>("GemEarnMessage");
    // Slot types are registered by their own function; calling it here lets one call to
    // RegisterGameUiTypes cover them too.
    RegisterSlotTypes();
}

} // namespace Lumo::Game::UI
