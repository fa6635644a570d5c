/*
 * Feeds source texts to the sprite parser and checks the definitions and problems it returns.
 * Parse takes the text itself along with a file name, so no file is read, and the name appears
 * again in the problem's text. Faulty sources must yield a problem that points at the exact JSON
 * path, while sound sprites in the same text are still returned. The last test follows valid
 * values through to the parsed numbers, among them colours looked up in the palette and the
 * corners of a regular polygon.
 */
#include "tools/spritegen/SpriteSourceParser.h"

#include <gtest/gtest.h>
#include <string>

namespace Lumo::Tools::Tests
{
namespace
{

// Leaves out size and shapes so that a case can omit or spoil them. i_Fields must hold at least
// one field and no trailing comma, because the text before it already ends in a comma.
std::string OneSprite(const std::string& i_Fields)
{
    return R"({ "sprites": [ { "name": "s", )" + i_Fields + " } ] }";
}

// Carries no comma of its own; a case that puts fields before it adds one.
const std::string k_Circle = R"("shapes": [{ "type": "circle", "center": [8, 8], "radius": 4 }])";

// One faulty source and the single problem expected from it.
struct BadSource
{
    const char* What;
    // Owns its text because many cases are joined together at run time; the other members point at
    // literals.
    std::string Text;
    const char* Path;     // the JSON path the problem must name
    const char* Fragment; // part of the message
};

TEST(SpritegenSourceParser, NamesTheFileAndJsonPathOfEveryFault)
{
    // Each source holds one fault. A missing field is reported at the object that lacks it, an
    // unknown or unfit field at the field itself. Several values sit on the limit: borders 8 + 8
    // equal the width of 16 and are refused, so a middle must remain, and a star's inner radius of
    // 6 is refused against an outer 6. A corner radius of 5 fails because half of the shorter
    // side, 8, is 4.
    const BadSource cases[] = {
        {"not JSON", "{ \"sprites\": [ ", "$", "not valid JSON"},
        {"unknown top-level field", R"({ "sprite": [] })", "$.sprite", "not a field"},
        {"missing size", OneSprite(k_Circle), "$.sprites[0]", "'size'"},
        {"size not whole", OneSprite(R"("size": [16.5, 16], )" + k_Circle), "$.sprites[0].size[0]",
         "whole number"},
        {"name unusable as a file name",
         R"({ "sprites": [ { "name": "../x", "size": [16, 16], )" + k_Circle + "} ] }", "$.sprites[0].name",
         "a-z"},
        {"borders wider than the sprite",
         OneSprite(R"("size": [16, 16], "border": [8, 0, 8, 0], )" + k_Circle), "$.sprites[0].border",
         "inside the 16x16 sprite"},
        {"borders taller than the sprite",
         OneSprite(R"("size": [16, 16], "border": [0, 10, 0, 7], )" + k_Circle), "$.sprites[0].border",
         "bottom + top < height"},
        {"negative border", OneSprite(R"("size": [16, 16], "border": [0, -1, 0, 0], )" + k_Circle),
         "$.sprites[0].border[1]", "whole number"},
        {"misspelt field",
         OneSprite(R"("size": [16, 16], "shapes": [{ "type": "circle", "center": [8, 8], "radiuss": 4 }])"),
         "$.sprites[0].shapes[0].radiuss", "not a field"},
        {"unknown shape type", OneSprite(R"("size": [16, 16], "shapes": [{ "type": "blob" }])"),
         "$.sprites[0].shapes[0].type", "\"blob\""},
        {"bad colour",
         OneSprite(
             R"("size": [16, 16], "shapes": [{ "type": "circle", "center": [8, 8], "radius": 4, "fill": "#12" }])"),
         "$.sprites[0].shapes[0].fill", "#rrggbb"},
        {"corner radius over half the side",
         OneSprite(R"("size": [16, 16], "shapes": [{ "type": "rect", "box": [0, 0, 16, 8], "radius": 5 }])"),
         "$.sprites[0].shapes[0].radius", "at most half"},
        {"star inner radius not inside",
         OneSprite(
             R"("size": [16, 16], "shapes": [{ "type": "star", "center": [8, 8], "radius": 6, "inner": 6, "points": 5 }])"),
         "$.sprites[0].shapes[0].inner", "smaller"},
        {"arc ending before it starts",
         OneSprite(
             R"("size": [16, 16], "shapes": [{ "type": "arc", "center": [8, 8], "radius": 6, "width": 2, "start": 90, "end": 10 }])"),
         "$.sprites[0].shapes[0].end", "greater"},
        {"open path without width",
         OneSprite(R"("size": [16, 16], "shapes": [{ "type": "path", "points": [[0, 0], [4, 4], [8, 0]] }])"),
         "$.sprites[0].shapes[0]", "\"width\""},
        {"paint on a union's child", OneSprite(R"("size": [16, 16], "shapes": [{ "type": "union", "shapes": [
             { "type": "circle", "center": [8, 8], "radius": 4 }, { "type": "circle", "center": [4, 4], "radius": 2, "fill": "#ffffff" } ] }])"),
         "$.sprites[0].shapes[0].shapes[1].fill", "not a field"},
        {"subtract outside a union",
         OneSprite(
             R"("size": [16, 16], "shapes": [{ "type": "circle", "center": [8, 8], "radius": 4, "subtract": true }])"),
         "$.sprites[0].shapes[0].subtract", "not a field"},
        {"bad palette entry", R"({ "palette": { "gold": "yellow" }, "sprites": [] })", "$.palette.gold",
         "#rrggbb"},
        {"unknown join",
         OneSprite(
             R"("size": [16, 16], "shapes": [{ "type": "path", "points": [[0, 0], [8, 8]], "width": 2, "join": "sharp" }])"),
         "$.sprites[0].shapes[0].join", "round, miter, bevel"},
    };
    for (const BadSource& bad : cases)
    {
        // A fresh list for each case, so the count below belongs to this source alone.
        std::vector<SourceProblem> problems;
        const std::vector<SpriteDefinition> sprites =
            SpriteSourceParser::Parse(bad.Text, "ui/icons.json", problems);
        EXPECT_TRUE(sprites.empty()) << bad.What;
        // Must hold before problems[0] is read. A failure here ends the whole test, so later cases
        // are not tried.
        ASSERT_EQ(problems.size(), 1u) << bad.What;
        EXPECT_EQ(problems[0].Path, bad.Path) << bad.What << ": " << problems[0].Text();
        // Only a fragment is compared, which leaves the rest of the wording free to change.
        EXPECT_NE(problems[0].Message.find(bad.Fragment), std::string::npos)
            << bad.What << ": " << problems[0].Text();
        // rfind with position 0 can match only at the very start, so this tests a prefix: file
        // name, path, then the message.
        EXPECT_EQ(problems[0].Text().rfind("ui/icons.json: " + std::string(bad.Path) + ": ", 0), 0u)
            << bad.What;
    }
}

TEST(SpritegenSourceParser, ReportsEachBrokenSpriteAndKeepsTheOthers)
{
    const std::string text = R"({ "sprites": [
        { "name": "good", "size": [16, 16], "shapes": [{ "type": "circle", "center": [8, 8], "radius": 4 }] },
        { "name": "bad", "size": [16, 16], "shapes": [{ "type": "circle", "center": [8], "radius": 4 }] },
        { "name": "also_bad", "size": [0, 16], "shapes": [{ "type": "circle", "center": [8, 8], "radius": 4 }] } ] })";
    std::vector<SourceProblem> problems;
    const std::vector<SpriteDefinition> sprites = SpriteSourceParser::Parse(text, "a.json", problems);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].Name, "good");
    // Paths count positions in the source array, not among the sprites that survive, which is why
    // the broken ones below are numbered 1 and 2.
    EXPECT_EQ(sprites[0].SourcePath, "$.sprites[0]");
    ASSERT_EQ(problems.size(), 2u);
    // A list of the wrong length is reported at the list itself, whereas a bad number inside one,
    // as in size[0] below, is reported at its element.
    EXPECT_EQ(problems[0].Path, "$.sprites[1].shapes[0].center");
    EXPECT_EQ(problems[1].Path, "$.sprites[2].size[0]");
}

TEST(SpritegenSourceParser, ReadsPaletteNamesRegularShapesAndBorders)
{
    // The entry sun_again names another entry instead of a colour, and the fill uses it, so the
    // colour is reached through two lookups.
    const std::string text = R"({ "palette": { "sun": "#ff8000", "sun_again": "sun" }, "sprites": [
        { "name": "panel", "size": [40, 30], "border": [10, 8, 12, 6],
          "shapes": [ { "type": "polygon", "center": [20, 15], "radius": 10, "sides": 4, "fill": "sun_again",
                        "outline": { "width": 2, "color": "#00000080" } } ] } ] })";
    std::vector<SourceProblem> problems;
    const std::vector<SpriteDefinition> sprites = SpriteSourceParser::Parse(text, "a.json", problems);
    ASSERT_TRUE(problems.empty()) << problems.front().Text();
    ASSERT_EQ(sprites.size(), 1u);
    const SpriteDefinition& sprite = sprites[0];
    EXPECT_EQ(sprite.Width, 40);
    EXPECT_EQ(sprite.Height, 30);
    EXPECT_EQ(sprite.Border, glm::ivec4(10, 8, 12, 6));
    // at() throws if no shape was parsed, and gtest reports that as a failure, where plain
    // indexing would read past the end.
    const Shape& shape = sprite.Shapes.at(0);
    // The hex pairs ff, 80 and 00 become 1, 128 / 255 and 0. Six digits carry no alpha, so it must
    // come out as 1.
    EXPECT_EQ(shape.Look.Fill, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(shape.Look.OutlineColor.a, 128.0f / 255.0f);
    // A square with its first corner at the top, then clockwise.
    ASSERT_EQ(shape.Form.Vertices.size(), 4u);
    // With y growing downwards, the top corner is the centre's y minus the radius: 15 - 10 = 5. A
    // quarter turn clockwise leads to (20 + 10, 15).
    EXPECT_NEAR(shape.Form.Vertices[0].x, 20.0f, 1e-4f);
    EXPECT_NEAR(shape.Form.Vertices[0].y, 5.0f, 1e-4f);
    EXPECT_NEAR(shape.Form.Vertices[1].x, 30.0f, 1e-4f);
    EXPECT_NEAR(shape.Form.Vertices[1].y, 15.0f, 1e-4f);
}

} // namespace
} // namespace Lumo::Tools::Tests
