#pragma once
// The records a sprite source file describes: each sprite is a canvas of whole pixels on which
// shapes are painted in order. Coordinates are canvas pixels from the top-left corner, y down
// (the way the image is stored), angles are degrees clockwise on screen.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Lumo::Tools
{

enum class GeometryKind
{
    Rect,    // Center, Size, Radii (corners top-left, top-right, bottom-right, bottom-left)
    Ellipse, // Center, Radii.xy
    Ring,    // Center, Radius, Width (centred on the radius)
    Polygon, // Vertices (closed, filled), Rounding; regular polygons and stars become this
    Path,    // Vertices stroked with Width, Join and Cap (Closed joins the last to the first)
    Arc,     // Center, Radius, Width, StartAngle, EndAngle (0 at the top), Cap
    Union    // Children combined into one outline (children may cut holes)
};

enum class LineJoin
{
    Round,
    Miter,
    Bevel
};

enum class LineCap
{
    Round,
    Butt,
    Square
};

struct Geometry
{
    GeometryKind Kind = GeometryKind::Rect;
    glm::vec2 Center{0.0f};
    glm::vec2 Size{0.0f};
    glm::vec4 Radii{0.0f};
    float Radius = 0.0f;
    float Width = 0.0f;
    float Rotation = 0.0f; // about Center (rectangles and ellipses)
    float Rounding = 0.0f;
    std::vector<glm::vec2> Vertices;
    bool Closed = false;
    LineJoin Join = LineJoin::Round;
    LineCap Cap = LineCap::Round;
    float StartAngle = 0.0f;
    float EndAngle = 360.0f;
    std::vector<Geometry> Children;
    bool Subtract = false; // as a child of a union: cut out of what the earlier children made
    // Copies turned evenly about RepeatAround (gear teeth, rays); 1 is the shape alone.
    int RepeatCount = 1;
    glm::vec2 RepeatAround{0.0f};
};

struct GradientStop
{
    float Offset = 0.0f;
    glm::vec4 Color{1.0f};
};

enum class GradientKind
{
    None,
    Linear, // From -> To
    Radial  // centred on From, reaching its last stop at Radius
};

struct Gradient
{
    GradientKind Kind = GradientKind::None;
    glm::vec2 From{0.0f};
    glm::vec2 To{0.0f};
    float Radius = 0.0f;
    std::vector<GradientStop> Stops;
};

enum class BlendMode
{
    Normal, // painted over what is below
    Erase   // removes what is below where it covers
};

// Colours are straight (not premultiplied) RGBA in 0..1.
struct Paint
{
    glm::vec4 Fill{1.0f};
    Gradient FillGradient;
    float OutlineWidth = 0.0f; // inside the shape's edge, so outlines never grow a shape
    glm::vec4 OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool HasShadow = false;
    glm::vec2 ShadowOffset{0.0f};
    float ShadowBlur = 0.0f;
    glm::vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.5f};
    BlendMode Mode = BlendMode::Normal;
};

struct Shape
{
    Geometry Form;
    Paint Look;
};

struct SpriteDefinition
{
    std::string Name;
    std::string SourceFile;
    std::string SourcePath; // where in the file, for messages ("$.sprites[3]")
    int Width = 0;
    int Height = 0;
    glm::ivec4 Border{0}; // left, bottom, right, top: the parts a sliced image keeps unstretched
    std::vector<Shape> Shapes;
};

} // namespace Lumo::Tools
