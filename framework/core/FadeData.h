#pragma once
// The full-screen cover used behind every restart.

#include "engine/assets/Reflector.h"
#include "engine/math/Color.h"

namespace OrvaneSDKSlim
{

struct FadeData
{
    float Time = 0.3f;  // seconds of one fade
    float Alpha = 1.0f; // alpha of the closed cover
    Lumo::Engine::Color Color{0.0f, 0.0f, 0.0f, 1.0f};

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Time", Time);
        io_Reflector.Field("Alpha", Alpha);
        io_Reflector.Field("Color", Color);
    }
};

} // namespace OrvaneSDKSlim
