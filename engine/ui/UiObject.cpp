/*
 * Creates a scene object and returns the RectTransform added to it, so callers can place it
 * straight away.
 */
#include "engine/ui/UiObject.h"

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"

namespace Lumo::Engine
{

RectTransform& CreateUiObject(Scene& io_Scene, std::string i_Name, Transform* i_Parent)
{
    return io_Scene.CreateGameObject(std::move(i_Name), i_Parent).AddComponent<RectTransform>();
}

} // namespace Lumo::Engine
