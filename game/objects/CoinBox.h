#pragma once
// A shootable box that pays coins: when a bullet breaks it, its lid swings open, it pays the
// configured number of gems one after another (each collected at once, so each flies to the coin
// counter from the box), and then it shrinks away. The waits follow game time, so a box broken in
// slow motion pays out more slowly.

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "game/objects/TargetBase.h"

namespace Lumo::Engine
{
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{

class Gem;

class CoinBox : public TargetBase
{
public:
    // How the box shrinks away once it has paid.
    struct HideAnimationData
    {
        float Time = 0.3f;  // seconds
        float Delay = 0.2f; // seconds before the shrink starts
        Engine::Ease Ease = Engine::Ease::InBack;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // Where and what the box pays out.
    struct CoinSpawntData
    {
        Engine::Ref<Engine::Transform> Position; // where gems appear
        Engine::TemplateRef<Gem> CoinTemplate;
        float Delay = 0.1f; // seconds of game time between gems

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // The lid and how it opens.
    struct TopData
    {
        Engine::Ref<Engine::Transform> Transform; // the lid node
        float Time = 0.25f;                       // seconds
        float Angle = -110.0f;                    // degrees about the lid's x axis

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // Counts as dead, then stays visible to open and pay out.
    void setDie(const DamageData& i_DamageData, glm::vec3 i_ExplosionPosition) override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    HideAnimationData m_HideAnimationData;
    CoinSpawntData m_CoinSpawntData;
    TopData m_Top;

private:
    Engine::Routine coinRoutine();
    void spawnCoin(std::int32_t i_OneGrant);
};

} // namespace Lumo::Game::Objects
