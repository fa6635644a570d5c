#pragma once
// Until the game has its welcome screen, a person at the window starts the loaded level with the
// first tap on the play field. `lumo play` holds one of these while it runs; headless runs start
// their levels through scripts and bots instead, and `lumo shot` starts it as soon as it is loaded.

namespace Lumo::App::Sim
{

// Starts the level when one is loaded with its player and not yet started; true when it did.
bool StartLoadedLevel();

class TapStartsLevel
{
public:
    TapStartsLevel();
    ~TapStartsLevel();
    TapStartsLevel(const TapStartsLevel&) = delete;
    TapStartsLevel& operator=(const TapStartsLevel&) = delete;
};

} // namespace Lumo::App::Sim
