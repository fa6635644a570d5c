#pragma once
// White noise from a seeded xorshift generator: the same seed gives the same sound on every
// machine and standard library, which keeps the generated files byte for byte reproducible.

#include <cstdint>

namespace Lumo::Tools::SfxGen
{

class NoiseSource
{
public:
    explicit NoiseSource(std::uint32_t i_Seed) : m_State(i_Seed == 0 ? 0x9E3779B9u : i_Seed) {}

    // Uniform in [-1, 1).
    double Next() { return NextUnit() * 2.0 - 1.0; }
    // Uniform in [0, 1).
    double NextUnit()
    {
        m_State ^= m_State << 13;
        m_State ^= m_State >> 17;
        m_State ^= m_State << 5;
        return static_cast<double>(m_State >> 8) / static_cast<double>(1u << 24);
    }
    double Between(double i_Low, double i_High) { return i_Low + (i_High - i_Low) * NextUnit(); }

private:
    std::uint32_t m_State;
};

} // namespace Lumo::Tools::SfxGen
