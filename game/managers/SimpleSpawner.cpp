/*
 * Rebuilds a row of template copies from scratch on every Spawn call, so repeated calls do not
 * pile up copies.
 */
#include "game/managers/SimpleSpawner.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::Managers
{

void SimpleSpawner::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Template", Template);
    io_Reflector.Field("Count", Count);
    io_Reflector.Field("Delta", Delta);
}

void SimpleSpawner::Spawn()
{
    // Clearing comes before the template check, so a missing template leaves the row empty.
    LevelSpawner::RemoveAllChild(GetTransform());
    if (Template.Get() == nullptr)
        return;
    for (std::int32_t i = 0; i < Count; ++i)
    {
        Engine::GameObject* const copy = Engine::Instantiate(*Template.Get(), GetScene(), &GetTransform());
        if (copy == nullptr)
            return;
        // With Delta (2, 0, 0) and Count 3 the copies stand at local x 0, 2 and 4.
        copy->GetTransform().SetLocalPositionAndRotation(Delta * static_cast<float>(i),
                                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

} // namespace Lumo::Game::Managers
