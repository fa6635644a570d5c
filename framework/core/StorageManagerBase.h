#pragma once
// Everything about the player that outlives a run of the game, as typed properties over the
// preferences store (Prefs): launch count, consent, attempts and wins, high score and highest
// level, coin and collectable balances, sound and vibration switches, the accessibility choices
// (fire by toggling, reduced camera motion), ad counters. Every get reads
// the store and every set writes it at once; nothing is cached. It also keeps the per-run
// counters that are not stored, raises the currency events and counts down the interstitial
// cool-down on game time.
//
// Booleans are stored as 1 or 0; a plain boolean reads the stored integer (with its default) and
// compares it with 1, so any other number reads as false. No value is clamped: callers check
// balances before spending.

#include "engine/assets/Reflector.h"
#include "engine/core/Event.h"
#include "framework/core/Singleton.h"
#include "framework/core/eCollectableType.h"

#include <cstdint>
#include <string_view>

namespace OrvaneSDKSlim
{

class StorageManager;

class StorageManagerBase : public Singleton<StorageManager>
{
public:
    using CoinsAmountChangedEvent = Lumo::Engine::Event<std::int32_t>;
    using CollectableAmountChangedEvent = Lumo::Engine::Event<eCollectableType, std::int32_t, std::int32_t>;
    using SettingChangedEvent = Lumo::Engine::Event<bool>;

    // The new amount, when collectables are off and the coin amount is set.
    static inline CoinsAmountChangedEvent OnCoinsAmountChanged;
    // The type, the change and the new amount.
    static inline CollectableAmountChangedEvent OnCollectableAmountChanged;
    // The new value, after a set that changed the stored fire mode; running players follow it at once.
    static inline SettingChangedEvent OnFireToggleChanged;
    // The new value, after a set that changed the stored reduced-motion choice; the camera rig follows.
    static inline SettingChangedEvent OnReducedMotionChanged;

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    std::int32_t GameLaunchCount() const;
    void SetGameLaunchCount(std::int32_t i_Value);
    bool IsGDPRConsentGiven() const;
    void SetIsGDPRConsentGiven(bool i_Value);
    std::int32_t CurrentLevelAttempts() const;
    std::int32_t TotalAttempts() const;
    std::int32_t TotalGameWins() const;
    std::int32_t HighScore() const;
    // The highest level reached; DefaultStartlevel before any was stored.
    std::int32_t HighScoreLevel() const;
    std::int32_t CoinsAmount() const;
    void SetCoinsAmount(std::int32_t i_Value);
    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool i_Value);
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool i_Value);
    bool IsVibrationOn() const;
    void SetIsVibrationOn(bool i_Value);
    // Fire by toggling: a short tap starts firing and the next one stops it, instead of holding.
    bool IsFireToggle() const;
    void SetIsFireToggle(bool i_Value);
    // Reduced camera motion: gentler pose blends and no camera shake.
    bool IsReducedMotion() const;
    void SetIsReducedMotion(bool i_Value);
    // The two choices as running components ask for them: off while there is no storage manager
    // (asking never creates one, so a scene without storage keeps the defaults and stores nothing).
    static bool IsFireToggleChosen();
    static bool IsReducedMotionChosen();
    bool RemovedAds() const;
    void SetRemovedAds(bool i_Value);
    std::int32_t TotalVideosWatched() const;
    void SetTotalVideosWatched(std::int32_t i_Value);
    std::int32_t TotalInterstitialsWatched() const;
    void SetTotalInterstitialsWatched(std::int32_t i_Value);

    // Not stored: at start-up the level catalogue sets it to the stored highest level.
    virtual std::int32_t CurrentLevel() const;
    // A different level resets the level's attempts; a higher one raises the highest level.
    virtual void SetCurrentLevel(std::int32_t i_Value);
    std::int32_t CurrentScore() const;
    void SetCurrentScore(std::int32_t i_Value);
    // Levels lost in this run; raising it counts a level attempt and a total attempt.
    std::int32_t GameOverSessionAttempts() const;
    void SetGameOverSessionAttempts(std::int32_t i_Value);
    // Levels won in this run; raising it counts a win.
    std::int32_t GameWonSessionAttempts() const;
    void SetGameWonSessionAttempts(std::int32_t i_Value);
    // True until the first lost or won level of this run.
    bool IsFirstAttempt() const;
    // True during the first run (the launch count is already 1 then).
    bool IsFirstLaunch() const;

    // The balance stored under the type's name; the default is the type's initial value in the
    // HUD configuration.
    std::int32_t GetCollectable(eCollectableType i_Type) const;
    // Stores the amount and raises OnCollectableAmountChanged(type, amount - old, amount).
    virtual void SetCollectable(eCollectableType i_Type, std::int32_t i_Amount);
    void AddCollectable(eCollectableType i_Type, std::int32_t i_Add);
    void SubtractCollectable(eCollectableType i_Type, std::int32_t i_Amount);

    // Debug actions: forget everything stored; show the persistent data folder.
    void DeleteAllKeys();
    void OpenPersistentPath();

    // First level number; the default of the stored highest level.
    std::int32_t DefaultStartlevel = 1;
    // Seconds left before an interstitial may show (the interstitial pacing sets and reads it).
    std::int32_t InterstitialCoolDownCounter = 0;

protected:
    StorageManagerBase() = default;

    void OnAwakeEvent() override;
    void Update() override;

    void SetCurrentLevelAttempts(std::int32_t i_Value);
    void SetHighScoreLevel(std::int32_t i_Value);

    static std::int32_t GetInt(std::string_view i_Key, std::int32_t i_Default);
    static void SetInt(std::string_view i_Key, std::int32_t i_Value);
    // The stored integer (default 1 or 0) compared with 1.
    static bool GetFlag(std::string_view i_Key, bool i_Default);
    static void SetFlag(std::string_view i_Key, bool i_Value);
    // Stores the flag (default off) and, when that changed what it reads, raises the event with it.
    static void SetAnnouncedFlag(std::string_view i_Key, bool i_Value, SettingChangedEvent& io_Changed);

private:
    void SetTotalAttempts(std::int32_t i_Value);
    void SetTotalGameWins(std::int32_t i_Value);
    void SetHighScore(std::int32_t i_Value);
    static bool IsUseCollectables();

    std::int32_t m_CurrentLevel = 0;
    std::int32_t m_CurrentScore = 0;
    std::int32_t m_GameOverSessionAttempts = 0;
    std::int32_t m_GameWonSessionAttempts = 0;
    bool m_IsFirstAttempt = true;
    float m_Timer = 0.0f;
};

} // namespace OrvaneSDKSlim
