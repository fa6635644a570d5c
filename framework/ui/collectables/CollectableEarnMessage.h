#pragma once
// The pooled earn message that floats up from a pick-up in the scene ("+25"): it appears, rises
// and fades in three phases after a start state, then goes back to the pool. The scene has no
// world-space interface canvas, so the message is a text placed in the scene (its child "Text"),
// whose colour alpha is the message's fade; a child "Background" is the optional panel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/core/CollectableAnimationEnums.h"
#include "framework/core/CollectableEarnMessageAnimData.h"
#include "framework/core/eCollectableType.h"
#include "framework/ui/collectables/CollectableAmounts.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class GameObject;
class Reflector;
class WorldText;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CollectableEarnMessage : public Lumo::Engine::Component
{
public:
    virtual eCollectableType CollectableType() const { return m_CollectableType; }

    void ShowMessage(eCollectableType i_Type, std::int32_t i_Amount,
                     eCollectableEarnMessageAnimType i_AnimType, glm::vec3 i_Position);
    bool IsShowing() const { return m_AnimSequence.IsActive(); }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void OnDisable() override;
    virtual void onShowMessageComplete();

private:
    void playSimpleText(const SimpleTextAnimData& i_Data);
    // One phase: scale and fade to the values while rising by the offset, all over the duration.
    void appendPhase(float i_Duration, float i_Scale, float i_Fade, float i_Offset,
                     Lumo::Engine::Ease i_Ease);

    Lumo::Engine::Ref<Lumo::Engine::GameObject> m_Panel;
    Lumo::Engine::Ref<Lumo::Engine::WorldText> m_Text;
    eCollectableType m_CollectableType = eCollectableType::Coin;
    std::int32_t m_EarnAmount = 0;
    glm::vec3 m_SpawnPosition{0.0f};
    eCollectableEarnMessageAnimType m_AnimType = eCollectableEarnMessageAnimType::Default;
    bool m_IsUseTextFormat = true;  // the text's first content is a format with "{0}"
    bool m_IsHideBigNumbers = true; // abbreviate 10,000 and more in the format
    float m_Scale = 1.0f;           // the message's own scale, set from SizeMultiplier
    CollectableAmounts::CountFormat m_TextFormat;
    Lumo::Engine::Sequence m_AnimSequence;
};

} // namespace OrvaneSDKSlim
