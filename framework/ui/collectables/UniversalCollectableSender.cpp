/*
 * Sends a collectable from a given screen point by moving this object's own rectangle there and
 * handing it to StartSend as the starting place. The animation data comes from the HUD settings by
 * animation type, and the destination is the manager's default target for the collectable type.
 */
#include "framework/ui/collectables/UniversalCollectableSender.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/collectables/CollectableManager.h"
#include "framework/ui/collectables/CollectableSettings.h"

namespace OrvaneSDKSlim
{

void UniversalCollectableSender::Awake()
{
    if (m_RectTransform.IsNull())
        m_RectTransform = GetComponent<Lumo::Engine::RectTransform>();
}

void UniversalCollectableSender::Send(eCollectableType i_Type, std::int32_t i_Amount,
                                      eCollectableSendAnimType i_AnimType, glm::vec2 i_ScreenPoint,
                                      float i_UiScale, std::function<void()> i_Callback)
{
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    CollectableManager* const manager = CollectableManager::Instance();
    if (rect == nullptr || manager == nullptr)
        return;
    // Dividing by the canvas scale turns pixels into canvas units: at a scale of 2, the point
    // (400, 300) becomes (200, 150). A scale of zero or less leaves the point as it is, which
    // avoids a division by zero.
    rect->SetAnchoredPosition(i_UiScale > 0.0f ? i_ScreenPoint / i_UiScale : i_ScreenPoint);
    StartSend(i_Type, i_Amount, CollectableSettings::Hud().AnimationData.Send(i_AnimType), *rect,
              manager->DefaultCollectableTarget(i_Type), std::move(i_Callback));
}

void UniversalCollectableSender::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RectTransform", m_RectTransform);
}

} // namespace OrvaneSDKSlim
