/*
 * Turns the shapes of one sprite into 8-bit pixels. Paint keeps a float canvas of premultiplied
 * colours that starts out transparent, lets PaintShape add each shape in list order, then divides
 * by alpha and rounds to bytes. For a pixel, the signed distance from ShapeDistance becomes a
 * coverage, the coverage scales the colour, and Composite lays the result over the canvas or
 * erases with it. Rounding happens once, after the last shape, so stacked layers do not pile up
 * byte errors.
 */
#include "tools/spritegen/SpriteRasteriser.h"

#include "tools/spritegen/ShapeDistance.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Lumo::Tools
{

namespace
{
glm::vec4 Premultiply(glm::vec4 i_Color)
{
    return {glm::vec3(i_Color) * i_Color.a, i_Color.a};
}

// Finds the position t of the point along the gradient and mixes the two stops around it; beyond
// the stops the end colours carry on. Stops must not be empty, and the parser supplies at least
// two.
glm::vec4 GradientAt(const Gradient& i_Gradient, glm::vec2 i_Point)
{
    float t = 0.0f;
    if (i_Gradient.Kind == GradientKind::Linear)
    {
        const glm::vec2 along = i_Gradient.To - i_Gradient.From;
        const float lengthSquared = glm::dot(along, along);
        // Projects the point onto the axis: From (0, 0), To (10, 0) and point (2.5, 7) give 25 /
        // 100 = 0.25. An axis of no length gives 0 instead of a division by zero.
        t = lengthSquared > 0.0f ? glm::dot(i_Point - i_Gradient.From, along) / lengthSquared : 0.0f;
    }
    else
        t = i_Gradient.Radius > 0.0f ? glm::length(i_Point - i_Gradient.From) / i_Gradient.Radius : 0.0f;
    const std::vector<GradientStop>& stops = i_Gradient.Stops;
    if (t <= stops.front().Offset)
        return stops.front().Color;
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].Offset)
        {
            const float span = stops[i].Offset - stops[i - 1].Offset;
            const float f = span > 0.0f ? (t - stops[i - 1].Offset) / span : 1.0f;
            return glm::mix(stops[i - 1].Color, stops[i].Color, f);
        }
    return stops.back().Color;
}

float SoftCoverage(float i_Distance, float i_Blur)
{
    if (i_Blur <= 0.0f)
        return SpriteRasteriser::Coverage(i_Distance);
    // Falls from 1 at i_Blur inside the edge to 0 at i_Blur outside it. With blur 4, distance 2
    // gives t = 0.25 and a coverage of about 0.156.
    const float t = std::clamp((i_Blur - i_Distance) / (2.0f * i_Blur), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// i_Source must be premultiplied and already scaled by coverage; Erase uses only its alpha.
void Composite(glm::vec4& io_Destination, glm::vec4 i_Source, BlendMode i_Mode)
{
    if (i_Mode == BlendMode::Erase)
        io_Destination *= 1.0f - i_Source.a;
    else
        io_Destination = i_Source + io_Destination * (1.0f - i_Source.a);
}

// The canvas pixels (first x, first y, end x, end y) that a box, grown by a margin, touches.
glm::ivec4 PixelRange(glm::vec4 i_Box, float i_Margin, int i_Width, int i_Height)
{
    // A box wholly off the canvas clamps to an empty range, so the pixel loops do nothing for it.
    const auto clampTo = [](float i_Value, int i_Limit)
    { return static_cast<int>(std::clamp(i_Value, 0.0f, static_cast<float>(i_Limit))); };
    return {
        clampTo(std::floor(i_Box.x - i_Margin), i_Width), clampTo(std::floor(i_Box.y - i_Margin), i_Height),
        clampTo(std::ceil(i_Box.z + i_Margin), i_Width), clampTo(std::ceil(i_Box.w + i_Margin), i_Height)};
}

glm::vec2 PixelCentre(int i_X, int i_Y)
{
    return {static_cast<float>(i_X) + 0.5f, static_cast<float>(i_Y) + 0.5f};
}

void PaintShape(const Shape& i_Shape, std::vector<glm::vec4>& io_Canvas, int i_Width, int i_Height)
{
    const Paint& look = i_Shape.Look;
    const glm::vec4 bounds = ShapeDistance::Bounds(i_Shape.Form);
    const auto pixel = [&io_Canvas, i_Width](int i_X, int i_Y) -> glm::vec4&
    { return io_Canvas[static_cast<std::size_t>(i_Y) * i_Width + i_X]; };
    if (look.HasShadow && look.Mode == BlendMode::Normal)
    {
        const glm::vec4 shifted = bounds + glm::vec4(look.ShadowOffset, look.ShadowOffset);
        const glm::ivec4 range = PixelRange(shifted, look.ShadowBlur + 1.0f, i_Width, i_Height);
        const glm::vec4 color = Premultiply(look.ShadowColor);
        for (int y = range.y; y < range.w; ++y)
            for (int x = range.x; x < range.z; ++x)
            {
                // Moving the sample point back by the offset has the same effect as moving the
                // shape forward.
                const float shadow = SoftCoverage(
                    ShapeDistance::To(i_Shape.Form, PixelCentre(x, y) - look.ShadowOffset), look.ShadowBlur);
                if (shadow > 0.0f)
                    Composite(pixel(x, y), color * shadow, BlendMode::Normal);
            }
    }
    const glm::ivec4 range = PixelRange(bounds, 1.0f, i_Width, i_Height);
    for (int y = range.y; y < range.w; ++y)
        for (int x = range.x; x < range.z; ++x)
        {
            const glm::vec2 point = PixelCentre(x, y);
            const float distance = ShapeDistance::To(i_Shape.Form, point);
            const float coverage = SpriteRasteriser::Coverage(distance);
            if (coverage <= 0.0f)
                continue;
            glm::vec4 color = look.FillGradient.Kind == GradientKind::None
                                  ? look.Fill
                                  : GradientAt(look.FillGradient, point);
            // With width 2, distance -1 gives Coverage(1) = 0, all outline, and distance -2.5
            // gives Coverage(-0.5) = 1, all fill.
            if (look.OutlineWidth > 0.0f)
                color = glm::mix(look.OutlineColor, color,
                                 SpriteRasteriser::Coverage(distance + look.OutlineWidth));
            Composite(pixel(x, y), Premultiply(color) * coverage, look.Mode);
        }
}

std::uint8_t ToByte(float i_Value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(i_Value, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// Distances are negative inside: -0.5 gives 1, an edge through the centre gives 0.5, and 0.5 gives
// 0. The one-pixel margin in PaintShape relies on this reach.
float SpriteRasteriser::Coverage(float i_SignedDistance)
{
    return std::clamp(0.5f - i_SignedDistance, 0.0f, 1.0f);
}

RgbaImage SpriteRasteriser::Paint(const SpriteDefinition& i_Sprite)
{
    std::vector<glm::vec4> canvas(static_cast<std::size_t>(i_Sprite.Width) * i_Sprite.Height,
                                  glm::vec4(0.0f));
    for (const Shape& shape : i_Sprite.Shapes)
        PaintShape(shape, canvas, i_Sprite.Width, i_Sprite.Height);

    RgbaImage image(i_Sprite.Width, i_Sprite.Height);
    for (int y = 0; y < i_Sprite.Height; ++y)
        for (int x = 0; x < i_Sprite.Width; ++x)
        {
            const glm::vec4 pixel = canvas[static_cast<std::size_t>(y) * i_Sprite.Width + x];
            std::uint8_t* const out = image.At(x, y);
            // Alpha is tested as a byte, so the division below never meets a zero or a vanishingly
            // small alpha.
            out[3] = ToByte(pixel.a);
            if (out[3] == 0)
                continue; // colour of empty pixels is filled in by the atlas from their neighbours
            for (int c = 0; c < 3; ++c)
                out[c] = ToByte(pixel[c] / pixel.a);
        }
    return image;
}

} // namespace Lumo::Tools
