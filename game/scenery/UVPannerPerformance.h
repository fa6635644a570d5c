#pragma once
// Scrolls a shared material's texture by its offset instead of editing mesh coordinates: one
// component moves every object that wears the material, at no per-vertex cost. Our materials carry
// one texture, so TextureName only records which texture the designer meant.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <glm/vec2.hpp>
#include <string>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class UVPannerPerformance final : public Engine::Component
{
public:
    Engine::AssetRef<Engine::Material> Material;
    std::string TextureName = "_MainTex";
    float AnimationSpeed = 1.0f;
    glm::vec2 AnimationDir{1.0f, 0.0f};

    // The offset written on the next frame.
    glm::vec2 CurrentOffset() const { return m_Offset; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Update() override;

private:
    glm::vec2 m_Offset{0.0f};
};

} // namespace Lumo::Game::Scenery
