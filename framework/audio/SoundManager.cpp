/*
 * Plays listed effects through a pool of audio sources. Both PlaySound overloads pick an entry
 * from the list and pass it to play, which takes an idle source, applies clip and volume, starts
 * it and tells the listeners. The pool only grows, and its indices are what listeners receive.
 */
#include "framework/audio/SoundManager.h"

#include "engine/assets/Reflector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace OrvaneSDKSlim
{

using Lumo::Engine::AudioSource;

void SoundManager::SoundData::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IsWork", IsWork);
    io_Reflector.Field("Name", Name);
    io_Reflector.Field("Tag", Tag);
    io_Reflector.Field("AudioClip", AudioClip);
    io_Reflector.Field("Volume", Volume);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (io_Reflector.Writes() && !(Volume >= 0.0f && Volume <= 1.0f))
        io_Reflector.Fail("expected Volume from 0 to 1");
}

std::string_view SoundManager::NameOf(eSoundName i_Name)
{
    const Lumo::Engine::EnumNames::Entry* const entry =
        Lumo::Engine::EnumNamesOf<eSoundName>().Find(static_cast<std::int64_t>(i_Name));
    return entry != nullptr ? entry->Name : "?";
}

void SoundManager::PlaySound(eSoundTag i_Tag, float i_Volume)
{
    // The pointers refer into m_Sounds, so the list must not change before play returns.
    std::vector<const SoundData*> candidates;
    for (const SoundData& sound : m_Sounds)
        if (sound.IsWork && sound.Tag == i_Tag)
            candidates.push_back(&sound);
    if (candidates.empty())
        return;
    // Which variant is heard changes nothing in the game, so it draws from the presentation stream.
    const int count = static_cast<int>(candidates.size());
    // The draw is a float cut down to an index. With 3 candidates, 2.7 gives 2; a draw of exactly
    // 3.0 would give 3, which the minimum brings back to 2.
    const int picked =
        std::min(static_cast<int>(Lumo::Engine::Random::PresentationRange(0.0f, count)), count - 1);
    play(*candidates[static_cast<std::size_t>(picked)], i_Volume);
}

void SoundManager::PlaySound(eSoundName i_Name, float i_Volume)
{
    // A disabled entry is skipped, so a later working entry with the same name is played instead.
    const auto found =
        std::find_if(m_Sounds.begin(), m_Sounds.end(),
                     [i_Name](const SoundData& i_Sound) { return i_Sound.IsWork && i_Sound.Name == i_Name; });
    if (found != m_Sounds.end())
        play(*found, i_Volume);
}

void SoundManager::PlayUIClickSound()
{
    // Replaces the base version, so the click comes from the sound list and the pool, not from
    // UIClickSFX.
    PlaySound(eSoundName::ButtonClick, 1.0f);
}

AudioSource* SoundManager::SoundSource(int i_Index) const
{
    if (i_Index < 0 || i_Index >= SoundSourceCount())
        return nullptr;
    return m_SoundSources[static_cast<std::size_t>(i_Index)].Get();
}

void SoundManager::play(const SoundData& i_Sound, float i_Volume)
{
    // Must stay above the mute test, because this call may add a source to the pool.
    const int index = idleSourceIndex();
    if (IsSFXMuted())
        return;
    const Lumo::Engine::AudioClip* const clip = i_Sound.AudioClip.Get();
    AudioSource* const source = SoundSource(index);
    if (clip == nullptr || source == nullptr)
        return;
    // The volumes multiply: an entry at 0.5 played at 0.8 sounds at 0.4. Volume and clip are set
    // anew each time because the pooled source may last have played another effect.
    source->SetVolume(i_Sound.Volume * i_Volume);
    source->SetClip(i_Sound.AudioClip);
    source->Play();
    SoundStartedListeners.Invoke(i_Sound.Name, index);
}

int SoundManager::idleSourceIndex()
{
    // A source whose object went away is replaced where it stood, so indices stay stable.
    for (std::size_t index = 0; index < m_SoundSources.size(); ++index)
    {
        // With source 0 playing, 1 gone and 2 idle, slot 1 is refilled and returned; source 2 is
        // not reached.
        AudioSource* const source = m_SoundSources[index].Get();
        if (source == nullptr)
        {
            m_SoundSources[index] = &addEffectSource();
            return static_cast<int>(index);
        }
        if (!source->IsPlaying())
            return static_cast<int>(index);
    }
    m_SoundSources.emplace_back(&addEffectSource());
    return static_cast<int>(m_SoundSources.size()) - 1;
}

void SoundManager::Update()
{
    Lumo::Engine::AudioDevice::Update();
}

void SoundManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    SoundManagerBase::Reflect(io_Reflector);
    io_Reflector.Field("m_Sounds", m_Sounds);
}

} // namespace OrvaneSDKSlim
