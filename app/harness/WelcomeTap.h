#pragma once
// Starts a loaded level as a player does: a tap on the welcome screen's TapToStart button through
// the pointer input. The --levels runner and the bench start every level this way, so the bots pass
// through the screens, and a welcome screen that cannot start the level fails their run instead of
// being stepped around. A rate-us popup over the screen is answered "Later" first, as a player
// would. Called once the level is built and the game waits to be started.

#include <string>

namespace Lumo::App::Sim
{

class SimSession;

// Runs frames, tapping the button whenever it is shown and interactable (its screen sets it up once
// it has opened, behind the opening cover), until the level is being played; false with a sentence
// when the scene has no welcome screen or the level did not start within a few seconds.
bool StartLevelByWelcomeTap(SimSession& io_Session, std::string& o_Problem);

} // namespace Lumo::App::Sim
