#pragma once
// What the bots can shoot at: the awake, living enemies and the targets a level needs destroyed that
// the main camera sees in reach, each with its screen point. The bots hold one scan each and ask it
// every frame; it keeps what it found between frames, since a scene-wide search each frame costs
// more than the aiming itself.

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterEnemyBase.h"
#include "game/objects/TargetBase.h"

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace Lumo::App::Sim
{

struct SimTargetSight
{
    const Engine::Component* Object = nullptr; // the enemy or target seen
    glm::vec2 Screen{0.0f};                    // where the bots aim at it, in screen pixels
    float Distance = 0.0f;                     // from the player, in world units
};

class SimTargetScan
{
public:
    // How far from the player an enemy may be to be shot at, in world units.
    static constexpr float k_Reach = 30.0f;
    // The height above an enemy's feet the bots aim at.
    static constexpr float k_AimHeight = 1.0f;
    static constexpr float k_TargetAimHeight = 0.3f;

    // Calls i_Seen for everything in sight, in no particular order.
    void ForEachInSight(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera,
                        const std::function<void(const SimTargetSight&)>& i_Seen);
    // The nearest of them, if any.
    std::optional<SimTargetSight> Nearest(const Engine::Scene& i_Scene, const Engine::Camera& i_Camera);

    // The living main player, or null.
    const Game::Characters::CharacterBase* MainPlayer(const Engine::Scene& i_Scene);

private:
    // Frames between two searches of the scene for enemies and targets; a level builds them all
    // at once, so a new one is only ever this late.
    static constexpr int k_RescanFrames = 30;

    void rescan(const Engine::Scene& i_Scene);

    Engine::Ref<Game::Characters::CharacterBase> m_Player;
    std::vector<Engine::Ref<Game::Characters::CharacterEnemyBase>> m_Enemies;
    std::vector<Engine::Ref<Game::Objects::TargetBase>> m_Targets;
    int m_FramesToRescan = 0;
};

} // namespace Lumo::App::Sim
