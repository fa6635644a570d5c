/*
 * Flies a coin icon to its parent's origin and pays out its coins on arrival. A caller gets an
 * icon from Take(), places it, and starts one of two flights, which both begin with prepare() and
 * finish in land(). land() pays through the credit callback or the wallet and then parks the icon.
 * Parking deactivates the object, which makes it available to Take() again and, through
 * OnDisable(), stops its tweens.
 */
#include "game/ui/coins/CoinEarnIcon.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"
#include "game/managers/CoinManager.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

CoinEarnIcon* CoinEarnIcon::Take(Engine::Transform& io_Parent, const Engine::TemplateRef<>& i_Template)
{
    for (std::size_t i = 0; i < io_Parent.ChildCount(); ++i)
    {
        // The icon's own active flag marks it as free, so icons under a hidden parent still count
        // as in use.
        Engine::GameObject& child = io_Parent.Child(i).GetGameObject();
        CoinEarnIcon* const parked = child.ActiveSelf() ? nullptr : child.GetComponent<CoinEarnIcon>();
        if (parked != nullptr)
        {
            child.SetActive(true);
            return parked;
        }
    }
    Engine::GameObject* const copy =
        Engine::Instantiate(i_Template, io_Parent.GetGameObject().GetScene(), Engine::Placement(&io_Parent));
    return copy != nullptr ? copy->GetComponent<CoinEarnIcon>() : nullptr;
}

void CoinEarnIcon::Awake()
{
    if (RootRectTransform.IsNull())
        RootRectTransform = GetComponent<Engine::RectTransform>();
}

void CoinEarnIcon::OnEnable()
{
    GameManagerBase::OnGameReset.Add(this, &CoinEarnIcon::gameReset);
}

void CoinEarnIcon::OnDisable()
{
    GameManagerBase::OnGameReset.Remove(this, &CoinEarnIcon::gameReset);
    m_PickupTween.Kill();
    m_ClaimSequence.Kill();
}

// The x and y set by the caller are kept as the start of the flight, so the icon must be placed
// before Init() or ClaimV4Animation(). A callback given through SetCredit() is also kept.
void CoinEarnIcon::prepare(std::int32_t i_CoinCost)
{
    m_PickupTween.Kill();
    m_ClaimSequence.Kill();
    m_CoinCost = i_CoinCost;
    Engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.LocalPosition();
    position.z = 0.0f;
    transform.SetLocalPositionAndRotation(position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void CoinEarnIcon::Init(std::int32_t i_CoinCost, float i_Time)
{
    prepare(i_CoinCost);
    m_PickupTween = Engine::TweenLocalPosition(GetTransform(), glm::vec3(0.0f), i_Time)
                        .SetEase(Engine::Ease::OutQuad)
                        .SetClock(Engine::TweenClock::Unscaled)
                        .OnComplete([this] { land(); });
}

float CoinEarnIcon::ClaimV4Animation(std::int32_t i_CoinCost)
{
    prepare(i_CoinCost);
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    const Data::ClaimAnimationV4Data data =
        config != nullptr ? config->SettingsData.ClaimAnimationV4 : Data::ClaimAnimationV4Data{};
    Engine::RectTransform* const rect = RootRectTransform.Get();
    if (rect == nullptr)
        return 0.0f;
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    // The icon flies to zero, so the length of the raised position is the distance left. From
    // (300, 350) with MoveUp 50 it is 500, which at a velocity of 1000 takes 0.5 s. A velocity of
    // zero or less gives a flight of 0 s instead of a division by zero.
    const glm::vec2 raised = rect->AnchoredPosition() + glm::vec2(0.0f, data.MoveUp);
    const float flight = data.VelocityToEarn > 0.0f ? glm::length(raised) / data.VelocityToEarn : 0.0f;
    m_ClaimSequence = Engine::Tweens().CreateSequence();
    m_ClaimSequence.SetTarget(*this);
    m_ClaimSequence.Append(Engine::TweenLocalScale(transform, data.ScaleStart, data.TimeScaleStart)
                               .SetEase(data.EaseScaleStart));
    m_ClaimSequence.Append(
        Engine::TweenAnchoredPosition(*rect, raised, data.MoveUpTime).SetEase(data.EaseMoveUp));
    m_ClaimSequence.Append(
        Engine::TweenLocalScale(transform, data.ScaleMin, data.TimeScaleMin).SetEase(data.EaseScaleMin));
    m_ClaimSequence.Append(
        Engine::TweenAnchoredPosition(*rect, glm::vec2(0.0f), flight).SetEase(Engine::Ease::OutSine));
    m_ClaimSequence.OnComplete([this] { land(); });
    // This sum mirrors the four appended steps; a step added to the sequence must be added here,
    // or the caller's wait ends too early.
    return data.TimeScaleStart + data.MoveUpTime + data.TimeScaleMin + flight;
}

void CoinEarnIcon::land()
{
    // The credit is stored first: the icon is parked only once the wallet holds its coins.
    if (m_Credit)
        m_Credit(m_CoinCost);
    else
        Managers::CoinManager::Instance().AddCoin(m_CoinCost);
    park();
}

void CoinEarnIcon::park()
{
    m_CoinCost = 0;
    // Without this, the next flight of the reused icon would pay into the previous caller's
    // callback.
    m_Credit = nullptr;
    GetGameObject().SetActive(false);
}

// Parking without land() is what drops the coins of an unfinished flight.
void CoinEarnIcon::gameReset()
{
    park();
}

void CoinEarnIcon::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("RootRectTransform", RootRectTransform);
    io_Reflector.Field("m_CoinCost", m_CoinCost);
}

} // namespace Lumo::Game::UI
