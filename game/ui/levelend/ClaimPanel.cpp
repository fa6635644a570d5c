/*
 * Sends a claimed reward to its target as a series of coin icons. StartEarnAnimation starts
 * earnRoutine, which writes the amount, looks the target up once and calls spawnIcon for one icon
 * after another, with a pause between them. Each icon is handed its coins and the panel's credit
 * function as it is spawned, so SetCredit has to come before the start. The callback runs at the
 * end of the routine.
 */
#include "game/ui/levelend/ClaimPanel.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/data/GameConfig.h"
#include "game/ui/coins/CoinEarnIcon.h"
#include "game/ui/coins/CoinEarnSpawner.h"

#include <algorithm>
#include <cmath>

namespace Lumo::Game::UI
{

void ClaimPanel::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_CoinEarnTemplate", m_CoinEarnTemplate);
    io_Reflector.Field("m_SpawnPosition", m_SpawnPosition);
    io_Reflector.Field("m_CoinEarnTargetPosition", m_CoinEarnTargetPosition);
    io_Reflector.Field("m_Text", m_Text);
}

std::int32_t ClaimPanel::ShareOfOneIcon(const std::int32_t i_CoinCount, const std::int32_t i_SpawnCount)
{
    // Both operands become double so the fraction survives until the rounding, and a count below 1
    // is taken as 1 so nothing is divided by zero. With 10 coins and 4 icons, 2.5 becomes 2 in the
    // default rounding mode.
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<double>(i_CoinCount) / static_cast<double>(std::max(i_SpawnCount, 1))));
}

std::string ClaimPanel::Text() const
{
    const Engine::Text* const text = m_Text.Get();
    return text != nullptr ? text->GetText() : std::string{};
}

void ClaimPanel::SetText(std::string i_Text)
{
    if (Engine::Text* const text = m_Text.Get())
        text->SetText(std::move(i_Text));
}

bool ClaimPanel::StartEarnAnimation(const std::int32_t i_CoinCount,
                                    EarnAnimationCompletedListener i_Completed)
{
    if (!GetGameObject().ActiveInHierarchy())
        return false;
    StartRoutine(earnRoutine(i_CoinCount, std::move(i_Completed)));
    return true;
}

// The panel's own target, else the HUD coin counter's spawner (the HUD lives in its own template).
Engine::Transform* ClaimPanel::target() const
{
    if (Engine::Transform* const own = m_CoinEarnTargetPosition.Get())
        return own;
    // The scene is searched only when the panel has no target of its own; if no spawner is found
    // the result is null and spawnIcon creates nothing.
    const CoinEarnSpawner* const spawner = GetGameObject().GetScene().FindObjectOfType<CoinEarnSpawner>();
    return spawner != nullptr ? &spawner->GetTransform() : nullptr;
}

float ClaimPanel::spawnIcon(Engine::Transform* const io_Target, const std::int32_t i_Coins)
{
    if (io_Target == nullptr)
        return 0.0f;
    Engine::Transform* const target = io_Target;
    CoinEarnIcon* const icon = CoinEarnIcon::Take(*target, m_CoinEarnTemplate);
    if (icon == nullptr)
        return 0.0f;
    const Engine::Transform* const spawn = m_SpawnPosition.Get();
    icon->GetTransform().SetPositionAndRotation(
        spawn != nullptr ? spawn->Position() : GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    icon->SetCredit(m_Credit);
    return icon->ClaimV4Animation(i_Coins);
}

// The amount and the callback are taken by value because the routine outlives the call that
// started it.
Engine::Routine ClaimPanel::earnRoutine(const std::int32_t i_CoinCount,
                                        EarnAnimationCompletedListener i_Completed)
{
    SetText(std::to_string(i_CoinCount));
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    const Data::ClaimAnimationV4Data settings =
        config != nullptr ? config->SettingsData.ClaimAnimationV4 : Data::ClaimAnimationV4Data{};
    const std::int32_t count = std::max(settings.SpawnCount, 1);
    const std::int32_t oneCoin = ShareOfOneIcon(i_CoinCount, count);
    Engine::Transform* const to = target();
    for (std::int32_t icon = 1; icon < count; ++icon)
    {
        spawnIcon(to, oneCoin);
        co_await Engine::WaitForSeconds(settings.DelaySpawn);
    }
    // For 10 coins over 4 icons, three carry 2 each and the last carries 10 - 2 * 3 = 4.
    const float flight = spawnIcon(to, i_CoinCount - oneCoin * (count - 1));
    co_await Engine::WaitForSeconds(flight + settings.DelayAfterEarn);
    if (i_Completed)
        i_Completed();
}

} // namespace Lumo::Game::UI
