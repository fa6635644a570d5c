/*
 * Decides when the promotion panel is on screen and what it plays. Level events drive it: a load
 * may call show, a start hides the panel, and losses and wins feed two counters. Activating the
 * object leads to OnEnable, which picks the game and text, starts the clip and wires the play
 * buttons. m_StartCounters separates showing at each load from waiting for the counters, and
 * closeWindow switches to the latter.
 */
#include "framework/ads/screens/CrossPromoVid.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTweens.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ads/screens/CrossPromoStore.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/StorageManager.h"

#include <algorithm>

namespace OrvaneSDKSlim
{

using GameManagerV1::GameManagerBase;

void CrossPromoVid::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_PlayBtn", m_PlayBtn);
    io_Reflector.Field("m_CloseBtn", m_CloseBtn);
    io_Reflector.Field("m_Parent", m_Parent);
    io_Reflector.Field("m_Promotext", m_Promotext);
    io_Reflector.Field("m_VideoPlayer", m_VideoPlayer);
    io_Reflector.Field("m_PromoTexts", m_PromoTexts);
    io_Reflector.Field("m_AdConfigs", m_AdConfigs);
    io_Reflector.Field("ShowGameOverCountdown", ShowGameOverCountdown);
    io_Reflector.Field("ShowGameWonCountdown", ShowGameWonCountdown);
    io_Reflector.Field("ShowOnFirstLaunch", ShowOnFirstLaunch);
}

bool CrossPromoVid::IsShown() const
{
    return GetGameObject().ActiveSelf();
}

void CrossPromoVid::Awake()
{
    Component::Awake();
    m_GameManager = GetScene().FindObjectOfType<GameManagerBase>(true);
    if (Lumo::Engine::Button* const close = m_CloseBtn.Get())
        close->OnClick().Listeners().Add(this, &CrossPromoVid::closeWindow);
    Lumo::Engine::VideoPlayer::ErrorListeners.Add(this, &CrossPromoVid::onVideoError);
    // Without a game manager no level event is followed, and the panel depends on Start, its close
    // button and video errors.
    if (m_GameManager.IsNull())
        return;
    GameManagerBase::OnLevelStarted.Add(this, &CrossPromoVid::onLevelStarted);
    GameManagerBase::OnLevelLoaded.Add(this, &CrossPromoVid::onLevelLoaded);
    GameManagerBase::OnLevelFailedNoContinue.Add(this, &CrossPromoVid::onLevelFailedNoContinue);
    GameManagerBase::OnLevelCompleted.Add(this, &CrossPromoVid::onLevelCompleted);
}

void CrossPromoVid::OnDestroy()
{
    // Level listeners last until destruction, not just until the panel is disabled: hiding
    // deactivates this very object, and onLevelLoaded has to be heard then to bring it back.
    GameManagerBase::OnLevelStarted.RemoveAll(this);
    GameManagerBase::OnLevelLoaded.RemoveAll(this);
    GameManagerBase::OnLevelFailedNoContinue.RemoveAll(this);
    GameManagerBase::OnLevelCompleted.RemoveAll(this);
    Lumo::Engine::VideoPlayer::ErrorListeners.RemoveAll(this);
    Component::OnDestroy();
}

// A launch count of 0 means the count is not known yet: the panel stays as the scene has it.
void CrossPromoVid::Start()
{
    Component::Start();
    if (ShowOnFirstLaunch)
        setShown(true);
    else if (const std::int32_t launches = launchCount(); launches == 1)
        setShown(false);
    else if (launches >= 2)
        setShown(true);
}

void CrossPromoVid::OnEnable()
{
    Component::OnEnable();
    // Cleared first, so an empty list leaves no game from the previous showing; then no clip is
    // started and onPlay does nothing.
    m_CurrentAd = nullptr;
    if (const Lumo::Engine::AssetRef<AdConfiguration>* picked = pickAtRandom(m_AdConfigs))
        m_CurrentAd = picked->Get();
    if (const std::string* text = pickAtRandom(m_PromoTexts))
        if (Lumo::Engine::Text* const label = m_Promotext.Get())
            label->SetText(*text);
    Lumo::Engine::VideoPlayer* const player = m_VideoPlayer.Get();
    if (player != nullptr && m_CurrentAd != nullptr)
    {
        const Lumo::Engine::AssetDatabase* const assets = Lumo::Engine::AssetDatabase::Main();
        const std::string clip = Lumo::Engine::AssetDatabase::NormalisePath(m_CurrentAd->VideoClip);
        // A clip outside the assets folder (or none) is refused by the player, which closes the panel.
        player->SetUrl(assets != nullptr && !clip.empty() ? "file://" + (assets->Root() / clip).string()
                                                          : "");
        player->Play();
    }
    for (Lumo::Engine::Button* button :
         {m_PlayBtn.Get(), player != nullptr ? player->GetComponent<Lumo::Engine::Button>() : nullptr})
        if (button != nullptr)
        {
            // OnEnable runs at each showing, so the listener added last time is dropped first;
            // otherwise one tap would open the store page several times.
            button->OnClick().Listeners().Clear();
            button->OnClick().Listeners().Add(this, &CrossPromoVid::onPlay);
        }
}

void CrossPromoVid::onPlay()
{
    if (m_CurrentAd != nullptr)
        Utils::OpenCrossPromoUrlStore(m_CurrentAd->AndroidAppID, m_CurrentAd->IOSAppID);
}

void CrossPromoVid::closeWindow()
{
    m_GameOverCounter = 0;
    m_GameWonCounter = 0;
    // From here on a level load alone no longer shows the panel; one of the counters has to reach
    // its limit.
    m_StartCounters = true;
    setShown(false);
}

void CrossPromoVid::onLevelStarted()
{
    // Unlike closeWindow this leaves the counters and m_StartCounters alone, so a panel the player
    // has not closed can return at the next load.
    setShown(false);
}

void CrossPromoVid::onLevelLoaded()
{
    const StorageManager* const storage = StorageManager::Instance();
    const bool firstLaunch = storage == nullptr || storage->IsFirstLaunch();
    // Losses and wins are not added together: with both limits at 3, two losses and two wins are
    // not enough, while a third loss is. Missing storage counts as a first launch, which leaves
    // only the counters to show the panel.
    if ((!m_StartCounters && !firstLaunch) || m_GameOverCounter >= ShowGameOverCountdown ||
        m_GameWonCounter >= ShowGameWonCountdown)
        show();
}

void CrossPromoVid::onLevelFailedNoContinue()
{
    ++m_GameOverCounter;
}

void CrossPromoVid::onLevelCompleted()
{
    ++m_GameWonCounter;
}

// The clip is the panel's reason to be on screen: one that cannot play takes the panel down, as
// the player's close would.
void CrossPromoVid::onVideoError(Lumo::Engine::VideoPlayer& i_Player, const std::string&)
{
    // The error event is shared by all players, so others are filtered out. A hidden panel is
    // skipped too, since closeWindow would reset its counters.
    if (&i_Player == m_VideoPlayer.Get() && IsShown())
        closeWindow();
}

void CrossPromoVid::show()
{
    m_GameOverCounter = 0;
    m_GameWonCounter = 0;
    // Set before the panel is activated: should the clip fail during activation, closeWindow sets
    // this to true, and that must not be overwritten.
    m_StartCounters = false;
    setShown(true);
    Lumo::Engine::RectTransform* const parent = m_Parent.Get();
    if (parent == nullptr)
        return;
    const int id = static_cast<int>(parent->InstanceId());
    // During a slide the current position is only a point on the way; taking it as the target
    // would leave the panel off its place.
    if (Lumo::Engine::Tweens().IsTweeningId(id))
        return;
    const glm::vec2 to = parent->AnchoredPosition();
    // A panel resting at x = 300 starts at -300 and slides to 300; one resting at x = 0 does not
    // move.
    parent->SetAnchoredPosition({-to.x, to.y});
    Lumo::Engine::TweenAnchoredPosition(*parent, to, k_SlideSeconds)
        .SetClock(Lumo::Engine::TweenClock::Unscaled)
        .SetId(id);
}

void CrossPromoVid::setShown(const bool i_Shown)
{
    if (!i_Shown)
        if (Lumo::Engine::VideoPlayer* const player = m_VideoPlayer.Get())
            player->Stop();
    GetGameObject().SetActive(i_Shown);
}

std::int32_t CrossPromoVid::launchCount()
{
    const StorageManager* const storage = StorageManager::Instance();
    // Without storage the answer is 0, which Start takes as not known yet.
    return storage != nullptr ? storage->GameLaunchCount() : 0;
}

template <typename T> const T* CrossPromoVid::pickAtRandom(const std::vector<T>& i_Items)
{
    if (i_Items.empty())
        return nullptr;
    const int count = static_cast<int>(i_Items.size());
    // A look, not a rule of play: drawn from the presentation stream, so a seeded run plays the same.
    const int index =
        std::min(static_cast<int>(Lumo::Engine::Random::PresentationRange(0.0f, static_cast<float>(count))),
                 count - 1);
    return &i_Items[static_cast<std::size_t>(index)];
}

} // namespace OrvaneSDKSlim
