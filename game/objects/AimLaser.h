#pragma once
// The laser line that shows where a pistol points while the player fires: from the muzzle to the
// first thing its aim ray meets. It appears a moment after firing starts (when the configuration
// shows lasers at all), follows the gun after every late step of the character, and goes away
// when firing stops.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Lumo::Engine
{
class GameObject;
class LineRenderer;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{
class CharacterDoubleGun;
}

namespace Lumo::Game::Objects
{

class WeaponBase;

class AimLaser : public Engine::Component
{
public:
    // How far the laser reaches when its ray meets nothing.
    static constexpr float k_Distance = 99.0f;

    bool IsShown() const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Characters::CharacterDoubleGun> m_Character;
    Engine::Ref<WeaponBase> m_Weapon;
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
    Engine::Ref<Engine::GameObject> m_Root; // the laser's own object, hidden while not firing
    float m_DelayToShowLaser = 0.1f;        // seconds after firing starts

private:
    void fireStart(Characters::CharacterDoubleGun& i_Character);
    void fireStop(Characters::CharacterDoubleGun& i_Character);
    void lateFrameCompleted(Characters::CharacterDoubleGun& i_Character);
    Engine::Routine showAfterDelay();
    void setShown(bool i_Shown);
    void updateLine();

    Engine::RoutineHandle m_ShowRoutine;
    // The character the events were subscribed on (the field may change while enabled).
    Engine::Ref<Characters::CharacterDoubleGun> m_Source;
};

} // namespace Lumo::Game::Objects
