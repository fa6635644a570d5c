#pragma once
// A 3D coin visual with several alternative models as children: when it is created it shows one of
// them, chosen at random, and hides the others.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class CoinEarn3D : public Engine::Component
{
public:
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

protected:
    void Awake() override;
};

} // namespace Lumo::Game::UI
