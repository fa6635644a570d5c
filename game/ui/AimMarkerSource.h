#pragma once
// What the drag input's aim marker needs of the player it follows: when firing starts and stops,
// when a frame's aim is final, and where a pistol's aim ray ends. The player's double-gun
// character implements it over its own fire events and pistols, so the marker does not depend on
// the character classes (which depend on the interface).

#include <functional>
#include <glm/vec3.hpp>
#include <optional>

namespace Lumo::Engine
{
class Collider;
class Component;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class AimMarkerSource
{
public:
    struct FireHandlers
    {
        std::function<void()> FireStart;
        std::function<void()> FireStop;
        std::function<void()> LateFrameCompleted; // after every animation step of the character
    };

    // Where a pistol's aim ray ends: the first hit (with its collider) or the end of the ray.
    struct AimPoint
    {
        glm::vec3 Point{0.0f};
        Engine::Collider* Collider = nullptr;
    };

    // Subscribes the handlers under the owner; a destroyed owner is never called.
    virtual void AddFireListeners(Engine::Component& i_Owner, FireHandlers i_Handlers) = 0;
    virtual void RemoveFireListeners(const Engine::Component& i_Owner) = 0;
    virtual bool IsFire() const = 0;
    // The right pistol's aim point (the left one's with i_Left); none without that pistol.
    virtual std::optional<AimPoint> GetTargetPosition(bool i_Left, bool i_RemoveDirY, float i_Distance) = 0;

protected:
    AimMarkerSource() = default;
    AimMarkerSource(const AimMarkerSource&) = default;
    AimMarkerSource& operator=(const AimMarkerSource&) = default;
    ~AimMarkerSource() = default;
};

} // namespace Lumo::Game::UI
