#pragma once
// The game screens' one way to a rewarded video (revive, trying a skin, the slot machine's extra
// spin): it asks the ads facade only when a video is loaded and reports, when the video closes,
// whether the reward was earned. No video loaded: nothing happens and the callback never runs.

#include <functional>
#include <string_view>

namespace Lumo::Game::Managers
{

class AdsHelperManager
{
public:
    // Whether the reward was earned.
    using RewardVideoClose = std::function<void(bool i_IsRVSuccess)>;

    // Created on first use, never destroyed.
    static AdsHelperManager& Instance();

    // True when the video was shown; the callback then runs once, when it closes.
    bool ShowRewardVideo(std::string_view i_PlacementId, RewardVideoClose i_RewardVideoClose);
    static bool IsRewardVideoLoaded();

private:
    AdsHelperManager() = default;
};

} // namespace Lumo::Game::Managers
