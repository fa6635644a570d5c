#pragma once
// Shows the floating earn message ("+30") in the scene where each collected gem is seen, through
// the collectable manager's pooled messages. It sits beside the coin counter's icon spawner; the
// message is only a sight, the credit comes from the flying icon.

#include "engine/core/Component.h"

namespace Lumo::Engine
{
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Objects
{
class Gem;
} // namespace Lumo::Game::Objects

namespace Lumo::Game::UI
{

class GemEarnMessage : public Engine::Component
{
public:
    void Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void pickup(Objects::Gem& i_Gem);
};

} // namespace Lumo::Game::UI
