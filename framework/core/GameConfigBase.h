#pragma once
// The framework's view of the game's root configuration asset: the settings the framework itself
// reads (tracking consent, ad switches, debug switches, the restart fade, menus, HUD and touch).
// The game's root configuration derives from it and adds the game's data objects; both live in
// one file. The framework cannot name the game's type, so the game installs the accessor of its
// loaded asset once, from its registration function, and Instance() answers through it.

#include "engine/assets/Reflector.h"
#include "framework/core/AdsMediation.h"
#include "framework/core/DebugVariablesEditor.h"
#include "framework/core/FadeData.h"
#include "framework/core/HUDVariablesEditor.h"
#include "framework/core/InputVariablesEditor.h"
#include "framework/core/MenuVariablesEditor.h"
#include "framework/core/ResolutionsData.h"

#include <string>

namespace OrvaneSDKSlim
{

class GameConfigBase
{
public:
    using InstanceSource = GameConfigBase* (*)();

    virtual ~GameConfigBase() = default;

    // The loaded root configuration; null when none is installed or the file does not load.
    static GameConfigBase* Instance() { return s_Source != nullptr ? s_Source() : nullptr; }
    static void SetInstanceSource(InstanceSource i_Source) { s_Source = i_Source; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Ask for tracking consent on iOS.
    bool IsIOSATT = false;
    // Shown with the tracking-consent prompt; the designers replace the placeholder.
    std::string ATTPrivacyPolicy = "https://example.com/privacy-policy";
    bool MAXControlsLocalizations = false;
    ::OrvaneSDKSlim::AdsMediation AdsMediation;
    ::OrvaneSDKSlim::ResolutionsData ResolutionsData;

    DebugVariablesEditor Debug;
    ::OrvaneSDKSlim::FadeData FadeData;
    MenuVariablesEditor Menus;
    HUDVariablesEditor HUD;
    InputVariablesEditor Input;

protected:
    GameConfigBase() = default;
    GameConfigBase(const GameConfigBase&) = default;
    GameConfigBase& operator=(const GameConfigBase&) = default;

private:
    static inline InstanceSource s_Source = nullptr;
};

} // namespace OrvaneSDKSlim
