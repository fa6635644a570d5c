/*
 * Registers the slot machine's components, and the button operations of the machine and its prize
 * windows, under string names. RegisterSlotTypes has to run before anything looks these types up
 * by name. Because the names are plain strings, renaming a class does not change them, and a
 * component and its operations must keep the same one.
 */
#include "game/ui/slot/SlotTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/OperationRegistry.h"
#include "game/ui/slot/OneMoreController.h"
#include "game/ui/slot/OneMoreRV.h"
#include "game/ui/slot/SlotButtonMainMenu.h"
#include "game/ui/slot/SlotLight.h"
#include "game/ui/slot/SlotLine.h"
#include "game/ui/slot/SlotMachineExtraControllerMainMenu.h"
#include "game/ui/slot/SlotMachineScreen.h"
#include "game/ui/slot/SlotMachineV2.h"
#include "game/ui/slot/SlotPrizeIcon.h"
#include "game/ui/slot/SlotPrizeWindowCoins.h"
#include "game/ui/slot/SlotPrizeWindowSkin.h"

namespace Lumo::Game::UI
{

namespace
{

// A prize window and its close button's operation.
template <typename T> void registerWindow(const char* i_Name)
{
    // CloseDown is overloaded, so the cast picks the version without arguments, the one a button
    // can call. It is taken from the base class because the coin window's own CloseDown hides it.
    // The call still reaches the coin payment, since it forwards to the virtual overload.
    constexpr auto closeDown = static_cast<void (SlotPrizeWindowBase::*)()>(&SlotPrizeWindowBase::CloseDown);
    Engine::ComponentRegistry::Register<T>(i_Name);
    Engine::OperationRegistry::Register<closeDown>(i_Name, "CloseDown");
}

} // namespace

void RegisterSlotTypes()
{
    using Engine::ComponentRegistry;
    using Engine::OperationRegistry;
    ComponentRegistry::Register<SlotMachineV2>("SlotMachineV2");
    // Only the four button handlers become operations; ShowStop and ShowOneMoreAfterClosePrize are
    // called from code.
    OperationRegistry::Register<&SlotMachineV2::StopDown>("SlotMachineV2", "StopDown");
    OperationRegistry::Register<&SlotMachineV2::OneMoreDown>("SlotMachineV2", "OneMoreDown");
    OperationRegistry::Register<&SlotMachineV2::OneMoreDownCoins>("SlotMachineV2", "OneMoreDownCoins");
    OperationRegistry::Register<&SlotMachineV2::NoThanksDown>("SlotMachineV2", "NoThanksDown");
    ComponentRegistry::Register<SlotLine>("SlotLine");
    ComponentRegistry::Register<SlotPrizeIcon>("SlotPrizeIcon");
    ComponentRegistry::Register<SlotLight>("SlotLight");
    ComponentRegistry::Register<OneMoreController>("OneMoreController");
    ComponentRegistry::Register<OneMoreRV>("OneMoreRV");
    ComponentRegistry::Register<SlotMachineExtraControllerMainMenu>("SlotMachineExtraControllerMainMenu");
    ComponentRegistry::Register<SlotButtonMainMenu>("SlotButtonMainMenu");
    ComponentRegistry::Register<SlotMachineScreen>("SlotMachineScreen");
    // The concrete windows are registered, not their shared bases; SlotPrizeWindowSkinBase is
    // abstract and cannot be created.
    registerWindow<SlotPrizeWindowCoins>("SlotPrizeWindowCoins");
    registerWindow<SlotPrizeWindowSkin>("SlotPrizeWindowSkin");
    registerWindow<SlotPrizeWindowWeapon>("SlotPrizeWindowWeapon");
}

} // namespace Lumo::Game::UI
