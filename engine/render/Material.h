#pragma once
// How a surface looks: a colour, an optional texture (an asset path, with offset and scale for
// scrolling and tiling) and how it blends. Materials are shared resources held through
// std::shared_ptr: every renderer pointing at one material changes with it (the theme recolours
// the shared ground, character and building materials that way), and a renderer that needs a look
// of its own asks for an instance (MeshRenderer::Material()).

#include "engine/assets/EnumNames.h"
#include "engine/math/Color.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace Lumo::Engine
{

enum class BlendMode
{
    Opaque,
    Transparent // alpha-blended after the opaque pass (glass); the colour's alpha is the coverage
};
LUMO_ENUM_NAMES(BlendMode, Opaque, Transparent)

class Reflector;

class Material
{
public:
    explicit Material(std::string i_Name = "Material", Color i_Color = Color::White())
        : m_Name(std::move(i_Name)), m_Color(i_Color)
    {
    }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }

    Color GetColor() const { return m_Color; }
    void SetColor(Color i_Color) { m_Color = i_Color; }

    // Path of the texture relative to the assets folder; empty for none (the colour alone).
    const std::string& TexturePath() const { return m_TexturePath; }
    void SetTexturePath(std::string i_Path) { m_TexturePath = std::move(i_Path); }
    bool HasTexture() const { return !m_TexturePath.empty(); }
    // Texture coordinates are multiplied by the scale, then shifted by the offset.
    glm::vec2 TextureOffset() const { return m_TextureOffset; }
    void SetTextureOffset(glm::vec2 i_Offset) { m_TextureOffset = i_Offset; }
    glm::vec2 TextureScale() const { return m_TextureScale; }
    void SetTextureScale(glm::vec2 i_Scale) { m_TextureScale = i_Scale; }

    BlendMode GetBlendMode() const { return m_BlendMode; }
    void SetBlendMode(BlendMode i_Mode) { m_BlendMode = i_Mode; }
    bool IsTransparent() const { return m_BlendMode == BlendMode::Transparent; }

    // A copy of its own, named "<name> (Instance)", that later changes of this one do not reach.
    std::shared_ptr<Material> CreateInstance() const;

    // A material asset is a JSON file of these fields (assets/materials/Glass.json).
    void Reflect(Reflector& io_Reflector);

private:
    std::string m_Name;
    Color m_Color;
    std::string m_TexturePath;
    glm::vec2 m_TextureOffset{0.0f};
    glm::vec2 m_TextureScale{1.0f};
    BlendMode m_BlendMode = BlendMode::Opaque;
};

} // namespace Lumo::Engine
