/*
 * Plays out the death of a coin box as one timed sequence. setDie starts coinRoutine, which opens
 * the lid, releases the coins one by one through spawnCoin, and finally shrinks the box and
 * switches it off. The number of coins and the worth of each come from the shared game config,
 * while the timings, the template and the spawn point are set on the box itself.
 */
#include "game/objects/CoinBox.h"

#include "engine/assets/EaseNames.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/GameConfig.h"
#include "game/managers/LevelSpawner.h"
#include "game/objects/Gem.h"

namespace Lumo::Game::Objects
{

namespace
{
Data::CoinBoxData CoinBoxSettings()
{
    // Without a loaded config the default values of CoinBoxData apply.
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->ObjectsData.CoinBox : Data::CoinBoxData{};
}
} // namespace

void CoinBox::HideAnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Delay", Delay);
    io_Reflector.Field("Ease", Ease);
}

void CoinBox::CoinSpawntData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Position", Position);
    io_Reflector.Field("CoinTemplate", CoinTemplate);
    io_Reflector.Field("Delay", Delay);
}

void CoinBox::TopData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Transform", Transform);
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Angle", Angle);
}

void CoinBox::setDie(const DamageData& i_DamageData, const glm::vec3 i_ExplosionPosition)
{
    TargetBase::setDie(i_DamageData, i_ExplosionPosition);
    // The routine needs an active object, so the box is switched on after the base class has
    // handled the death and before the routine starts.
    GetGameObject().SetActive(true);
    StartRoutine(coinRoutine());
}

void CoinBox::spawnCoin(const std::int32_t i_OneGrant)
{
    const Engine::Transform* const at = m_CoinSpawntData.Position.Get();
    // A box with no spawn point set releases its coins at its own origin.
    const glm::vec3 position = at != nullptr ? at->Position() : GetTransform().Position();
    // The coin is placed under the level root with no rotation. As a child of the box it would
    // shrink and be switched off along with it.
    Gem* const gem = Engine::Instantiate(
        m_CoinSpawntData.CoinTemplate, GetScene(),
        Engine::Placement(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), Managers::LevelSpawner::Root()));
    if (gem == nullptr)
        return;
    // The worth is set first, so the coin already carries it when the pickup begins.
    gem->SetCount(i_OneGrant);
    gem->StartPickup();
}

Engine::Routine CoinBox::coinRoutine()
{
    // The lid's tween is not awaited, so the first coin appears while the lid is still opening.
    if (Engine::Transform* const lid = m_Top.Transform.Get())
        Engine::TweenLocalEulerAngles(*lid, glm::vec3(m_Top.Angle, 0.0f, 0.0f), m_Top.Time)
            .SetEase(Engine::Ease::OutSine);

    // Held as a copy, so the count and worth stay the same while the routine is suspended between
    // coins.
    const Data::CoinBoxData settings = CoinBoxSettings();
    for (std::int32_t i = 0; i < settings.Count; ++i)
    {
        spawnCoin(settings.OneGrant);
        // The wait also follows the last coin: 5 coins with a delay of 0.1 s appear at about 0 to
        // 0.4 s, and the hiding is set up at about 0.5 s. A count of zero goes straight to the
        // hiding.
        co_await Engine::WaitForSeconds(m_CoinSpawntData.Delay);
    }

    // The routine ends before the tween does, so the callback holds a reference and checks that
    // the box still exists.
    const Engine::Ref<Engine::GameObject> self(&GetGameObject());
    Engine::TweenLocalScale(GetTransform(), 0.0f, m_HideAnimationData.Time)
        .SetDelay(m_HideAnimationData.Delay)
        .SetEase(m_HideAnimationData.Ease)
        .OnComplete(
            [self]
            {
                if (Engine::GameObject* const box = self.Get())
                    box->SetActive(false);
            });
}

void CoinBox::Reflect(Engine::Reflector& io_Reflector)
{
    TargetBase::Reflect(io_Reflector);
    io_Reflector.Field("m_HideAnimationData", m_HideAnimationData);
    io_Reflector.Field("m_CoinSpawntData", m_CoinSpawntData);
    io_Reflector.Field("m_Top", m_Top);
}

} // namespace Lumo::Game::Objects
