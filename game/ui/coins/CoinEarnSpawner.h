#pragma once
// The HUD element at the coin counter that turns collected gems into flying coin icons: each pick-up
// spawns an icon (from the development configuration's CoinEarn template, parked icons first) where
// the gem is seen on the screen, and the icon flies to the spawner and credits the gem's Count when
// it lands. Its flight time comes from the presentation stream of random numbers, so the icons do
// not change how a seeded level plays. A pick-up that arrives while the spawner is not active in
// the scene is dropped without credit.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Camera;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{
class Gem;
} // namespace Lumo::Game::Objects

namespace Lumo::Game::UI
{

class CoinEarnIcon;

class CoinEarnSpawner : public Engine::Component
{
public:
    // An icon for the gem, already flying; null when dropped or when no icon can be made.
    CoinEarnIcon* Spawn(const Objects::Gem& i_Gem);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void pickup(Objects::Gem& i_Gem);

    Engine::Ref<Engine::Camera> m_MainCamera; // held between pick-ups
};

} // namespace Lumo::Game::UI
