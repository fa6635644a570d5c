#pragma once
// Until the game has its welcome screen, a person at the window starts the loaded level with the
// first tap on the play field. `lumo play` holds one of these while it runs; headless runs start
// their levels through scripts and bots instead, so they do not.

namespace Lumo::App::Sim
{

class TapStartsLevel
{
public:
    TapStartsLevel();
    ~TapStartsLevel();
    TapStartsLevel(const TapStartsLevel&) = delete;
    TapStartsLevel& operator=(const TapStartsLevel&) = delete;

private:
    void tapped() const;
};

} // namespace Lumo::App::Sim
