#pragma once
// One collectable type's settings: its starting balance, the sprite of its flying icons and the
// size of its earn particles.

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflector.h"
#include "engine/ui/Sprite.h"
#include "framework/core/eCollectableType.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

struct CollectableData
{
    // The stored balance before anything was stored.
    std::int32_t InitialValue = 0;
    // The icon of the type's flying icons, counters and earn messages.
    Lumo::Engine::AssetRef<Lumo::Engine::Sprite> CollectableSprite;
    // Per-axis factor of the earn particles' size.
    glm::vec3 ParticlesSize{1.0f, 1.0f, 1.0f};
    // Always the dictionary key this entry is stored under.
    eCollectableType Type = eCollectableType::Coin;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("InitialValue", InitialValue);
        io_Reflector.Field("CollectableSprite", CollectableSprite);
        io_Reflector.Field("ParticlesSize", ParticlesSize);
        io_Reflector.Field("Type", Type);
    }
};

} // namespace OrvaneSDKSlim
