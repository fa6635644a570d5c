#pragma once
// The revive popup of the level-failed screen: a countdown (a radial fill running from full to
// empty over the offer's time, on real time so slow motion and pause do not stop it), the buttons
// shown once the first seconds have passed, and one press that continues the level for coins or
// for a rewarded video. Coins are offered only while the wallet covers the price; otherwise the
// video look is shown. The offer is used or expired once per opening; an expired offer hides the
// popup with its own hide animation.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/SettingsData.h"

#include <cstdint>

namespace Lumo::Engine
{
class GameObject;
class Image;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class MenuObject;

class ReviveController : public Engine::Component
{
public:
    using eReviveType = Data::ReviveData::eReviveType;
    static constexpr const char* Placement = "RV_Revive";

    // (how it was paid, coins spent) when a revive continues the level.
    static inline Engine::Event<eReviveType, std::int32_t> RevivedListeners;

    // Bound to the revive button.
    void ReviveDown();
    // Coins when the settings ask for coins and the wallet covers the price; else the video.
    static eReviveType EffectiveType();

    float TimeNow() const { return m_TimeNow; }
    bool WasRevive() const { return m_WasRevive; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void refresh();
    void showButtons();
    static void continueLevel(eReviveType i_Type, std::int32_t i_Spent);

    Engine::Ref<Engine::Image> m_Progress;
    Engine::Ref<Engine::GameObject> m_Buttons;
    Engine::Ref<MenuObject> m_MenuObjectSelf;
    Engine::Ref<Engine::Text> m_Cost;
    Engine::Ref<Engine::GameObject> m_GraphicRV;
    Engine::Ref<Engine::GameObject> m_GraphicCoins;
    float m_TimeNow = 0.0f;
    bool m_WasRevive = false;
};

} // namespace Lumo::Game::UI
