#pragma once
// The try-once button's two looks: the video look when tries are paid with a rewarded video, the
// coin look when they are paid with coins (the shop settings say which), chosen when it shows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class GameObject;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class TryOnceController : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::GameObject> m_RV;
    Engine::Ref<Engine::GameObject> m_Coins;
};

} // namespace Lumo::Game::UI
