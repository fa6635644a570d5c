/*
 * Copies a material into an independent instance and lists the fields a material asset holds.
 */
#include "engine/render/Material.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

std::shared_ptr<Material> Material::CreateInstance() const
{
    auto instance = std::make_shared<Material>(*this);
    instance->m_Name = m_Name + " (Instance)";
    return instance;
}

void Material::Reflect(Reflector& io_Reflector)
{
    // m_Name is not among the fields, so reflecting a material leaves its name alone.
    io_Reflector.Field("m_Color", m_Color);
    io_Reflector.Field("m_TexturePath", m_TexturePath);
    io_Reflector.Field("m_TextureOffset", m_TextureOffset);
    io_Reflector.Field("m_TextureScale", m_TextureScale);
    io_Reflector.Field("m_BlendMode", m_BlendMode);
}

} // namespace Lumo::Engine
