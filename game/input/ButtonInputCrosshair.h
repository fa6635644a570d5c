#pragma once
// The crosshair-aiming surface: a press shows the crosshair, a release hides it (unless it is
// configured to stay), and the finger's motion moves it by the same distance on screen, relative
// to where it was (not to where the finger is), kept inside the aim area. The player character
// aims at the world point under the crosshair. With fire by toggling chosen the crosshair stays
// shown between touches, since the player keeps firing at it with no finger down.

#include "engine/core/Ref.h"
#include "game/input/ButtonInputBase.h"

namespace Lumo::Engine
{
class Canvas;
class RectTransform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class Crosshair;

class ButtonInputCrosshair : public ButtonInputBase
{
public:
    eInputType InputType() const override { return eInputType::Crosshair; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void pointerDown(glm::vec2 i_Position) override;
    void pointerUp() override;

    Engine::Ref<Crosshair> m_CrosshairIcon;
    Engine::Ref<Engine::RectTransform> m_Self;
    Engine::Ref<Engine::RectTransform> m_AimArea; // bounds the crosshair's anchored position
    Engine::Ref<Engine::Canvas> m_Canvas;         // found on first need
    Engine::Ref<Engine::RectTransform> m_CanvasRect;

private:
    void findCanvas();
    // Shows or hides the crosshair as it rests without a finger.
    void showResting(bool i_IsAnimation);
    void fireToggleChangedCallback(bool i_IsToggle);
    void moveCrosshair(glm::vec2 i_PointerDelta);
};

} // namespace Lumo::Game::UI
