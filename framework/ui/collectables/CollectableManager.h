#pragma once
// The collectable system's entry point (on the scene's world-space interface root): pays amounts
// from a point on the screen or in the scene into the HUD's counters through the HUD's universal
// sender, hands out each type's default counter (the first found under the HUD) and shows the
// floating earn message in the scene. Unassigned references are found when it awakes.

#include "engine/core/Ref.h"
#include "framework/core/CollectableAnimationEnums.h"
#include "framework/core/SerializedDictionary.h"
#include "framework/core/Singleton.h"
#include "framework/core/eCollectableType.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Canvas;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CollectableEarnMessage;
class CollectableUpdater;
class UniversalCollectableSender;

class CollectableManager : public Singleton<CollectableManager>
{
public:
    CollectableUpdater* DefaultCollectableTarget(eCollectableType i_Type) const;
    Lumo::Engine::Canvas* HUDCanvas() const { return m_HUDCanvas.Get(); }

    // A world position is first turned into a screen point with the main camera.
    void SendCollectables(eCollectableType i_Type, std::int32_t i_Amount, eCollectableSendAnimType i_AnimType,
                          glm::vec3 i_Position, bool i_IsScreenPoint);
    // Null when the pool gives no message.
    CollectableEarnMessage* ShowEarnMessage(eCollectableType i_Type, std::int32_t i_Amount,
                                            eCollectableEarnMessageAnimType i_AnimType,
                                            glm::vec3 i_WorldPosition);

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void OnAwakeEvent() override;

private:
    Lumo::Engine::Ref<Lumo::Engine::Canvas> m_HUDCanvas;
    Lumo::Engine::Ref<Lumo::Engine::Transform> m_WorldCanvas;
    SerializedDictionary<eCollectableType, Lumo::Engine::Ref<CollectableUpdater>>
        m_DefaultCollectableTargetDictionary;
    Lumo::Engine::Ref<UniversalCollectableSender> m_CollectableSender;
};

} // namespace OrvaneSDKSlim
