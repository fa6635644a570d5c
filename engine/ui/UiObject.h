#pragma once
// Creating interface objects from code: a new object with its RectTransform, as a root or under
// a parent (tools, tests and code-built screens; data-built screens come from templates).

#include <string>

namespace Lumo::Engine
{

class RectTransform;
class Scene;
class Transform;

RectTransform& CreateUiObject(Scene& io_Scene, std::string i_Name, Transform* i_Parent = nullptr);

} // namespace Lumo::Engine
