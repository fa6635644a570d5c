// `lumo shot`: one frame of the game drawn off-screen into a PNG file. The run lives in app/shot
// (ShotRun).

#include "app/Command.h"
#include "app/shot/ShotRun.h"

#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <variant>

namespace Lumo::App
{

// Makes one picture by parsing the options, handing the whole job to RunShot and reducing its
// result to an exit code. A written picture answers 0 and this command prints nothing, since the
// file is the result. A bad command line answers 2 before any run begins, and whatever else stops
// the picture answers 1 with its problem on standard error.
const std::string_view ShotUsage =
    "Usage: lumo shot [--level N | --level-file FILE] [--at SECONDS] [--script FILE] [--bot NAME]\n"
    "                 [--screen NAME] [--launch N] [--size WxH] [--dummy-ads] [--remote-config URL|FILE]\n"
    "                 [--data-dir DIR] [--assets DIR] --out FILE.png\n\n"
    "Boots the game (scenes/main.json) headless in a fresh temporary data folder (or DIR), runs it\n"
    "at the fixed frame time of 1/60 s to the given moment, draws that frame off-screen (no display\n"
    "needed) and writes it as a PNG picture.\n\n"
    "  --level N         start at level N instead of the first level\n"
    "  --level-file FILE play the level template FILE (from outside the assets folder) as every level\n"
    "  --at SECONDS      the moment of the picture, in seconds of the run (default 1.5: the level runs)\n"
    "  --script FILE     play a script on the way, as 'lumo sim --script' does\n"
    "  --bot NAME        let a bot play on the way: aim, player or idle\n"
    "  --screen NAME     picture a menu screen: Screen_Welcome (the level waits for its tap), or Game,\n"
    "                    Top, Tutorial, PausePanel, SettingsPanel, ShopScreen, SlotMachineScreen,\n"
    "                    Screen_GDPR (the consent screen) opened over the running level, RateUsPopUp\n"
    "                    (the rate-us popup),\n"
    "                    AdsInterstitialPreview, the countdown before an interstitial, started there,\n"
    "                    or RewardedVideo and Interstitial, an ad of the local ad network requested\n"
    "                    there (pictured 2.5 s later; an interstitial needs them enabled remotely)\n"
    "  --launch N        run as the game's N-th launch (default 1); from 2 on the cross-promotion\n"
    "                    panel shows while a level waits (with --screen Screen_Welcome)\n"
    "  --size WxH        the picture's size in pixels (default 540x960)\n"
    "  --dummy-ads       a rewarded video counts as loaded, so a death offers a continue\n"
    "  --remote-config URL|FILE  the remote configuration document fetched at the start\n"
    "                    (tools/remote-configs/ads-everywhere.json turns every ad type on)\n"
    "  --data-dir DIR    play on the preferences store in DIR (progress, coins, skins) instead of a\n"
    "                    fresh temporary one\n"
    "  --assets DIR      the game's assets (default: the folder 'assets' in the current folder)\n"
    "  --out FILE.png    where the picture goes; a picture already there is replaced only once the\n"
    "                    new one is complete\n\n"
    "Exits with 0 when the picture is written, 1 when the run or the picture fails, 2 for a bad\n"
    "command line.\n";

// Settles the exit code in a fixed order: ParseShotArguments yields either options or a complaint,
// a complaint ends here with 2, and only options lead to a run.
ExitCode RunShotCommand(Arguments i_Arguments)
{
    std::variant<Sim::ShotOptions, std::string> parsed = Sim::ParseShotArguments(i_Arguments);
    // get_if answers null when parsed holds options, so this one test tells the two apart. The
    // complaint belongs to parsed and is printed while parsed is still alive.
    if (const std::string* const problem = std::get_if<std::string>(&parsed))
        return BadCommandLine("shot", *problem);
    // parsed can only hold options at this point, so std::get does not throw.
    const Sim::ShotResult result = Sim::RunShot(std::get<Sim::ShotOptions>(parsed));
    // Only Written counts as success, so an outcome of another kind, even one added later, is
    // reported as a failed job.
    if (result.Outcome == Sim::ShotOutcome::Written)
        return ExitCode::Success;
    fmt::print(stderr, "lumo shot: {}\n", result.Problem);
    return ExitCode::JobFailed;
}

} // namespace Lumo::App
