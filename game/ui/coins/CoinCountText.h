#pragma once
// The HUD coin counter's text: it shows the wallet's balance, and on every credit pulses the
// counter and spawns one visual copy at a parent (at most one per MaxTimeSpawn of game time, so a
// shower of landings does not flood the HUD). Refreshes and purchases only update the number. It
// shows the stored balance when enabled and on every game reset.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

#include <cstdint>

namespace Lumo::Engine
{
class Reflector;
class Text;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class CoinCountText : public Engine::Component
{
public:
    struct AnimationData
    {
        float Time = 0.1f;  // seconds of each half of the pulse; no pulse at 0 or less
        float Scale = 1.2f; // uniform scale at the pulse's peak

        void Reflect(Engine::Reflector& io_Reflector);
    };

    struct IconAnimationData
    {
        Engine::TemplateRef<> Template;        // spawned on a credit; may be empty
        Engine::Ref<Engine::Transform> Parent; // where it is spawned; may be empty
        float MaxTimeSpawn = 0.075f;           // seconds of game time between two spawns
        double LastTimeAnimation = 0.0;        // game clock of the last spawn

        void Reflect(Engine::Reflector& io_Reflector);
    };

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void coinsChanged(std::int32_t i_CoinCount, std::int32_t i_CoinAdd);
    void gameReset();
    void pulse();
    void spawnIcon();

    Engine::Ref<Engine::Text> m_CoinText;
    AnimationData m_Animation;
    IconAnimationData m_IconAnimationData;
    Engine::Sequence m_AnimationSequence;
};

} // namespace Lumo::Game::UI
