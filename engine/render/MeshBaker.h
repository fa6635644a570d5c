#pragma once
// Freezes a posed hierarchy of mesh parts into one static mesh: what a body looks like at the moment
// it bursts into pieces, kept as the piece's own mesh (and collision shape).

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace Lumo::Engine
{

// Every visible part under the root (objects active in the hierarchy with a MeshFilter holding a
// mesh and an enabled MeshRenderer, the root itself included) in its current world pose, expressed
// in the root's local space: a mesh drawn at the root's pose covers exactly what the parts covered.
// Normals follow non-uniform scales, mirroring scales keep the faces' fronts outside, and an
// attribute that only some parts carry is filled in for the others (computed smooth normals, white,
// texture coordinate zero). No visible part gives an empty mesh.
Mesh BakeMeshHierarchy(const Transform& i_Root);

} // namespace Lumo::Engine
