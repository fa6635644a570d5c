#pragma once
// Moves the HUD coin counter between two anchors: the centre on the menus and at the level's end,
// the right edge while a level is played. The counter is re-attached to the anchor keeping its
// place on the screen, then slides to the anchor's origin (0.2 s) or jumps there.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace Lumo::Engine
{
class RectTransform;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class CoinCountPositionController : public Engine::Component
{
public:
    static constexpr float k_MoveTime = 0.2f; // seconds of a slide

    void MoveToCentre(bool i_IsAnimation);
    void MoveToRight(bool i_IsAnimation);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void moveTo(Engine::Transform* i_Anchor, bool i_IsAnimation);
    void centreAtOnce() { MoveToCentre(false); }
    void centreAnimated() { MoveToCentre(true); }
    void rightAnimated() { MoveToRight(true); }

    Engine::Ref<Engine::RectTransform> m_Root; // the counter
    Engine::Ref<Engine::Transform> m_Centre;
    Engine::Ref<Engine::Transform> m_Right;
    Engine::Tween m_MoveTween;
};

} // namespace Lumo::Game::UI
