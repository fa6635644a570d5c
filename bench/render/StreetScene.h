#pragma once
// A busy portrait street for measuring and looking at the renderer: a road between pavements and
// buildings of varied height and colour, lamps, parked cars, crates, a crowd built like the game's
// humanoids, a sun with shadows, fog, a few spark effects and a game-like interface.

#include "engine/core/Engine.h"
#include "engine/ui/AlphaBitmap.h"
#include "engine/ui/DrawList.h"

#include <cstddef>
#include <glm/vec2.hpp>

namespace Lumo::Engine
{
class MeshRenderer;
}

namespace Lumo::Engine::Bench
{

class StreetScene
{
public:
    explicit StreetScene(glm::ivec2 i_ScreenSize);

    const Scene& GetScene() { return m_Engine.GetScene(); }
    const UiDrawList& Interface() const { return m_Interface; }
    std::size_t MeshRendererCount() const { return m_MeshRenderers; }
    void SetShadows(bool i_On);

private:
    void BuildWorld();
    void BuildCrowd();
    void BuildInterface(glm::vec2 i_Screen);
    MeshRenderer& AddPiece(const char* i_Name, int i_Mesh, int i_Material, glm::vec3 i_Position,
                           glm::vec3 i_Scale, float i_Yaw = 0.0f, Transform* i_Parent = nullptr);
    // Ground-level slabs: their shadow would be a sliver, their footprint in the map is large.
    void AddFlatPiece(const char* i_Name, int i_Mesh, int i_Material, glm::vec3 i_Position,
                      glm::vec3 i_Scale);

    Engine m_Engine;
    AlphaBitmap m_Glyphs{64, 16};
    UiDrawList m_Interface;
    std::size_t m_MeshRenderers = 0;
};

} // namespace Lumo::Engine::Bench
