/*
 * Passes payouts on to the HUD's sender and puts pooled earn messages into the scene. OnAwakeEvent
 * has to run before the rest, because it fills empty references and the dictionary that
 * DefaultCollectableTarget reads. A request that lacks what it needs, such as a sender, a camera
 * for a world position or a pooled message, ends quietly without an error, so a caller of
 * SendCollectables cannot tell that nothing was sent.
 */
#include "framework/ui/collectables/CollectableManager.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/core/PoolManager.h"
#include "framework/ui/collectables/CollectableEarnMessage.h"
#include "framework/ui/collectables/CollectableUpdater.h"
#include "framework/ui/collectables/UniversalCollectableSender.h"

namespace OrvaneSDKSlim
{

void CollectableManager::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    if (m_WorldCanvas.IsNull())
        m_WorldCanvas = &GetTransform();
    Lumo::Engine::Canvas* const hud = m_HUDCanvas.Get();
    // Sender and counters are both searched for under the HUD, so without one the dictionary stays
    // empty and only a sender assigned beforehand can be used.
    if (hud == nullptr)
        return;
    if (m_CollectableSender.IsNull())
        if (const Lumo::Engine::Transform* const child = hud->GetTransform().Find("Collectable Sender"))
            m_CollectableSender = child->GetGameObject().GetComponent<UniversalCollectableSender>();
    for (CollectableUpdater* const counter :
         hud->GetGameObject().GetComponentsInChildren<CollectableUpdater>(true))
        if (m_DefaultCollectableTargetDictionary.Find(counter->CollectableType()) == nullptr)
            m_DefaultCollectableTargetDictionary.Set(counter->CollectableType(), counter);
}

CollectableUpdater* CollectableManager::DefaultCollectableTarget(eCollectableType i_Type) const
{
    const Lumo::Engine::Ref<CollectableUpdater>* const found =
        m_DefaultCollectableTargetDictionary.Find(i_Type);
    // Null stands both for a type without a counter and for an entry whose reference yields
    // nothing, so callers have to check.
    return found != nullptr ? found->Get() : nullptr;
}

void CollectableManager::SendCollectables(eCollectableType i_Type, std::int32_t i_Amount,
                                          eCollectableSendAnimType i_AnimType, glm::vec3 i_Position,
                                          bool i_IsScreenPoint)
{
    UniversalCollectableSender* const sender = m_CollectableSender.Get();
    if (sender == nullptr)
        return;
    glm::vec3 screen = i_Position;
    if (!i_IsScreenPoint)
    {
        // Only a world position needs the camera; a screen point is sent on even in a scene
        // without one.
        const Lumo::Engine::Camera* const camera = Lumo::Engine::Camera::Main(GetGameObject().GetScene());
        if (camera == nullptr)
            return;
        screen = camera->WorldToScreenPoint(i_Position);
    }
    const Lumo::Engine::Canvas* const hud = m_HUDCanvas.Get();
    // The conversion to vec2 drops the depth, and a missing HUD counts as a scale factor of 1.
    sender->Send(i_Type, i_Amount, i_AnimType, glm::vec2(screen), hud != nullptr ? hud->ScaleFactor() : 1.0f,
                 nullptr);
}

CollectableEarnMessage* CollectableManager::ShowEarnMessage(eCollectableType i_Type, std::int32_t i_Amount,
                                                            eCollectableEarnMessageAnimType i_AnimType,
                                                            glm::vec3 i_WorldPosition)
{
    PoolManager* const pools = PoolManager::Instance();
    // A missing pool manager, an empty answer and an object without the component all end as a
    // null message, so the one check below covers them; past it, object is known to be set.
    Lumo::Engine::GameObject* const object =
        pools != nullptr ? pools->Dequeue(ePoolType::CollectableEarnMessage) : nullptr;
    CollectableEarnMessage* const message =
        object != nullptr ? object->GetComponent<CollectableEarnMessage>() : nullptr;
    if (message == nullptr)
        return nullptr;
    // The parent is set first because ShowMessage then writes the world position and local scale,
    // and a later change of parent could disturb them.
    object->GetTransform().SetParent(m_WorldCanvas.Get());
    message->ShowMessage(i_Type, i_Amount, i_AnimType, i_WorldPosition);
    return message;
}

void CollectableManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    // The dictionary of default counters is not listed here, since OnAwakeEvent fills it from the
    // HUD.
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("m_HUDCanvas", m_HUDCanvas);
    io_Reflector.Field("m_WorldCanvas", m_WorldCanvas);
    io_Reflector.Field("m_CollectableSender", m_CollectableSender);
}

} // namespace OrvaneSDKSlim
