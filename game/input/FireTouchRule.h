#pragma once
// What a touch on the input surfaces does to the player's firing, decided in one place. Holding
// (the default): a finger going down starts firing and lifting it stops. Toggling (the stored
// accessibility choice): only a tap counts, a touch that ends within the configured time and never
// strays beyond the configured distance, and it starts firing when the player is not firing and
// stops it when it is; any other touch is a drag that aims and leaves firing as it is.
// CharacterPlayer feeds it its touches and applies the answer; the rule remembers only the touch
// that is down.

#include "game/data/InputData.h"

#include <glm/vec2.hpp>

namespace Lumo::Game::UI
{

class FireTouchRule
{
public:
    enum class eFireAction
    {
        None,
        Start,
        Stop
    };

    // How the player stands when a finger goes down or up.
    struct Situation
    {
        bool IsToggle = false; // fire by toggling is chosen
        bool IsFiring = false;
        bool MayStart = true; // a toggle tap may start firing now (a level is being played)
    };

    // Positions are screen pixels, times real seconds; the screen width turns pixels into widths.
    eFireAction FingerDown(glm::vec2 i_Position, double i_RealTime, float i_ScreenWidth,
                           const Situation& i_Now);
    void FingerMoved(glm::vec2 i_Position);
    eFireAction FingerUp(glm::vec2 i_Position, double i_RealTime, const Data::FireToggleData& i_Tap,
                         const Situation& i_Now);
    // The touch that is down no longer counts (the fire mode changed, the level ended).
    void Forget() { m_IsTouching = false; }
    bool IsTouching() const { return m_IsTouching; }

private:
    bool m_IsTouching = false;
    bool m_MayStart = false; // what the situation allowed when the finger went down
    glm::vec2 m_DownPosition{0.0f};
    double m_DownTime = 0.0;
    float m_ScreenWidth = 1.0f;
    float m_Farthest = 0.0f; // the touch's farthest distance from where it went down, screen widths
};

} // namespace Lumo::Game::UI
