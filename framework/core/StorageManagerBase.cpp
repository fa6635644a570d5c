/*
 * Maps each stored property to a key in StorageKeys and reads or writes it through Prefs, with
 * booleans passing as integers. Some setters do more than store: a new level, score, loss or win
 * also updates the records and totals that depend on it, comparing with the old value before
 * replacing it. Coins take one of two routes, a plain key or the collectable balance, chosen by
 * the HUD configuration on each call. Awakening counts the launch, which IsFirstLaunch relies on,
 * and Update runs the interstitial cool-down.
 */
#include "framework/core/StorageManagerBase.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/Application.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/Prefs.h"
#include "framework/core/PrefsBool.h"
#include "framework/core/StorageKeys.h"
#include "framework/core/StorageManager.h"
#include "framework/core/eExecutionOrderBase.h"

namespace OrvaneSDKSlim
{

namespace Keys = StorageKeys;

int StorageManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::StorageManager);
}

void StorageManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    // Reads the base's designer flags too; without this call KeepAcrossLoads could not be set from
    // data.
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("DefaultStartlevel", DefaultStartlevel);
}

void StorageManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    // Singleton::Awake returns before this hook for a duplicate, so a second copy does not count
    // another launch.
    SetGameLaunchCount(GameLaunchCount() + 1);
}

void StorageManagerBase::Update()
{
    if (InterstitialCoolDownCounter <= 0)
        return;
    m_Timer += Lumo::Engine::Time::DeltaTime();
    // Each step needs a full second; the excess of the step is dropped, not carried.
    if (m_Timer > 1.0f)
    {
        // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2 and the third frame takes the step. A
        // single frame of 3 s also takes just one step. Since the last step leaves the timer at 0,
        // the next cool-down begins with a whole second.
        m_Timer = 0.0f;
        --InterstitialCoolDownCounter;
    }
}

std::int32_t StorageManagerBase::GetInt(std::string_view i_Key, std::int32_t i_Default)
{
    return Prefs::GetInt(i_Key, i_Default);
}

void StorageManagerBase::SetInt(std::string_view i_Key, std::int32_t i_Value)
{
    Prefs::SetInt(i_Key, i_Value);
}

bool StorageManagerBase::GetFlag(std::string_view i_Key, bool i_Default)
{
    // The default matters only while nothing is stored: with a default of true an absent key gives
    // 1 and reads true, while a stored 0 still reads false.
    return Prefs::GetInt(i_Key, i_Default ? 1 : 0) == 1;
}

void StorageManagerBase::SetFlag(std::string_view i_Key, bool i_Value)
{
    Prefs::SetInt(i_Key, i_Value ? 1 : 0);
}

void StorageManagerBase::SetAnnouncedFlag(std::string_view i_Key, bool i_Value,
                                          SettingChangedEvent& io_Changed)
{
    // Compared before the write, because afterwards the old value is gone. Setting false on an
    // absent key stores 0 but counts as no change, as the absent key already read false.
    const bool changed = GetFlag(i_Key, false) != i_Value;
    // A refused write leaves the old value in force, so nothing is announced.
    if (Prefs::SetInt(i_Key, i_Value ? 1 : 0) && changed)
        io_Changed.Invoke(i_Value);
}

std::int32_t StorageManagerBase::GameLaunchCount() const
{
    return GetInt(Keys::GameLaunchCount, 0);
}
void StorageManagerBase::SetGameLaunchCount(std::int32_t i_Value)
{
    SetInt(Keys::GameLaunchCount, i_Value);
}

bool StorageManagerBase::IsGDPRConsentGiven() const
{
    return GetFlag(Keys::IsGDPRConsentGiven, false);
}
void StorageManagerBase::SetIsGDPRConsentGiven(bool i_Value)
{
    SetFlag(Keys::IsGDPRConsentGiven, i_Value);
}

std::int32_t StorageManagerBase::CurrentLevelAttempts() const
{
    return GetInt(Keys::CurrentLevelAttempts, 0);
}
void StorageManagerBase::SetCurrentLevelAttempts(std::int32_t i_Value)
{
    SetInt(Keys::CurrentLevelAttempts, i_Value);
}

std::int32_t StorageManagerBase::TotalAttempts() const
{
    return GetInt(Keys::TotalAttempts, 0);
}
void StorageManagerBase::SetTotalAttempts(std::int32_t i_Value)
{
    SetInt(Keys::TotalAttempts, i_Value);
}

std::int32_t StorageManagerBase::TotalGameWins() const
{
    return GetInt(Keys::TotalGameWins, 0);
}
void StorageManagerBase::SetTotalGameWins(std::int32_t i_Value)
{
    SetInt(Keys::TotalGameWins, i_Value);
}

std::int32_t StorageManagerBase::HighScore() const
{
    return GetInt(Keys::HighScore, 0);
}
void StorageManagerBase::SetHighScore(std::int32_t i_Value)
{
    SetInt(Keys::HighScore, i_Value);
}

std::int32_t StorageManagerBase::HighScoreLevel() const
{
    return GetInt(Keys::HighScoreLevel, DefaultStartlevel);
}
void StorageManagerBase::SetHighScoreLevel(std::int32_t i_Value)
{
    SetInt(Keys::HighScoreLevel, i_Value);
}

bool StorageManagerBase::IsUseCollectables()
{
    const GameConfigBase* const config = GameConfigBase::Instance();
    // Without a configuration the answer is false, so coins fall back to the plain key.
    return config != nullptr && config->HUD.IsUseCollectables;
}

std::int32_t StorageManagerBase::CoinsAmount() const
{
    if (IsUseCollectables())
        return GetCollectable(eCollectableType::Coin);
    return GetInt(Keys::CoinsAmount, 0);
}
void StorageManagerBase::SetCoinsAmount(std::int32_t i_Value)
{
    if (IsUseCollectables())
    {
        // This route raises OnCollectableAmountChanged; the return below keeps
        // OnCoinsAmountChanged for the plain key.
        SetCollectable(eCollectableType::Coin, i_Value);
        return;
    }
    SetInt(Keys::CoinsAmount, i_Value);
    OnCoinsAmountChanged.Invoke(i_Value);
}

bool StorageManagerBase::IsSFXMuted() const
{
    return GetFlag(Keys::IsSFXMuted, false);
}
void StorageManagerBase::SetIsSFXMuted(bool i_Value)
{
    SetFlag(Keys::IsSFXMuted, i_Value);
}

bool StorageManagerBase::IsMusicMuted() const
{
    return GetFlag(Keys::IsMusicMuted, false);
}
void StorageManagerBase::SetIsMusicMuted(bool i_Value)
{
    SetFlag(Keys::IsMusicMuted, i_Value);
}

bool StorageManagerBase::IsVibrationOn() const
{
    return GetFlag(Keys::IsVibrationOn, true);
}
void StorageManagerBase::SetIsVibrationOn(bool i_Value)
{
    SetFlag(Keys::IsVibrationOn, i_Value);
}

bool StorageManagerBase::IsFireToggle() const
{
    return GetFlag(Keys::IsFireToggle, false);
}
void StorageManagerBase::SetIsFireToggle(bool i_Value)
{
    SetAnnouncedFlag(Keys::IsFireToggle, i_Value, OnFireToggleChanged);
}

bool StorageManagerBase::IsReducedMotion() const
{
    return GetFlag(Keys::IsReducedMotion, false);
}
void StorageManagerBase::SetIsReducedMotion(bool i_Value)
{
    SetAnnouncedFlag(Keys::IsReducedMotion, i_Value, OnReducedMotionChanged);
}

bool StorageManagerBase::IsFireToggleChosen()
{
    // The null test must come first: Instance() may create a manager, and its awakening would
    // write a launch count.
    return !IsInstanceNull() && Instance()->IsFireToggle();
}

bool StorageManagerBase::IsReducedMotionChosen()
{
    return !IsInstanceNull() && Instance()->IsReducedMotion();
}

bool StorageManagerBase::RemovedAds() const
{
    return PrefsBool::GetBool(Keys::RemovedAds, false);
}
void StorageManagerBase::SetRemovedAds(bool i_Value)
{
    PrefsBool::SetBool(Keys::RemovedAds, i_Value);
}

std::int32_t StorageManagerBase::TotalVideosWatched() const
{
    return GetInt(Keys::TotalVideosWatched, 0);
}
void StorageManagerBase::SetTotalVideosWatched(std::int32_t i_Value)
{
    SetInt(Keys::TotalVideosWatched, i_Value);
}

std::int32_t StorageManagerBase::TotalInterstitialsWatched() const
{
    return GetInt(Keys::TotalInterstitialsWatched, 0);
}
void StorageManagerBase::SetTotalInterstitialsWatched(std::int32_t i_Value)
{
    SetInt(Keys::TotalInterstitialsWatched, i_Value);
}

std::int32_t StorageManagerBase::CurrentLevel() const
{
    return m_CurrentLevel;
}
void StorageManagerBase::SetCurrentLevel(std::int32_t i_Value)
{
    // Must run before m_CurrentLevel is replaced. The field starts each run at 0, so the first set
    // to any other level also clears the stored attempts.
    if (i_Value != m_CurrentLevel)
        SetCurrentLevelAttempts(0);
    m_CurrentLevel = i_Value;
    // Going back to level 3 after reaching 7 leaves 7 stored. With nothing stored yet,
    // HighScoreLevel() answers DefaultStartlevel, so setting that level stores no record.
    if (HighScoreLevel() < i_Value)
        SetHighScoreLevel(i_Value);
}

std::int32_t StorageManagerBase::CurrentScore() const
{
    return m_CurrentScore;
}
void StorageManagerBase::SetCurrentScore(std::int32_t i_Value)
{
    m_CurrentScore = i_Value;
    // Only a strictly higher score is stored; equalling the record writes nothing.
    if (HighScore() < i_Value)
        SetHighScore(i_Value);
}

std::int32_t StorageManagerBase::GameOverSessionAttempts() const
{
    return m_GameOverSessionAttempts;
}
void StorageManagerBase::SetGameOverSessionAttempts(std::int32_t i_Value)
{
    // Any rise counts as one loss, whatever its size: going from 2 to 5 adds one attempt to each
    // counter, not three. Setting the same or a lower number, such as a reset to 0, only replaces
    // the session count.
    if (i_Value > m_GameOverSessionAttempts)
    {
        SetCurrentLevelAttempts(CurrentLevelAttempts() + 1);
        SetTotalAttempts(TotalAttempts() + 1);
        m_IsFirstAttempt = false;
    }
    m_GameOverSessionAttempts = i_Value;
}

std::int32_t StorageManagerBase::GameWonSessionAttempts() const
{
    return m_GameWonSessionAttempts;
}
void StorageManagerBase::SetGameWonSessionAttempts(std::int32_t i_Value)
{
    // Counts one win per rise, like the losses above, but leaves the attempt counters alone.
    if (i_Value > m_GameWonSessionAttempts)
    {
        m_IsFirstAttempt = false;
        SetTotalGameWins(TotalGameWins() + 1);
    }
    m_GameWonSessionAttempts = i_Value;
}

bool StorageManagerBase::IsFirstAttempt() const
{
    // Both session setters clear this on a rise, and lowering their counts again does not bring it
    // back.
    return m_IsFirstAttempt;
}

bool StorageManagerBase::IsFirstLaunch() const
{
    // OnAwakeEvent has already added this run: the first run reads 0 + 1 = 1 and answers true, the
    // second reads 2 and answers false.
    return GameLaunchCount() < 2;
}

std::int32_t StorageManagerBase::GetCollectable(eCollectableType i_Type) const
{
    const std::string_view key = CollectableKey(i_Type);
    const GameConfigBase* const config = GameConfigBase::Instance();
    const CollectableData* const data =
        config != nullptr ? config->HUD.CollectableData.Find(i_Type) : nullptr;
    // A missing configuration and a missing entry both end here. A balance stored earlier is still
    // answered; only the default becomes 0.
    if (data == nullptr)
    {
        Lumo::Engine::Log::Error("config/GameConfig.json: HUD.CollectableData has no entry for '{}'", key);
        return GetInt(key, 0);
    }
    // The initial value is a default and is not written here, so changing it in the configuration
    // changes the balance of players who have none stored.
    return GetInt(key, data->InitialValue);
}

void StorageManagerBase::SetCollectable(eCollectableType i_Type, std::int32_t i_Amount)
{
    // Read before the write, or the change passed to the event would be 0. With an initial value
    // of 100 and nothing stored, setting 120 announces a change of 20. Setting the same amount
    // again still raises the event, with a change of 0.
    const std::int32_t old = GetCollectable(i_Type);
    SetInt(CollectableKey(i_Type), i_Amount);
    OnCollectableAmountChanged.Invoke(i_Type, i_Amount - old, i_Amount);
}

void StorageManagerBase::AddCollectable(eCollectableType i_Type, std::int32_t i_Add)
{
    // Goes through the virtual SetCollectable, so an override and the event take part in additions
    // as well.
    SetCollectable(i_Type, GetCollectable(i_Type) + i_Add);
}

void StorageManagerBase::SubtractCollectable(eCollectableType i_Type, std::int32_t i_Amount)
{
    // Nothing stops at zero: taking 8 from a balance of 5 stores -3 and announces a change of -8.
    SetCollectable(i_Type, GetCollectable(i_Type) - i_Amount);
}

void StorageManagerBase::DeleteAllKeys()
{
    // Only the store is emptied. The current level, score and session counts live in fields and
    // keep their values until they are set again.
    Prefs::DeleteAll();
}

void StorageManagerBase::OpenPersistentPath()
{
    Application::OpenURL("file://" + Application::PersistentDataPath().string());
}

} // namespace OrvaneSDKSlim
