#pragma once
// Reads Wavefront OBJ geometry into one Mesh (every object and group of the file together;
// materials and .mtl files are not read, the renderer's Material decides the look). Polygons are
// split into triangles. Vertex colours ("v x y z r g b") are kept when every vertex has them;
// normals are taken when every corner names one, otherwise smooth normals are computed.
//
// OBJ files are right-handed with counter-clockwise front faces (what modelling tools export); the
// loader mirrors x to bring them into the world's left-handed axes, which keeps the same faces in
// front (see Mesh.h).
//
// The file is checked before it is used: a number that does not parse, a missing coordinate, or a
// face corner naming a vertex the file does not define fails the load with the file and line named.

#include "engine/render/Mesh.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

struct MeshLoadResult
{
    std::shared_ptr<Mesh> Loaded; // null when the load failed
    // When it failed: the file, where in it ("line 7"; empty when it concerns the whole file) and what
    // was wrong.
    std::string File;
    std::string Location;
    std::string Message;

    explicit operator bool() const { return Loaded != nullptr; }
    // "meshes/Barrel.obj: line 7: vertex 9 is not defined (the file defines 4)"
    std::string Error() const;
};

class ObjMeshLoader
{
public:
    // The mesh is named after the file's stem.
    static MeshLoadResult LoadFile(const std::filesystem::path& i_File);
    // i_SourceName names the text in errors and becomes the mesh's name.
    static MeshLoadResult Parse(std::string_view i_Text, std::string_view i_SourceName);
};

} // namespace Lumo::Engine
