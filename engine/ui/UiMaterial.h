#pragma once
// A material for interface graphics: named float properties that graphics sharing it follow. The
// draw list reads "_Desaturate" (0..1, the greyed-out look) from a graphic's material on top of the
// graphic's own desaturation, so a button can grey out every image that shares its material by
// writing one value. Designers author one as a configuration record; code gives each button its
// own copy so buttons grey out independently.

#include <map>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class Reflector;

class UiMaterial
{
public:
    static constexpr std::string_view k_Desaturate = "_Desaturate";

    // The property's value, 0 when the material does not have it.
    float GetFloat(std::string_view i_Name) const;
    void SetFloat(std::string_view i_Name, float i_Value);
    bool HasFloat(std::string_view i_Name) const;

    void Reflect(Reflector& io_Reflector);

private:
    std::map<std::string, float, std::less<>> m_Floats;
};

} // namespace Lumo::Engine
