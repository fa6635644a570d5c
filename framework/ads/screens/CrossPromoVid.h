#pragma once
// The house cross-promotion panel: a promo clip of another game with a line of text, a play
// button (the clip itself is one too) that opens the game's store page, and a close button. It
// follows the game manager's level events: from the second launch on it shows at every level load
// until the player closes it once; after that it comes back after ShowGameOverCountdown lost or
// ShowGameWonCountdown won levels counted since it was last shown. It never shows on the first
// launch unless ShowOnFirstLaunch. Each time it is shown it picks a promoted game and a text at
// random and slides in from the mirrored side on real time. A clip that cannot play closes it.

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ads/screens/AdConfiguration.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Engine
{
class Button;
class RectTransform;
class Reflector;
class Text;
class VideoPlayer;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

namespace GameManagerV1
{
class GameManagerBase;
}

class CrossPromoVid : public Lumo::Engine::Component
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    bool IsShown() const;
    const AdConfiguration* CurrentAd() const { return m_CurrentAd; }
    int GameOverCounter() const { return m_GameOverCounter; }
    int GameWonCounter() const { return m_GameWonCounter; }

    // Opens the current game's store page (the play button and a tap on the clip).
    void onPlay();
    // The close button: hides the panel and starts counting levels.
    void closeWindow();

    Lumo::Engine::Ref<Lumo::Engine::Button> m_PlayBtn;
    Lumo::Engine::Ref<Lumo::Engine::Button> m_CloseBtn;
    // What slides in.
    Lumo::Engine::Ref<Lumo::Engine::RectTransform> m_Parent;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_Promotext;
    // Plays the clip; a button on its object makes the clip a play button.
    Lumo::Engine::Ref<Lumo::Engine::VideoPlayer> m_VideoPlayer;
    // One is shown at random each time.
    std::vector<std::string> m_PromoTexts;
    // The promoted games, one picked at random each time.
    std::vector<Lumo::Engine::AssetRef<AdConfiguration>> m_AdConfigs;
    // Lost levels after which a closed panel shows again.
    int ShowGameOverCountdown = 3;
    // Won levels after which a closed panel shows again.
    int ShowGameWonCountdown = 3;
    // Show on the very first launch too.
    bool ShowOnFirstLaunch = false;

    // Seconds of real time the slide-in takes.
    static constexpr float k_SlideSeconds = 0.25f;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void onLevelStarted();
    void onLevelLoaded();
    void onLevelFailedNoContinue();
    void onLevelCompleted();
    void onVideoError(Lumo::Engine::VideoPlayer& i_Player, const std::string& i_Problem);
    void show();
    void setShown(bool i_Shown);
    static std::int32_t launchCount();
    template <typename T> static const T* pickAtRandom(const std::vector<T>& i_Items);

    Lumo::Engine::Ref<GameManagerV1::GameManagerBase> m_GameManager;
    const AdConfiguration* m_CurrentAd = nullptr;
    int m_GameOverCounter = 0;
    int m_GameWonCounter = 0;
    bool m_StartCounters = false;
};

} // namespace OrvaneSDKSlim
