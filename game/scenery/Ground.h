#pragma once
// A piece of a level's ground. Its corner markers give the piece's extent, which the building
// rows use to find where the streets end; its size node's scale is the piece's size.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Lumo::Engine
{
class MeshRenderer;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Scenery
{

class Ground : public Engine::Component
{
public:
    // Extremes over the piece's own position and every corner, in world space.
    float MaxCornerX() const;
    float MinCornerX() const;
    float MaxCornerZ() const;
    float MinCornerZ() const;
    // The size node's local scale x and z (the piece's own node when the size node is missing).
    float SizeX() const;
    void SetSizeX(float i_Size);
    float SizeZ() const;
    void SetSizeZ(float i_Size);

    Engine::MeshRenderer* Renderer() const { return m_Renderer.Get(); }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    Engine::Ref<Engine::Transform> m_Size;
    std::vector<Engine::Ref<Engine::Transform>> m_Corners;

private:
    // The largest or smallest world coordinate on one axis (0 x, 2 z).
    float Extreme(int i_Axis, bool i_Largest) const;
    Engine::Transform& SizeNode() const;
};

} // namespace Lumo::Game::Scenery
