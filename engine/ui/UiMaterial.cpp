/*
 * Stores named floats, where reading an absent name gives 0 without adding it; HasFloat tells a
 * stored 0 from an absent one.
 */
#include "engine/ui/UiMaterial.h"

#include "engine/assets/Reflector.h"

namespace Lumo::Engine
{

float UiMaterial::GetFloat(std::string_view i_Name) const
{
    const auto found = m_Floats.find(i_Name);
    return found != m_Floats.end() ? found->second : 0.0f;
}

void UiMaterial::SetFloat(std::string_view i_Name, float i_Value)
{
    // The map's transparent comparison finds a string_view directly, so a string is built only for
    // a new name.
    const auto found = m_Floats.find(i_Name);
    if (found != m_Floats.end())
        found->second = i_Value;
    else
        m_Floats.emplace(std::string(i_Name), i_Value);
}

bool UiMaterial::HasFloat(std::string_view i_Name) const
{
    return m_Floats.contains(i_Name);
}

void UiMaterial::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("Floats", m_Floats);
}

} // namespace Lumo::Engine
