#pragma once
// Reads a template or scene file into prototypes (see Template.h for what they are).
//
// A template file is one object node; a scene file is {"scene": NAME, "objects": [node, ...]}.
// An object node:
//   {"name": "Enemy", "id": "enemy", "tag": "Character", "layer": "Character", "active": true,
//    "position": [0, 0, 0], "rotation": [0, 90, 0] (Euler degrees), "scale": [1, 1, 1],
//    "components": [{"type": "CharacterGun", "id": "gun", "enabled": true, "fields": {...}}],
//    "children": [node, ...]}
// Every key is optional (a node without a name is "GameObject"). A node may instead be an
// instance of another template, with its pose, flags and any field overridden, and with extra
// components and children:
//   {"template": "templates/Enemy.json", "id": "enemy2", "name": "Enemy 2", "position": [...],
//    "overrides": [{"path": "Body/Gun", "active": false,
//                   "component": "Weapon", "fields": {"m_FireRate": 0.2}}]}
// "path" in an override is below the instance's root ("." or no path: the root itself); the
// component is the first of that type on the object. Ids are local to their file; references in
// fields and overrides are resolved in the file they are written in.
//
// Loading fails as a whole: on any problem nothing of the file stays in the prototype scene.

namespace Lumo::Engine
{

class AssetLoadContext;
class Template;

class TemplateLoader
{
public:
    static bool Load(AssetLoadContext& io_Context, Template& io_Template);
};

} // namespace Lumo::Engine
