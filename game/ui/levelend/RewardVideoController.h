#pragma once
// Shows its root object exactly while a rewarded video is ready: the video badge on buttons that
// need one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class GameObject;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class RewardVideoController : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override { refresh(); }
    void Update() override { refresh(); }

private:
    void refresh();

    Engine::Ref<Engine::GameObject> m_Root;
};

} // namespace Lumo::Game::UI
