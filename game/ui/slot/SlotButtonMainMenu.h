#pragma once
// The main menu's slot machine button: its badge shows exactly while a free pull is ready. The
// press itself is scene data (it opens the machine's screen).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class SlotButtonMainMenu : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void OnEnable() override { refresh(); }
    void Update() override { refresh(); }

private:
    void refresh() const;

    Engine::Ref<Engine::GameObject> m_Indicator; // the free-pull badge
};

} // namespace Lumo::Game::UI
