#pragma once
// The back key (Escape on the desktop, as a phone's back button): closes the first open screen of
// m_ClosesInOrder (the settings panel before the pause panel under it); with none of them open
// during play it opens m_OpensDuringPlay. Sits on the parent of the screens, checked every frame.

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::UI
{

class BackKeyHandler : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    // What one press of the back key does.
    void Back() const;

    std::vector<std::string> m_ClosesInOrder{"SettingsPanel", "PausePanel"}; // top-most first
    std::string m_OpensDuringPlay = "PausePanel"; // opened when nothing of the list is open in play

protected:
    void Update() override;
};

} // namespace Lumo::Game::UI
