#pragma once
// Starts a loaded level as a player does: a tap on the welcome screen's TapToStart button through
// the pointer input. The --levels runner and the bench start every level this way, so the bots pass
// through the screens, and a welcome screen that cannot start the level fails their run instead of
// being stepped around. Called once the level is built and the game waits to be started. An ad on
// the screen (an interstitial at the level load) is watched and closed first, as a player does; the
// time it takes does not count against the welcome screen. A rate-us popup over the screen is
// answered "Later", as a player would.

#include <string>

namespace Lumo::App::Sim
{

class AdWatcher;
class SimSession;

// Runs frames, tapping the button whenever it is shown and interactable (its screen sets it up once
// it has opened, behind the opening cover), until the level is being played; false with a sentence
// when the scene has no welcome screen or the level did not start within a few seconds.
bool StartLevelByWelcomeTap(SimSession& io_Session, std::string& o_Problem);
bool StartLevelByWelcomeTap(SimSession& io_Session, AdWatcher& io_Ads, std::string& o_Problem);

} // namespace Lumo::App::Sim
