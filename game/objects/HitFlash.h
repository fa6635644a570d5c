#pragma once
// Flashes a character's body toward a bright colour for a moment when a hit lands on it, so every
// hit on an enemy reads at a glance. It sits on the character's root object and listens to the
// characters' damage event; it flashes the renderers that have a material of their own (the parts
// an enemy paints in its kind's colour), never copying shared ones, which would break their batched
// draws, and each flash fades back on real time, so slow motion does not stretch it. The enemy
// templates carry it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace Lumo::Engine
{
class Material;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class HitFlash final : public Engine::Component
{
public:
    Engine::Color FlashColor{1.0f, 1.0f, 1.0f, 1.0f}; // what the body turns toward
    float Amount = 0.75f;                             // how far toward it (0..1) at the hit
    float Seconds = 0.12f;                            // real seconds back to normal

    // Starts (or restarts) a flash; what a hit on the character calls.
    void Flash();
    bool IsFlashing() const { return m_Left > 0.0f; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Painted
    {
        std::shared_ptr<Engine::Material> Material;
        Engine::Color Original;
    };

    void paint(float i_Share);
    void restore();

    std::vector<Painted> m_Painted;
    float m_Left = 0.0f;
};

} // namespace Lumo::Game::Objects
