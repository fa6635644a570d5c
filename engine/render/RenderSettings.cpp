/*
 * Holds a scene's ambient and fog values as component data and finds the set in force. Current
 * returns a copy, so later edits to the component need another call to be seen.
 */
#include "engine/render/RenderSettings.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Scene.h"

namespace Lumo::Engine
{

void RenderEnvironment::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("AmbientColor", AmbientColor);
    io_Reflector.Field("Fog", Fog);
    io_Reflector.Field("FogStart", FogStart);
    io_Reflector.Field("FogEnd", FogEnd);
    // Equal distances fail too, which keeps FogEnd - FogStart above zero.
    if (io_Reflector.Writes() && !(FogEnd > FogStart))
        io_Reflector.Fail("expected FogEnd beyond FogStart");
}

void RenderSettings::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Environment", m_Environment);
}

RenderEnvironment RenderSettings::Current(const Scene& i_Scene)
{
    // With several enabled components, the first one in the order of the search wins; disabled
    // ones are passed over.
    for (const RenderSettings* settings : i_Scene.FindObjectsOfType<RenderSettings>())
        if (settings->IsEnabled())
            return settings->m_Environment;
    // Without an enabled component the caller gets a default environment.
    return {};
}

} // namespace Lumo::Engine
