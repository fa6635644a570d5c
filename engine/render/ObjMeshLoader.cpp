/*
 * Turns OBJ text into a Mesh in two stages. The text is first checked line by line, so that a bad
 * number or index is reported with its line, and only text that passes goes on to tinyobj. The
 * parsed corners are then merged into shared vertices, mirrored into the world's axes and handed
 * to the mesh. Loading from disk wraps the same path, adding the file read before it and the
 * mesh's final name after it. Failures travel back as a result with a null mesh, not as exceptions
 * raised here.
 */
#include "engine/render/ObjMeshLoader.h"

#include "engine/core/FileReading.h"
#include "engine/core/FromChars.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <optional>
#include <sstream>
#include <tiny_obj_loader.h>
#include <unordered_map>
#include <vector>

namespace Lumo::Engine
{
namespace
{

// Splits at runs of spaces and tabs, so a blank line gives no tokens. The tokens are views into
// the caller's text and must not outlive it.
std::vector<std::string_view> Tokens(std::string_view i_Line)
{
    std::vector<std::string_view> tokens;
    std::size_t start = i_Line.find_first_not_of(" \t");
    while (start != std::string_view::npos)
    {
        const std::size_t end = i_Line.find_first_of(" \t", start);
        tokens.push_back(i_Line.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : i_Line.find_first_not_of(" \t", end);
    }
    return tokens;
}

std::string LineName(std::size_t i_Number)
{
    return fmt::format("line {}", i_Number);
}

// The whole token has to be used up: "1.5x" fails because parsing stops before the x. Text such as
// "inf" may parse as a float, so finiteness is tested separately.
bool IsFiniteNumber(std::string_view i_Token)
{
    // The from_chars grammar has no leading plus sign, so it is dropped before parsing.
    if (i_Token.starts_with('+'))
        i_Token.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = FromChars(i_Token.data(), i_Token.data() + i_Token.size(), value);
    return error == std::errc{} && end == i_Token.data() + i_Token.size() && std::isfinite(value);
}

struct TextProblem
{
    std::string Location; // empty: the whole text
    std::string Message;
};

struct ElementCounts
{
    long Positions = 0;
    long TexCoords = 0;
    long Normals = 0;
};

// A face kept for checking after the whole text has been read. Its corners are views into that
// text.
struct FaceLine
{
    std::size_t Number;
    ElementCounts Before; // relative (negative) indices count back from here
    std::vector<std::string_view> Corners;
};

// "" when the index names an element among i_Total (or, when negative, among the i_Before defined so far).
std::string CheckIndex(std::string_view i_Text, long i_Before, long i_Total, std::string_view i_What)
{
    long index = 0;
    const auto [end, error] = FromChars(i_Text.data(), i_Text.data() + i_Text.size(), index);
    if (error != std::errc{} || end != i_Text.data() + i_Text.size())
        return fmt::format("'{}' is not a {} number", i_Text, i_What);
    if (index == 0)
        return fmt::format("{} numbers start at 1, found 0", i_What);
    // With 4 elements defined so far, -1 resolves to 4 and -4 to 1, while -5 resolves to 0 and is
    // refused.
    const long resolved = index > 0 ? index : i_Before + index + 1;
    // A positive index may name an element defined further down the file, so it is held against
    // the total; a negative one can only reach what came before its face.
    const long available = index > 0 ? i_Total : i_Before;
    if (resolved < 1 || resolved > available)
        return fmt::format("{} {} is not defined (the file defines {})", i_What, index, available);
    return {};
}

// Accepts the forms "7", "7/2", "7//3" and "7/2/3" and returns the first problem found, or an
// empty string. A fourth part is refused too: in "7/2/3/4" the normal is read as "3/4", which is
// not a number.
std::string CheckCorner(std::string_view i_Corner, const ElementCounts& i_Before,
                        const ElementCounts& i_Total)
{
    const std::size_t firstSlash = i_Corner.find('/');
    const std::string_view position = i_Corner.substr(0, firstSlash);
    if (std::string error = CheckIndex(position, i_Before.Positions, i_Total.Positions, "vertex");
        !error.empty())
        return error;
    if (firstSlash == std::string_view::npos)
        return {};
    const std::string_view rest = i_Corner.substr(firstSlash + 1);
    const std::size_t secondSlash = rest.find('/');
    const std::string_view texCoord = rest.substr(0, secondSlash);
    // An empty middle part is fine as long as a normal follows, as in "7//3"; the check for a
    // missing second slash below turns "7/" away.
    if (!texCoord.empty())
        if (std::string error =
                CheckIndex(texCoord, i_Before.TexCoords, i_Total.TexCoords, "texture coordinate");
            !error.empty())
            return error;
    if (secondSlash == std::string_view::npos)
        return texCoord.empty() ? fmt::format("corner '{}' has an empty texture coordinate", i_Corner) : "";
    return CheckIndex(rest.substr(secondSlash + 1), i_Before.Normals, i_Total.Normals, "normal");
}

// Checks the statements the mesh is built from; other statements (groups, materials, smoothing,
// lines) are left to the parser, which ignores what it does not use.
std::optional<TextProblem> CheckObjText(std::string_view i_Text)
{
    ElementCounts counts;
    std::vector<FaceLine> faces;
    std::size_t number = 0;
    std::size_t start = 0;
    // The <= gives empty text, and the empty rest after a final newline, one harmless pass as a
    // blank line. The last line ends at the text's size, so start then becomes size + 1 and the
    // loop stops.
    while (start <= i_Text.size())
    {
        const std::size_t end = std::min(i_Text.find('\n', start), i_Text.size());
        std::string_view line = i_Text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Files with Windows line endings leave a carriage return here, which would otherwise
        // stick to the last token and make its number fail.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::vector<std::string_view> tokens = Tokens(line);
        if (tokens.empty() || tokens[0].starts_with('#'))
            continue;
        const std::string_view keyword = tokens[0];
        const std::size_t values = tokens.size() - 1;
        if (keyword == "v" || keyword == "vn" || keyword == "vt")
        {
            const bool countFits = keyword == "v"    ? values == 3 || values == 4 || values == 6
                                   : keyword == "vn" ? values == 3
                                                     : values == 2 || values == 3;
            if (!countFits)
            {
                const char* expected = keyword == "v" ? "3 coordinates (4 with w, or 3 and an r g b colour)"
                                       : keyword == "vn" ? "3 coordinates"
                                                         : "2 coordinates (3 with w)";
                return TextProblem{LineName(number),
                                   fmt::format("'{}' needs {}, found {} values", keyword, expected, values)};
            }
            for (std::size_t i = 1; i < tokens.size(); ++i)
                if (!IsFiniteNumber(tokens[i]))
                    return TextProblem{LineName(number),
                                       fmt::format("'{}' is not a finite number", tokens[i])};
            (keyword == "v" ? counts.Positions : keyword == "vn" ? counts.Normals : counts.TexCoords) += 1;
        }
        else if (keyword == "f")
        {
            if (values < 3)
                return TextProblem{LineName(number),
                                   fmt::format("a face needs at least 3 corners, found {}", values)};
            // Stores a copy of the counts as they stand at this line, which the face's negative
            // indices are resolved against.
            faces.push_back({number, counts, {tokens.begin() + 1, tokens.end()}});
        }
    }
    for (const FaceLine& face : faces)
        for (const std::string_view corner : face.Corners)
            if (std::string error = CheckCorner(corner, face.Before, counts); !error.empty())
                return TextProblem{LineName(face.Number), std::move(error)};
    if (faces.empty())
        return TextProblem{{}, "the file has no faces"};
    return std::nullopt;
}

// Identifies one mesh vertex: corners share it only when all three indices agree. A cube with 8
// positions and one normal per side thus becomes 24 vertices, 4 for each of 6 sides. A negative
// texture coordinate or normal index means the corner has none.
struct CornerKey
{
    int Position;
    int TexCoord;
    int Normal;
    friend bool operator==(const CornerKey&, const CornerKey&) = default;
};

struct CornerKeyHash
{
    // Absent indices are negative and wrap to large unsigned values, which is well defined.
    // Colliding hashes cost only time, since equality compares the full key.
    std::size_t operator()(const CornerKey& i_Key) const
    {
        const std::size_t h = static_cast<std::size_t>(i_Key.Position) * 73856093u;
        return h ^ (static_cast<std::size_t>(i_Key.TexCoord) * 19349663u) ^
               (static_cast<std::size_t>(i_Key.Normal) * 83492791u);
    }
};

// Mirroring x takes right-handed file coordinates into the world's left-handed ones.
glm::vec3 FromFile(const std::vector<tinyobj::real_t>& i_Values, int i_Index)
{
    const auto at = static_cast<std::size_t>(i_Index) * 3;
    return {-i_Values[at], i_Values[at + 1], i_Values[at + 2]};
}

// Relies on the text having passed CheckObjText: position indices are used here without a range
// check.
Mesh BuildMesh(const tinyobj::attrib_t& i_Attributes, const std::vector<tinyobj::shape_t>& i_Shapes,
               std::string i_Name)
{
    std::unordered_map<CornerKey, std::uint32_t, CornerKeyHash> vertexOf;
    std::vector<CornerKey> corners;
    std::vector<std::uint32_t> indices;
    bool allNormals = true;
    bool anyTexCoords = false;
    for (const tinyobj::shape_t& shape : i_Shapes)
    {
        for (const tinyobj::index_t& index : shape.mesh.indices)
        {
            const CornerKey key{index.vertex_index, index.texcoord_index, index.normal_index};
            // One corner without a normal discards the file's normals for the whole mesh, whereas
            // a single texture coordinate is enough to give every vertex one.
            allNormals = allNormals && key.Normal >= 0;
            anyTexCoords = anyTexCoords || key.TexCoord >= 0;
            // A new key gets the next free vertex number, a known key keeps its own. Pushing to
            // corners only for new keys keeps corners[n] describing vertex n, which the loop below
            // depends on.
            const auto [found, added] = vertexOf.try_emplace(key, static_cast<std::uint32_t>(corners.size()));
            if (added)
                corners.push_back(key);
            indices.push_back(found->second);
        }
    }

    const bool hasColors = i_Attributes.colors.size() == i_Attributes.vertices.size();
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    for (const CornerKey& corner : corners)
    {
        positions.push_back(FromFile(i_Attributes.vertices, corner.Position));
        if (allNormals)
        {
            // Normals are mirrored in x just like the positions, so that (1, 0, 0) becomes (-1, 0,
            // 0) and still points out of the mirrored surface.
            const glm::vec3 normal = FromFile(i_Attributes.normals, corner.Normal);
            // A zero normal in the file cannot be used; the normals are computed instead.
            allNormals = glm::length(normal) > 0.0f;
            // Once a zero normal has cleared allNormals, later corners skip this block and the
            // array stays shorter than the positions. It is not used in that case.
            normals.push_back(allNormals ? glm::normalize(normal) : normal);
        }
        if (hasColors)
        {
            const auto at = static_cast<std::size_t>(corner.Position) * 3;
            colors.emplace_back(i_Attributes.colors[at], i_Attributes.colors[at + 1],
                                i_Attributes.colors[at + 2]);
        }
        if (anyTexCoords)
        {
            // For a corner without a texture coordinate this offset is a wrapped, meaningless
            // number; the test below keeps it from being used and supplies zero instead.
            const auto at = static_cast<std::size_t>(corner.TexCoord) * 2;
            uvs.push_back(corner.TexCoord >= 0
                              ? glm::vec2(i_Attributes.texcoords[at], i_Attributes.texcoords[at + 1])
                              : glm::vec2(0.0f));
        }
    }

    // Positions must be set first, because the other setters measure their arrays against the
    // vertex count and changing that count drops them. Colours or texture coordinates that were
    // not collected are passed as empty arrays, which the mesh accepts.
    Mesh mesh(std::move(i_Name));
    mesh.SetPositions(std::move(positions));
    mesh.SetColors(std::move(colors));
    mesh.SetUvs(std::move(uvs));
    mesh.SetIndices(std::move(indices));
    // Has to follow SetIndices, since computing smooth normals needs the triangles.
    if (allNormals)
        mesh.SetNormals(std::move(normals));
    else
        mesh.RecalculateNormals(NormalMode::Smooth);
    return mesh;
}

} // namespace

std::string MeshLoadResult::Error() const
{
    return Location.empty() ? fmt::format("{}: {}", File, Message)
                            : fmt::format("{}: {}: {}", File, Location, Message);
}

MeshLoadResult ObjMeshLoader::Parse(std::string_view i_Text, std::string_view i_SourceName)
{
    if (std::optional<TextProblem> problem = CheckObjText(i_Text))
        return {nullptr, std::string(i_SourceName), std::move(problem->Location),
                std::move(problem->Message)};

    // LoadObj is asked to triangulate, so each face arrives as groups of three indices, the
    // multiple SetIndices insists on.
    tinyobj::attrib_t attributes;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warning;
    std::string error;
    std::istringstream stream{std::string(i_Text)};
    // No material reader: material libraries are not opened. Colours only when every vertex has one.
    if (!tinyobj::LoadObj(&attributes, &shapes, &materials, &warning, &error, &stream, nullptr, true, false))
        return {nullptr, std::string(i_SourceName), {}, error.empty() ? warning : error};
    // On success the file, location and message stay empty; only the mesh is filled in.
    return {std::make_shared<Mesh>(BuildMesh(attributes, shapes, std::string(i_SourceName))), {}, {}, {}};
}

// A parse failure is passed on unchanged, as it already carries the path given as the source name.
MeshLoadResult ObjMeshLoader::LoadFile(const std::filesystem::path& i_File)
{
    std::string problem;
    const std::optional<std::string> text = ReadFileLimited(i_File, problem);
    if (!text)
        return {nullptr, i_File.string(), {}, std::move(problem)};
    MeshLoadResult result = Parse(*text, i_File.string());
    // Parse has named the mesh after the full path, so "meshes/Barrel.obj" is shortened to
    // "Barrel" here. A failed load has no mesh to rename.
    if (result.Loaded)
        result.Loaded->SetName(i_File.stem().string());
    return result;
}

} // namespace Lumo::Engine
