#pragma once
// Signed distance, in pixels, from a point to the edge of a geometry: negative inside, positive
// outside. The painter turns it into anti-aliased coverage, outlines and soft shadows, so every
// shape kind only has to answer this one question.

#include "tools/spritegen/SpriteSource.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace Lumo::Tools
{

namespace ShapeDistance
{
float To(const Geometry& i_Geometry, glm::vec2 i_Point);

// A box (min x, min y, max x, max y) that holds every point where the distance is negative, so
// painting can skip the rest of the canvas. Generous rather than tight.
glm::vec4 Bounds(const Geometry& i_Geometry);

// The parts, exposed for the geometry tests.
float ToRoundedRect(glm::vec2 i_Point, glm::vec2 i_HalfSize, glm::vec4 i_Radii);
float ToEllipse(glm::vec2 i_Point, glm::vec2 i_Radii);
float ToPolygon(std::span<const glm::vec2> i_Vertices, glm::vec2 i_Point);
float ToSegment(glm::vec2 i_Point, glm::vec2 i_From, glm::vec2 i_To);
} // namespace ShapeDistance

} // namespace Lumo::Tools
