#pragma once
// How the floating earn message ("+25") over a pick-up in the scene appears, rises and fades, in
// three phases after a start state, and the burst of particles that may go with it.

#include "engine/assets/EaseNames.h"
#include "engine/assets/Reflector.h"
#include "engine/math/Color.h"
#include "framework/core/CollectableAnimationEnums.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace OrvaneSDKSlim
{

struct SimpleTextAnimData
{
    bool IsShowPanel = false; // show the background panel in PanelColor
    bool IsShowText = true;   // without the panel: show text and icon
    Lumo::Engine::Color PanelColor{0.0f, 0.0f, 0.0f, 0.5f};
    float StartScale = 0.5f;     // uniform scale at the start
    float StartFade = 0.0f;      // alpha at the start
    float StartOffset = 0.0f;    // world units up at the start
    float AppearDuration = 0.2f; // seconds
    float AppearScale = 1.0f;
    float AppearFade = 1.0f;
    float AppearOffset = 0.3f; // world units up, relative
    Lumo::Engine::Ease AppearEase = Lumo::Engine::Ease::OutBack;
    float MoveDuration = 0.5f;
    float MoveScale = 1.0f;
    float MoveFade = 1.0f;
    float MoveOffset = 0.3f;
    Lumo::Engine::Ease MoveEase = Lumo::Engine::Ease::Linear;
    float DisappearDuration = 0.25f;
    float DisappearScale = 0.8f;
    float DisappearFade = 0.0f;
    float DisappearOffset = 0.2f;
    Lumo::Engine::Ease DisappearEase = Lumo::Engine::Ease::InQuad;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsShowPanel", IsShowPanel);
        io_Reflector.Field("IsShowText", IsShowText);
        io_Reflector.Field("PanelColor", PanelColor);
        io_Reflector.Field("StartScale", StartScale);
        io_Reflector.Field("StartFade", StartFade);
        io_Reflector.Field("StartOffset", StartOffset);
        io_Reflector.Field("AppearDuration", AppearDuration);
        io_Reflector.Field("AppearScale", AppearScale);
        io_Reflector.Field("AppearFade", AppearFade);
        io_Reflector.Field("AppearOffset", AppearOffset);
        io_Reflector.Field("AppearEase", AppearEase);
        io_Reflector.Field("MoveDuration", MoveDuration);
        io_Reflector.Field("MoveScale", MoveScale);
        io_Reflector.Field("MoveFade", MoveFade);
        io_Reflector.Field("MoveOffset", MoveOffset);
        io_Reflector.Field("MoveEase", MoveEase);
        io_Reflector.Field("DisappearDuration", DisappearDuration);
        io_Reflector.Field("DisappearScale", DisappearScale);
        io_Reflector.Field("DisappearFade", DisappearFade);
        io_Reflector.Field("DisappearOffset", DisappearOffset);
        io_Reflector.Field("DisappearEase", DisappearEase);
    }
};

struct ParticlesData
{
    float ItemCost = 10.0f;                  // amount per particle
    float MaxAmount = 15.0f;                 // most particles
    glm::vec2 ParticlesLifetime{0.4f, 0.8f}; // seconds, min and max
    glm::vec2 ParticlesSize{0.1f, 0.2f};     // min and max
    glm::vec2 Speed{1.0f, 2.0f};             // min and max
    float SpawnConeAngle = 25.0f;            // degrees
    float SpawnConeRadius = 0.1f;
    glm::vec3 SpawnParticlesOffset{0.0f};
    float SpawnDelay = 0.0f; // seconds of real time

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("ItemCost", ItemCost);
        io_Reflector.Field("MaxAmount", MaxAmount);
        io_Reflector.Field("ParticlesLifetime", ParticlesLifetime);
        io_Reflector.Field("ParticlesSize", ParticlesSize);
        io_Reflector.Field("Speed", Speed);
        io_Reflector.Field("SpawnConeAngle", SpawnConeAngle);
        io_Reflector.Field("SpawnConeRadius", SpawnConeRadius);
        io_Reflector.Field("SpawnParticlesOffset", SpawnParticlesOffset);
        io_Reflector.Field("SpawnDelay", SpawnDelay);
    }
};

struct EarnMessageAnimData
{
    eEarnMessageAnimMode AnimMode = eEarnMessageAnimMode::SimpleText;
    SimpleTextAnimData SimpleTextAnimMode;
    float SizeMultiplier = 1.0f; // uniform scale of the whole message
    bool IsSpawnParticles = false;
    ParticlesData Particles;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("AnimMode", AnimMode);
        io_Reflector.Field("SimpleTextAnimMode", SimpleTextAnimMode);
        io_Reflector.Field("SizeMultiplier", SizeMultiplier);
        io_Reflector.Field("IsSpawnParticles", IsSpawnParticles);
        io_Reflector.Field("Particles", Particles);
    }
};

} // namespace OrvaneSDKSlim
