#pragma once
// The reward display of the level-complete screen: the reward's text, and the flight of the reward
// as coin icons from the spawn point into the HUD coin counter (each icon credits its share when it
// lands; the last icon takes what the equal shares leave, so the icons always credit the whole
// amount). The level-complete controller starts it; the flight runs on game time.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Lumo::Engine
{
class Reflector;
class Text;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class ClaimPanel : public Engine::Component
{
public:
    using EarnAnimationCompletedListener = std::function<void()>;
    using CreditFunction = std::function<void(std::int32_t)>;

    // The share of each icon but the last: the nearest integer to coins / icons, a half going to
    // the even neighbour.
    static std::int32_t ShareOfOneIcon(std::int32_t i_CoinCount, std::int32_t i_SpawnCount);

    // Flies the coins into the counter, then (once the last icon has landed and the settings' pause
    // has passed) calls the callback. Nothing happens, and the callback never runs, while the panel
    // is not active in the scene; answers whether the flight started.
    bool StartEarnAnimation(std::int32_t i_CoinCount, EarnAnimationCompletedListener i_Completed);
    bool StartEarnAnimation(std::int32_t i_CoinCount) { return StartEarnAnimation(i_CoinCount, nullptr); }
    // Who takes each landing icon's coins (the wallet when empty), for the flights started after.
    void SetCredit(CreditFunction i_Credit) { m_Credit = std::move(i_Credit); }

    std::string Text() const;
    void SetText(std::string i_Text);

    void Reflect(Engine::Reflector& io_Reflector);

private:
    Engine::Routine earnRoutine(std::int32_t i_CoinCount, EarnAnimationCompletedListener i_Completed);
    Engine::Transform* target() const;
    // A flying icon at the spawn point; answers its flight time (0 without a template or target).
    float spawnIcon(Engine::Transform* io_Target, std::int32_t i_Coins);

    Engine::TemplateRef<> m_CoinEarnTemplate;
    Engine::Ref<Engine::Transform> m_SpawnPosition;
    Engine::Ref<Engine::Transform> m_CoinEarnTargetPosition;
    Engine::Ref<Engine::Text> m_Text; // optional
    CreditFunction m_Credit;
};

} // namespace Lumo::Game::UI
