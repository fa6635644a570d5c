#pragma once
// Spins its object at a steady rate (fans, signs, props): RotationVector * Speed degrees per
// second of game time, in the frame pass the designer picks so it can follow physics or movement.

#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Scenery
{

class SimpleRotator final : public Engine::Component
{
public:
    enum class eUpdateType
    {
        Update = 0,      // every frame
        FixedUpdate = 1, // every physics step
        LateUpdate = 2   // after movement
    };

    eUpdateType UpdateType = eUpdateType::Update;
    float Speed = 1.0f;
    glm::vec3 RotationVector{0.0f, 90.0f, 0.0f};

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Turn(eUpdateType i_Pass);
};
LUMO_ENUM_NAMES(SimpleRotator::eUpdateType, Update, FixedUpdate, LateUpdate)

} // namespace Lumo::Game::Scenery
