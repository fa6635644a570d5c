#pragma once
// The HUD's one sender that pays from any screen point (a pick-up seen in the scene): it moves its
// own rectangle to the point and sends from there into the HUD's default counter of the type.
// CollectableManager::SendCollectables drives it.

#include "framework/core/CollectableAnimationEnums.h"
#include "framework/ui/collectables/CollectableSenderBase.h"

#include <glm/vec2.hpp>

namespace Lumo::Engine
{
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class UniversalCollectableSender : public CollectableSenderBase
{
public:
    // i_ScreenPoint in screen pixels; i_UiScale is the HUD canvas's scale factor.
    void Send(eCollectableType i_Type, std::int32_t i_Amount, eCollectableSendAnimType i_AnimType,
              glm::vec2 i_ScreenPoint, float i_UiScale, std::function<void()> i_Callback);

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void Awake() override;

private:
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_RectTransform;
};

} // namespace OrvaneSDKSlim
