#pragma once
// A cover block: its size lives on a child node's scale (so the block's mesh and collider follow
// it) and a second node marks where a character crouches behind it. Enemies ask it which side of
// them it stands on and whether it is tall enough to stand behind.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class Wall : public Engine::Component
{
public:
    // A block taller than this hides a standing character.
    static constexpr float HighWallHeight = 1.01f;

    // The cover node's world z, or the wall's own without one.
    float CoverPositionZ() const;
    // The size node's local scale; zero without the node, where setting it does nothing.
    glm::vec3 Size() const;
    void SetSize(glm::vec3 i_Size);
    bool IsHigh() const { return Size().y > HighWallHeight; }
    // The wall stands to the left (lower x) of the point.
    bool IsRightPoint(glm::vec3 i_Position) const;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    Engine::Ref<Engine::Transform> m_Size;
    Engine::Ref<Engine::Transform> m_CoverPosition;
};

} // namespace Lumo::Game::Objects
