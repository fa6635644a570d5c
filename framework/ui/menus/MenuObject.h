#pragma once
// The show and hide animation of one element below a menu screen: a fade of its image (or else
// its text), a slide of its anchored position, a scale from or to zero, or switching another
// object on or off. The screen plays them on open and close and waits for the longest hide
// (FullTimeHide); an element may also play its show animation whenever it is enabled. Tweens run
// on real time, so menus keep their speed under slow motion and pause. Before each show the
// element gets back its resting look (DefaultData), captured at its first animation.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Graphic;
class Image;
class RectTransform;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class MenuObject : public Engine::Component
{
public:
    struct AnimationData
    {
        enum class eType
        {
            Fade = 0,
            MoveAnchor = 1,
            Scale = 2,
            EnableGO = 3,
            DisableGO = 4
        };

        eType Type = eType::Fade;
        float Time = 0.3f;                            // seconds of the tween
        float Delay = 0.0f;                           // seconds before the tween starts
        Engine::Ease Ease = Engine::DefaultEase;      // curve of the tween
        glm::vec2 Position{0.0f};                     // anchored position a MoveAnchor comes from or goes to
        Engine::Ref<Engine::GameObject> TargetObject; // switched by EnableGO and DisableGO

        bool IsEnableDisableGO() const { return Type == eType::EnableGO || Type == eType::DisableGO; }
        void Reflect(Engine::Reflector& io_Reflector);
    };

    // The element's resting look.
    struct DefaultData
    {
        DefaultData() = default;
        explicit DefaultData(const MenuObject& i_Object);

        Engine::Ref<Engine::Image> Image;
        Engine::Ref<Engine::Text> Text;
        Engine::Ref<Engine::RectTransform> Rect;
        float Alpha = 1.0f;
        glm::vec2 Position{0.0f};
        glm::vec3 Scale{1.0f};
    };

    void Reflect(Engine::Reflector& io_Reflector);

    void StartShowAnimation();
    void StartHideAnimation();

    float FullTimeShow() const { return m_ShowAnimation.Time + m_ShowAnimation.Delay; }
    float FullTimeHide() const { return m_HideAnimation.Time + m_HideAnimation.Delay; }
    const AnimationData& ShowAnimation() const { return m_ShowAnimation; }
    const AnimationData& HideAnimation() const { return m_HideAnimation; }
    // The running animation's tween (inactive when none runs).
    Engine::Tween RunningTween() const { return m_Tween; }

protected:
    void OnEnable() override;

private:
    void startAnimation(bool i_Show);
    void restoreDefaults() const;
    Engine::Graphic* fadedGraphic() const;
    Engine::Tween tweenShow(const AnimationData& i_Animation);
    Engine::Tween tweenHide(const AnimationData& i_Animation);

    bool m_ShowAnimationWhenEnabled = false;
    AnimationData m_ShowAnimation;
    AnimationData m_HideAnimation;
    Engine::Tween m_Tween;
    DefaultData m_DefaultData;
    bool m_HasDefaultData = false;
};
LUMO_ENUM_NAMES(MenuObject::AnimationData::eType, Fade, MoveAnchor, Scale, EnableGO, DisableGO)

} // namespace Lumo::Game::UI
