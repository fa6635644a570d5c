#pragma once
// A HUD counter of one collectable type: the text that shows the balance, the icon that pops on a
// change and the rectangle icons fly to. Unassigned references are found by child name when it
// awakes ("Collectable Text" or "CoinText", "Collectable Icon" or "CoinIcon", "Collectable Move
// Target" or "CoinMoveTarget"; the move target defaults to the icon, then to itself). With a text
// format, the text's own content read at first use is the format, and its "{0}" receives the
// number (abbreviated with m_IsHideBigNumbers).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ui/collectables/CollectableAmounts.h"

#include <cstdint>

namespace Lumo::Engine
{
class Image;
class RectTransform;
class Reflector;
class Text;
class Transform;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class CollectableContainer : public Lumo::Engine::Component
{
public:
    virtual void SetCollectableValue(std::int32_t i_Value, bool i_PopAnim);

    Lumo::Engine::RectTransform* MoveTarget() const { return m_MoveTarget.Get(); }
    Lumo::Engine::Text* CollectableText() const { return m_CollectableText.Get(); }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    virtual void SetRefs();

    Lumo::Engine::Ref<Lumo::Engine::Text> m_CollectableText;
    Lumo::Engine::Ref<Lumo::Engine::Image> m_CollectableIcon;
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_MoveTarget;
    bool m_IsUseTextFormat = false; // the text's first content is a format with "{0}"
    bool m_IsHideBigNumbers = true; // abbreviate 10,000 and more in a format
    float m_PopScale = 0.25f;       // how far the icon's scale swings on a pop
    float m_PopDuration = 0.25f;    // seconds of the pop

private:
    void pop();

    CollectableAmounts::CountFormat m_TextFormat;
    Lumo::Engine::Tween m_IconScaler;
};

} // namespace OrvaneSDKSlim
