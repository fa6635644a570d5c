/*
 * Turns the JSON text of one source file into sprite definitions and checks the values as it reads
 * them. Control runs from Parse through ParseSprite and ParseShape to ParseGeometry and
 * ParseGradient, each taking a Node, which is a JSON value that knows its own path. A failed check
 * throws a Fault with that path, and Parse catches it and records a problem. A fault in the
 * palette or the outer fields ends the file, while a fault inside a sprite costs only that sprite.
 * The palette is complete before the first sprite is read, since colours anywhere may name its
 * entries.
 */
#include "tools/spritegen/SpriteSourceParser.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Lumo::Tools
{

namespace
{
using Json = nlohmann::ordered_json;
using Palette = std::map<std::string, glm::vec4, std::less<>>;

// Canvases larger than this would not fit a phone atlas page next to anything else.
constexpr int k_MaxCanvas = 1024;

// Thrown at the first fault of a sprite; carries the JSON path of the faulty value.
struct Fault : std::runtime_error
{
    Fault(std::string i_Path, const std::string& i_Message)
        : std::runtime_error(i_Message), Path(std::move(i_Path))
    {
    }
    // Kept apart from the message, which what() returns, because Parse stores the two in separate
    // fields of a problem.
    std::string Path;
};

// A JSON value together with its path, so every check can name where it failed.
class Node
{
public:
    // Keeps a reference to the JSON value, not a copy, so the parsed document must outlive every
    // Node made from it. The path is the Node's own string.
    Node(const Json& i_Value, std::string i_Path) : m_Value(i_Value), m_Path(std::move(i_Path)) {}

    const Json& Value() const { return m_Value; }
    const std::string& Path() const { return m_Path; }
    [[noreturn]] void Fail(const std::string& i_Message) const { throw Fault(m_Path, i_Message); }

    // Answers false for anything but an object, so asking a number or an array for a field ends in
    // a Fault from operator[] and not in an exception of the JSON library.
    bool Has(std::string_view i_Key) const { return m_Value.is_object() && m_Value.contains(i_Key); }
    Node operator[](std::string_view i_Key) const
    {
        if (!Has(i_Key))
            throw Fault(m_Path, fmt::format("expected a field '{}'", i_Key));
        return {m_Value.at(std::string(i_Key)), fmt::format("{}.{}", m_Path, i_Key)};
    }
    // Does no check of its own: an index past the end raises the JSON library's exception, which
    // Parse does not catch as a Fault. Check the length with ArraySize first, as the callers here
    // do.
    Node At(std::size_t i_Index) const
    {
        return {m_Value.at(i_Index), fmt::format("{}[{}]", m_Path, i_Index)};
    }

    // Refuses unknown keys, so a misspelt optional field is reported and not silently replaced by
    // its default. The Fault carries the path of the stray key, for example "$.sprites[3].boder".
    void RequireObject(std::initializer_list<std::string_view> i_Allowed) const
    {
        if (!m_Value.is_object())
            Fail("expected an object");
        for (const auto& [key, value] : m_Value.items())
            if (std::find(i_Allowed.begin(), i_Allowed.end(), key) == i_Allowed.end())
                throw Fault(fmt::format("{}.{}", m_Path, key), fmt::format("'{}' is not a field here", key));
    }

    float Number() const
    {
        if (!m_Value.is_number())
            Fail("expected a number");
        // Read as a double so that the range is checked before the value is narrowed to float.
        // Both limits are themselves allowed.
        const double value = m_Value.get<double>();
        if (!std::isfinite(value) || std::abs(value) > 1e6)
            Fail("expected a number between -1000000 and 1000000");
        return static_cast<float>(value);
    }
    float Positive() const
    {
        const float value = Number();
        // Tested after narrowing, so a value too small for a float, such as 1e-60, counts as 0 and
        // is refused.
        if (value <= 0.0f)
            Fail("expected a positive number");
        return value;
    }
    float NonNegative() const
    {
        const float value = Number();
        if (value < 0.0f)
            Fail("expected a number of at least 0");
        return value;
    }
    int Integer(int i_Min, int i_Max) const
    {
        // A number written with a decimal point, such as 3.0, is not an integer to the JSON
        // library and is refused. The limits are compared in long long, before the cast to int
        // could cut anything off.
        if (!m_Value.is_number_integer() || m_Value.get<long long>() < i_Min ||
            m_Value.get<long long>() > i_Max)
            Fail(fmt::format("expected a whole number from {} to {}", i_Min, i_Max));
        return static_cast<int>(m_Value.get<long long>());
    }
    bool Bool() const
    {
        if (!m_Value.is_boolean())
            Fail("expected true or false");
        return m_Value.get<bool>();
    }
    std::string String() const
    {
        if (!m_Value.is_string())
            Fail("expected a string");
        return m_Value.get<std::string>();
    }
    // Both limits are inclusive, and a value that is not an array fails in the same way. i_What
    // completes the sentence "expected ...", so it should name the whole form that is wanted.
    std::size_t ArraySize(std::size_t i_Min, std::size_t i_Max, std::string_view i_What) const
    {
        if (!m_Value.is_array() || m_Value.size() < i_Min || m_Value.size() > i_Max)
            Fail(fmt::format("expected {}", i_What));
        return m_Value.size();
    }
    glm::vec2 Point() const
    {
        ArraySize(2, 2, "a point [x, y]");
        return {At(0).Number(), At(1).Number()};
    }

private:
    const Json& m_Value;
    std::string m_Path;
};

// Looks in the palette first, so an entry whose name looks like a hex colour wins over the hex
// reading. The result is straight RGBA in 0..1, which is what Paint holds.
glm::vec4 ParseColor(const Node& i_Node, const Palette& i_Palette)
{
    const std::string text = i_Node.String();
    if (const auto named = i_Palette.find(text); named != i_Palette.end())
        return named->second;
    const bool hex = text.size() >= 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!hex || (text.size() != 7 && text.size() != 9))
        i_Node.Fail(fmt::format(
            "expected a colour \"#rrggbb\" or \"#rrggbbaa\" or a palette name, not \"{}\"", text));
    // Starts with alpha 1, which stays when the text has no alpha digits: "#rrggbb" has 7
    // characters and runs the loop for three channels, "#rrggbbaa" has 9 and runs it for four. For
    // example "#ff8000" gives 1, 128 / 255 = 0.502, 0 and alpha 1.
    glm::vec4 color{1.0f};
    for (std::size_t c = 0; c * 2 + 1 < text.size(); ++c)
        color[static_cast<int>(c)] =
            static_cast<float>(std::stoi(text.substr(1 + c * 2, 2), nullptr, 16)) / 255.0f;
    return color;
}

// Matches the text exactly, case included, against the names and collects those it has passed for
// the message. Fail does not return, so the function needs no value after the loop.
template <typename Enum>
Enum ParseName(const Node& i_Node, std::initializer_list<std::pair<std::string_view, Enum>> i_Names)
{
    const std::string text = i_Node.String();
    std::string known;
    for (const auto& [name, value] : i_Names)
    {
        if (name == text)
            return value;
        known += known.empty() ? "" : ", ";
        known += name;
    }
    i_Node.Fail(fmt::format("expected one of {}, not \"{}\"", known, text));
}

// Unit vector for an angle measured clockwise from the top. The cosine is negated because y grows
// downwards: 0 degrees gives (0, -1), up, and 90 degrees gives (1, 0), right.
glm::vec2 Direction(float i_Degrees)
{
    const float radians = glm::radians(i_Degrees);
    return {std::sin(radians), -std::cos(radians)};
}

// The default applies only when the key is absent; a key that is present with a wrong value still
// fails.
float Optional(const Node& i_Node, std::string_view i_Key, float i_Default)
{
    return i_Node.Has(i_Key) ? i_Node[i_Key].Number() : i_Default;
}

// Places the vertices clockwise, the first one straight up when the rotation is 0. Four sides with
// no rotation therefore stand on a corner, and 45 degrees makes the sides level. i_Inner matters
// only for stars.
std::vector<glm::vec2> RegularVertices(glm::vec2 i_Center, int i_Count, float i_Radius, float i_Inner,
                                       float i_Rotation, bool i_Star)
{
    std::vector<glm::vec2> vertices;
    // A star has an outer and an inner vertex for each point: five points make ten vertices 36
    // degrees apart, the even ones at i_Radius and the odd ones at i_Inner.
    const int count = i_Star ? i_Count * 2 : i_Count;
    for (int i = 0; i < count; ++i)
    {
        const float angle = i_Rotation + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const float radius = i_Star && i % 2 == 1 ? i_Inner : i_Radius;
        vertices.push_back(i_Center + Direction(angle) * radius);
    }
    return vertices;
}

LineCap ParseCap(const Node& i_Node)
{
    return i_Node.Has("cap") ? ParseName<LineCap>(i_Node["cap"], {{"round", LineCap::Round},
                                                                  {"butt", LineCap::Butt},
                                                                  {"square", LineCap::Square}})
                             : LineCap::Round;
}

Geometry ParseGeometry(const Node& i_Node, bool i_InUnion,
                       std::initializer_list<std::string_view> i_PaintKeys);

// The fields every geometry may have besides its own.
std::vector<std::string_view> Allowed(std::initializer_list<std::string_view> i_Own, bool i_InUnion,
                                      std::initializer_list<std::string_view> i_PaintKeys)
{
    std::vector<std::string_view> keys{"type", "repeat"};
    keys.insert(keys.end(), i_Own);
    keys.insert(keys.end(), i_PaintKeys);
    if (i_InUnion)
        keys.push_back("subtract");
    return keys;
}

// Does the work of RequireObject for a list put together at run time. The node must already be
// known to be an object, which ParseGeometry checks before anything else.
void RequireFields(const Node& i_Node, const std::vector<std::string_view>& i_Allowed)
{
    for (const auto& [key, value] : i_Node.Value().items())
        if (std::find(i_Allowed.begin(), i_Allowed.end(), key) == i_Allowed.end())
            throw Fault(fmt::format("{}.{}", i_Node.Path(), key),
                        fmt::format("'{}' is not a field of this shape", key));
}

// Reads one shape's outline, and calls itself for the children of a union. Each kind first checks
// its own list of fields, so a field that belongs to another kind is an error. i_PaintKeys names
// the paint fields the caller will read from the same object; they are let through here but not
// parsed.
Geometry ParseGeometry(const Node& i_Node, bool i_InUnion,
                       std::initializer_list<std::string_view> i_PaintKeys)
{
    if (!i_Node.Value().is_object())
        i_Node.Fail("expected a shape object with a \"type\"");
    Geometry geometry;
    const Node type = i_Node["type"];
    const std::string kind = type.String();
    if (kind == "rect")
    {
        RequireFields(i_Node, Allowed({"box", "radius", "rotation"}, i_InUnion, i_PaintKeys));
        const Node box = i_Node["box"];
        box.ArraySize(4, 4, "a box [x, y, width, height]");
        geometry.Kind = GeometryKind::Rect;
        const glm::vec2 corner{box.At(0).Number(), box.At(1).Number()};
        geometry.Size = {box.At(2).Positive(), box.At(3).Positive()};
        // The file gives the top-left corner, the geometry stores the centre: box [10, 20, 40, 20]
        // becomes Size (40, 20) and Center (30, 30).
        geometry.Center = corner + geometry.Size * 0.5f;
        if (i_Node.Has("radius"))
        {
            const Node radius = i_Node["radius"];
            if (radius.Value().is_array())
            {
                radius.ArraySize(4, 4, "one radius or four [top-left, top-right, bottom-right, bottom-left]");
                geometry.Radii = {radius.At(0).NonNegative(), radius.At(1).NonNegative(),
                                  radius.At(2).NonNegative(), radius.At(3).NonNegative()};
            }
            else
                geometry.Radii = glm::vec4(radius.NonNegative());
            // Half the smaller side is the largest radius at which two corners on that side still
            // fit: a 40x20 box allows 10, and 10 + 10 fills the side of 20.
            const float limit = std::min(geometry.Size.x, geometry.Size.y) * 0.5f;
            if (geometry.Radii.x > limit || geometry.Radii.y > limit || geometry.Radii.z > limit ||
                geometry.Radii.w > limit)
                radius.Fail(
                    fmt::format("expected corner radii of at most half the smaller side ({})", limit));
        }
        geometry.Rotation = Optional(i_Node, "rotation", 0.0f);
    }
    else if (kind == "circle" || kind == "ellipse")
    {
        // A circle is stored as an ellipse with equal radii, so later stages need no kind of its
        // own for it.
        const bool circle = kind == "circle";
        RequireFields(i_Node, circle ? Allowed({"center", "radius"}, i_InUnion, i_PaintKeys)
                                     : Allowed({"center", "radii", "rotation"}, i_InUnion, i_PaintKeys));
        geometry.Kind = GeometryKind::Ellipse;
        geometry.Center = i_Node["center"].Point();
        if (circle)
            geometry.Radii = glm::vec4(i_Node["radius"].Positive());
        else
        {
            const Node radii = i_Node["radii"];
            radii.ArraySize(2, 2, "radii [rx, ry]");
            geometry.Radii = {radii.At(0).Positive(), radii.At(1).Positive(), 0.0f, 0.0f};
        }
        // For a circle this is always 0, because RequireFields has already refused a "rotation"
        // there.
        geometry.Rotation = Optional(i_Node, "rotation", 0.0f);
    }
    else if (kind == "ring")
    {
        RequireFields(i_Node, Allowed({"center", "radius", "width"}, i_InUnion, i_PaintKeys));
        geometry.Kind = GeometryKind::Ring;
        geometry.Center = i_Node["center"].Point();
        geometry.Radius = i_Node["radius"].Positive();
        geometry.Width = i_Node["width"].Positive();
    }
    else if (kind == "arc")
    {
        RequireFields(i_Node,
                      Allowed({"center", "radius", "width", "start", "end", "cap"}, i_InUnion, i_PaintKeys));
        geometry.Kind = GeometryKind::Arc;
        geometry.Center = i_Node["center"].Point();
        geometry.Radius = i_Node["radius"].Positive();
        geometry.Width = i_Node["width"].Positive();
        geometry.StartAngle = i_Node["start"].Number();
        geometry.EndAngle = i_Node["end"].Number();
        // An arc that crosses the top has to count on past 360: from 350 to 370, not from 350 to
        // 10. Equal angles are refused too, as they would leave no sweep.
        if (geometry.EndAngle <= geometry.StartAngle)
            i_Node["end"].Fail("expected an end angle greater than the start (angles run clockwise)");
        geometry.Cap = ParseCap(i_Node);
    }
    else if (kind == "polygon" || kind == "star")
    {
        const bool star = kind == "star";
        RequireFields(i_Node, star ? Allowed({"center", "radius", "inner", "points", "rotation", "rounding"},
                                             i_InUnion, i_PaintKeys)
                                   : Allowed({"center", "radius", "sides", "rotation", "rounding"}, i_InUnion,
                                             i_PaintKeys));
        geometry.Kind = GeometryKind::Polygon;
        const glm::vec2 center = i_Node["center"].Point();
        const float radius = i_Node["radius"].Positive();
        // Two points are enough for a star, since the inner vertices bring it to four; a plain
        // polygon needs three sides to enclose an area.
        const int count = star ? i_Node["points"].Integer(2, 64) : i_Node["sides"].Integer(3, 64);
        float inner = 0.0f;
        if (star)
        {
            inner = i_Node["inner"].Positive();
            if (inner >= radius)
                i_Node["inner"].Fail("expected an inner radius smaller than the radius");
        }
        geometry.Center = center;
        // The rotation is worked into the vertices, which are absolute canvas positions, so
        // Rotation stays 0. Setting it as well would describe the turn twice.
        geometry.Vertices =
            RegularVertices(center, count, radius, inner, Optional(i_Node, "rotation", 0.0f), star);
        geometry.Rounding = i_Node.Has("rounding") ? i_Node["rounding"].NonNegative() : 0.0f;
    }
    else if (kind == "path")
    {
        RequireFields(i_Node, Allowed({"points", "closed", "width", "join", "cap"}, i_InUnion, i_PaintKeys));
        const Node points = i_Node["points"];
        const std::size_t count = points.ArraySize(2, 4096, "a list of at least two points [[x, y], ...]");
        for (std::size_t i = 0; i < count; ++i)
            geometry.Vertices.push_back(points.At(i).Point());
        geometry.Closed = i_Node.Has("closed") && i_Node["closed"].Bool();
        // A width decides for a stroke, even when the path is closed. Without one the points are
        // an area to fill, which takes "closed": true and at least three points; two closed points
        // without a width fail.
        if (i_Node.Has("width"))
        {
            geometry.Kind = GeometryKind::Path;
            geometry.Width = i_Node["width"].Positive();
        }
        else if (geometry.Closed && count >= 3)
            geometry.Kind = GeometryKind::Polygon;
        else
            i_Node.Fail("expected a stroke \"width\", or \"closed\": true and three or more points for a "
                        "filled shape");
        if (i_Node.Has("join"))
            geometry.Join = ParseName<LineJoin>(
                i_Node["join"],
                {{"round", LineJoin::Round}, {"miter", LineJoin::Miter}, {"bevel", LineJoin::Bevel}});
        geometry.Cap = ParseCap(i_Node);
    }
    else if (kind == "union")
    {
        RequireFields(i_Node, Allowed({"shapes"}, i_InUnion, i_PaintKeys));
        geometry.Kind = GeometryKind::Union;
        const Node shapes = i_Node["shapes"];
        const std::size_t count = shapes.ArraySize(1, 256, "a list of one or more shapes");
        for (std::size_t i = 0; i < count; ++i)
            geometry.Children.push_back(ParseGeometry(shapes.At(i), true, {}));
        // A subtracting child cuts from what the children before it made, and the first has
        // nothing before it.
        if (geometry.Children.front().Subtract)
            shapes.At(0).Fail("expected the first shape of a union to add, not subtract");
    }
    else
        type.Fail(fmt::format("expected a shape type (rect, circle, ellipse, ring, arc, polygon, star, path, "
                              "union), not \"{}\"",
                              kind));

    if (i_InUnion && i_Node.Has("subtract"))
        geometry.Subtract = i_Node["subtract"].Bool();
    // Once "repeat" is given, both of its fields are required. The centre is an absolute canvas
    // point, not one relative to the shape.
    if (i_Node.Has("repeat"))
    {
        const Node repeat = i_Node["repeat"];
        repeat.RequireObject({"count", "around"});
        geometry.RepeatCount = repeat["count"].Integer(1, 360);
        geometry.RepeatAround = repeat["around"].Point();
    }
    return geometry;
}

// Stops come out in order of offset, which GradientAt relies on when it takes the first stop at or
// beyond its position.
Gradient ParseGradient(const Node& i_Node, const Palette& i_Palette)
{
    Gradient gradient;
    i_Node.RequireObject({"type", "from", "to", "center", "radius", "colors", "offsets"});
    gradient.Kind = ParseName<GradientKind>(
        i_Node["type"], {{"linear", GradientKind::Linear}, {"radial", GradientKind::Radial}});
    if (gradient.Kind == GradientKind::Linear)
    {
        gradient.From = i_Node["from"].Point();
        gradient.To = i_Node["to"].Point();
    }
    else
    {
        // A radial gradient keeps its centre in From, and To stays unused.
        gradient.From = i_Node["center"].Point();
        gradient.Radius = i_Node["radius"].Positive();
    }
    const Node colors = i_Node["colors"];
    const std::size_t count = colors.ArraySize(2, 16, "a list of two to sixteen colours");
    // Spreads the colours evenly until offsets say otherwise: three colours get 0, 0.5 and 1. The
    // minimum of two colours keeps count - 1 from being zero.
    for (std::size_t i = 0; i < count; ++i)
        gradient.Stops.push_back(
            {static_cast<float>(i) / static_cast<float>(count - 1), ParseColor(colors.At(i), i_Palette)});
    if (i_Node.Has("offsets"))
    {
        const Node offsets = i_Node["offsets"];
        offsets.ArraySize(count, count, fmt::format("one offset per colour ({})", count));
        for (std::size_t i = 0; i < count; ++i)
        {
            const float offset = offsets.At(i).Number();
            // The previous stop already holds its offset from the file, because the loop
            // overwrites the even ones in order. Equal neighbours pass and make a hard edge: with
            // offsets 0, 0.5, 0.5 and 1 the colour jumps just past 0.5.
            if (offset < 0.0f || offset > 1.0f || (i > 0 && offset < gradient.Stops[i - 1].Offset))
                offsets.At(i).Fail("expected offsets from 0 to 1 in rising order");
            gradient.Stops[i].Offset = offset;
        }
    }
    return gradient;
}

Shape ParseShape(const Node& i_Node, const Palette& i_Palette)
{
    Shape shape;
    // Goes first because it checks all the keys of the object, paint fields included. The steps
    // below only look for fields they know and would not notice a stray one.
    shape.Form = ParseGeometry(i_Node, false, {"fill", "gradient", "outline", "shadow", "mode"});
    Paint& look = shape.Look;
    if (i_Node.Has("fill"))
        look.Fill = ParseColor(i_Node["fill"], i_Palette);
    // Fill and gradient may both be given; the rasteriser then paints the gradient and ignores the
    // fill.
    if (i_Node.Has("gradient"))
        look.FillGradient = ParseGradient(i_Node["gradient"], i_Palette);
    if (i_Node.Has("outline"))
    {
        const Node outline = i_Node["outline"];
        outline.RequireObject({"width", "color"});
        look.OutlineWidth = outline["width"].Positive();
        look.OutlineColor = ParseColor(outline["color"], i_Palette);
    }
    if (i_Node.Has("shadow"))
    {
        const Node shadow = i_Node["shadow"];
        shadow.RequireObject({"offset", "blur", "color"});
        look.HasShadow = true;
        look.ShadowOffset = shadow["offset"].Point();
        // Without "blur" the shadow has the same one-pixel edge as the shape, since SoftCoverage
        // falls back to Coverage at 0.
        look.ShadowBlur = shadow.Has("blur") ? shadow["blur"].NonNegative() : 0.0f;
        if (shadow.Has("color"))
            look.ShadowColor = ParseColor(shadow["color"], i_Palette);
    }
    if (i_Node.Has("mode"))
        look.Mode = ParseName<BlendMode>(i_Node["mode"],
                                         {{"normal", BlendMode::Normal}, {"erase", BlendMode::Erase}});
    // Has to follow the reading of both fields. PaintShape draws shadows in Normal mode only, so
    // this reports a shadow that would otherwise vanish without a word.
    if (look.Mode == BlendMode::Erase && look.HasShadow)
        i_Node["shadow"].Fail("expected no shadow on an erasing shape");
    return shape;
}

SpriteDefinition ParseSprite(const Node& i_Node, const Palette& i_Palette)
{
    i_Node.RequireObject({"name", "size", "border", "shapes"});
    SpriteDefinition sprite;
    const Node name = i_Node["name"];
    sprite.Name = name.String();
    // Compares plain character ranges, so the result does not depend on the locale, and capitals,
    // dots and slashes are all refused.
    const bool valid =
        !sprite.Name.empty() && sprite.Name.size() <= 64 &&
        std::all_of(sprite.Name.begin(), sprite.Name.end(),
                    [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
    if (!valid)
        name.Fail("expected a name of 1 to 64 characters a-z, 0-9 and '_' (it becomes a file name)");
    const Node size = i_Node["size"];
    size.ArraySize(2, 2, "a size [width, height]");
    // A side of at least 1 keeps the canvas from being empty, and the upper limit bounds its
    // memory: 1024 x 1024 pixels of four floats are 16 MiB.
    sprite.Width = size.At(0).Integer(1, k_MaxCanvas);
    sprite.Height = size.At(1).Integer(1, k_MaxCanvas);
    if (i_Node.Has("border"))
    {
        const Node border = i_Node["border"];
        border.ArraySize(4, 4, "a border [left, bottom, right, top]");
        for (int i = 0; i < 4; ++i)
            sprite.Border[i] = border.At(static_cast<std::size_t>(i)).Integer(0, k_MaxCanvas);
        // The order is left, bottom, right, top, so x and z share the width, y and w the height.
        // At width 32, borders of 16 and 16 fail, while 16 and 15 leave one pixel.
        if (sprite.Border.x + sprite.Border.z >= sprite.Width ||
            sprite.Border.y + sprite.Border.w >= sprite.Height)
            border.Fail(
                fmt::format("expected borders inside the {}x{} sprite, leaving at least one pixel to stretch "
                            "(left + right < width, bottom + top < height)",
                            sprite.Width, sprite.Height));
    }
    const Node shapes = i_Node["shapes"];
    const std::size_t count = shapes.ArraySize(1, 1024, "a list of one or more shapes");
    for (std::size_t i = 0; i < count; ++i)
        sprite.Shapes.push_back(ParseShape(shapes.At(i), i_Palette));
    return sprite;
}
} // namespace

// Appends to io_Problems and never clears it, so one list can gather the problems of several
// files. The sprites that parsed are returned even when others failed, so a result that is not
// empty does not mean the file was free of problems. Names are not compared with each other here.
std::vector<SpriteDefinition> SpriteSourceParser::Parse(std::string_view i_Text, const std::string& i_File,
                                                        std::vector<SourceProblem>& io_Problems)
{
    std::vector<SpriteDefinition> sprites;
    // Declared outside the try block because the Nodes below refer to its values until the
    // function returns.
    Json document;
    try
    {
        document = Json::parse(i_Text);
    }
    catch (const Json::parse_error& error)
    {
        io_Problems.push_back({i_File, "$", fmt::format("not valid JSON: {}", error.what())});
        return sprites;
    }
    const Node root(document, "$");
    Palette palette;
    try
    {
        root.RequireObject({"palette", "sprites"});
        if (root.Has("palette"))
        {
            const Node entries = root["palette"];
            if (!entries.Value().is_object())
                entries.Fail("expected an object of named colours");
            // In file order, so an entry may name an earlier one.
            for (const auto& [key, value] : entries.Value().items())
                palette[key] = ParseColor(Node(value, fmt::format("{}.{}", entries.Path(), key)), palette);
        }
        // Checked here, inside the try block, so that reading the list again below cannot throw.
        // An empty list is valid and gives no sprites and no problem.
        root["sprites"].ArraySize(0, 100000, "a list of sprites");
    }
    catch (const Fault& fault)
    {
        io_Problems.push_back({i_File, fault.Path, fault.what()});
        return sprites;
    }
    const Node list = root["sprites"];
    // The try block sits inside the loop, so one run reports the first fault of each bad sprite.
    // ParseSprite throws before push_back, so a faulty sprite leaves no partial entry behind.
    for (std::size_t i = 0; i < list.Value().size(); ++i)
        try
        {
            sprites.push_back(ParseSprite(list.At(i), palette));
            sprites.back().SourceFile = i_File;
            sprites.back().SourcePath = list.At(i).Path();
        }
        catch (const Fault& fault)
        {
            io_Problems.push_back({i_File, fault.Path, fault.what()});
        }
    return sprites;
}

} // namespace Lumo::Tools
