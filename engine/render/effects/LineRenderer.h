#pragma once
// A line through two or more points drawn as a flat ribbon turned towards the camera (the aim
// laser). Width and colour run from the start values at the first point to the end values at
// the last, by distance along the line; at inner points the ribbon is mitred so that segments
// meet without gaps. Points are in world space, or in the object's space when UseWorldSpace is
// off. The component's enabled flag shows or hides it.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/EffectDrawList.h"
#include "engine/render/EffectSource.h"

#include <cstddef>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Lumo::Engine
{

class Reflector;

class LineRenderer final : public Component, public EffectSource
{
public:
    std::size_t PositionCount() const { return m_Positions.size(); }
    // New points are placed at the origin; fewer drops the last ones.
    void SetPositionCount(std::size_t i_Count) { m_Positions.resize(i_Count); }
    void SetPositions(std::span<const glm::vec3> i_Positions);
    std::span<const glm::vec3> Positions() const { return m_Positions; }
    // An index beyond the points is reported and ignored (answering the origin when read).
    void SetPosition(std::size_t i_Index, glm::vec3 i_Position);
    glm::vec3 GetPosition(std::size_t i_Index) const;

    bool UseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool i_World) { m_UseWorldSpace = i_World; }
    float StartWidth() const { return m_StartWidth; }
    float EndWidth() const { return m_EndWidth; }
    // Negative widths count as 0.
    void SetWidths(float i_Start, float i_End);
    Color StartColor() const { return m_StartColor; }
    Color EndColor() const { return m_EndColor; }
    void SetColors(Color i_Start, Color i_End);

    void AppendEffects(const Camera& i_Camera, EffectDrawList& io_List) const override;

    void Reflect(Reflector& io_Reflector);

private:
    std::vector<glm::vec3> m_Positions;
    bool m_UseWorldSpace = true;
    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    Color m_StartColor = Color::White();
    Color m_EndColor = Color::White();
};

} // namespace Lumo::Engine
