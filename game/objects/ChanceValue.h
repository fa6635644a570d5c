#pragma once
// A designer's probability; every read of Value is a new draw that succeeds with that chance.
// Used wherever something should happen only some of the time (enemies bursting into pieces).

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

struct ChanceValue
{
    float Chance = 0.0f; // 0..1

    ChanceValue() = default;
    explicit ChanceValue(const float i_Chance) : Chance(i_Chance) {}

    // Draws r uniformly in [0, 1] and answers r <= Chance, so a chance of 0 still succeeds on a
    // draw of exactly 0.
    bool Value() const;
    ChanceValue Clone() const { return *this; }

    void Reflect(Engine::Reflector& io_Reflector);
};

} // namespace Lumo::Game::Objects
