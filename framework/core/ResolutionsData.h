#pragma once
// Named test resolutions for the design tools (the running game never reads them).

#include "engine/assets/Reflector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace OrvaneSDKSlim
{

struct ResolutionData
{
    std::string Name;
    std::int32_t Width = 0;  // pixels
    std::int32_t Height = 0; // pixels
    float DPI = 0.0f;

    // "width, height, dpi".
    std::string NameLabel() const;
    // "Name NameLabel".
    std::string ToString() const;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Name", Name);
        io_Reflector.Field("Width", Width);
        io_Reflector.Field("Height", Height);
        io_Reflector.Field("DPI", DPI);
    }
};

struct ResolutionsData
{
    std::vector<ResolutionData> m_ResolutionDatas;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_ResolutionDatas", m_ResolutionDatas);
    }
};

} // namespace OrvaneSDKSlim
