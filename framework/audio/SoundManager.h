#pragma once
// The game's sound manager, reached as SoundManager::Instance(). Its sound list (scene data) names
// each effect with a clip and a volume; PlaySound plays one by name, or a random one of a tag, on
// the first idle source of a pool that grows to the largest number of effects that ever overlapped.
// Characters, weapons, targets, collectables, the game state and the slot machine call it; buttons
// reach it through PlayUIClickSound. Muted effects still pick their source (so the pool is the same
// whether or not the player hears it), they are only not started.

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "framework/audio/SoundManagerBase.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace OrvaneSDKSlim
{

// Groups of interchangeable effects; playing a tag picks one of its working entries at random.
enum class eSoundTag : std::int32_t
{
    Empty = 0,
    Hit = 1, // a player's bullet bursting on something
};
LUMO_ENUM_NAMES(eSoundTag, Empty, Hit)

class SoundManager final : public SoundManagerV1::SoundManagerBase
{
public:
    enum class eSoundName : std::int32_t
    {
        Empty = 0,
        ButtonClick = 1,
        CoinPicup = 2,
        Shot = 3,
        EnemyHit = 4,
        EnemyDie = 5,
        PlayerHit = 6,
        PlayerDie = 7,
        Explosion = 8,
        Glass = 9,
        CarBreak = 10,
        CoinLand = 11,
        SlotLever = 12,
        ReelSpin = 13,
        ReelStop = 14,
        SlotWin = 15,
        SlotLose = 16,
        LevelWin = 17,
        LevelFail = 18,
        TargetBreak = 19,
    };

    // One effect of the list.
    struct SoundData
    {
        bool IsWork = true; // may be played
        eSoundName Name = eSoundName::Empty;
        eSoundTag Tag = eSoundTag::Empty;
        Lumo::Engine::AssetRef<Lumo::Engine::AudioClip> AudioClip;
        float Volume = 1.0f; // 0..1, times the caller's volume

        void Reflect(Lumo::Engine::Reflector& io_Reflector);
    };

    // "ButtonClick" for ButtonClick; "?" for a number without a name.
    static std::string_view NameOf(eSoundName i_Name);

    // (name, index of the pooled source) of every effect started; muted effects are not announced.
    static inline Lumo::Engine::Event<eSoundName, int> SoundStartedListeners;

    // A random working entry of the tag; nothing when there is none.
    void PlaySound(eSoundTag i_Tag, float i_Volume);
    // The first working entry of the name; nothing when there is none.
    void PlaySound(eSoundName i_Name, float i_Volume);
    // The ButtonClick entry at full volume.
    void PlayUIClickSound() override;

    const std::vector<SoundData>& Sounds() const { return m_Sounds; }
    void SetSounds(std::vector<SoundData> i_Sounds) { m_Sounds = std::move(i_Sounds); }
    // The pooled effect sources, in the order they were created.
    int SoundSourceCount() const { return static_cast<int>(m_SoundSources.size()); }
    Lumo::Engine::AudioSource* SoundSource(int i_Index) const;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

protected:
    // Lets the device's headroom follow the sounds that ended.
    void Update() override;

private:
    void play(const SoundData& i_Sound, float i_Volume);
    // The first idle pooled source, or a new one appended to the pool; answers its index.
    int idleSourceIndex();

    std::vector<SoundData> m_Sounds;
    std::vector<Lumo::Engine::Ref<Lumo::Engine::AudioSource>> m_SoundSources;
};
LUMO_ENUM_NAMES(SoundManager::eSoundName, Empty, ButtonClick, CoinPicup, Shot, EnemyHit, EnemyDie, PlayerHit,
                PlayerDie, Explosion, Glass, CarBreak, CoinLand, SlotLever, ReelSpin, ReelStop, SlotWin,
                SlotLose, LevelWin, LevelFail, TargetBreak)

} // namespace OrvaneSDKSlim
