#include "engine/audio/MixerBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <utility>

namespace Lumo::Engine
{
namespace
{

// 44.1 kHz stereo with ~23 ms buffers: short enough that a shot is heard with its muzzle flash.
constexpr int k_Frequency = AudioDevice::FileSampleRate;
constexpr int k_OutputChannels = AudioDevice::FileChannels;
constexpr int k_BufferFrames = 1024;

std::shared_ptr<void> OwnChunk(Mix_Chunk* i_Chunk)
{
    if (i_Chunk == nullptr)
        return nullptr;
    return std::shared_ptr<void>(i_Chunk,
                                 [](void* i_Samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(i_Samples)); });
}

// The largest magnitude of a chunk decoded into the device's signed 16-bit samples.
float PeakOf(const Mix_Chunk& i_Chunk)
{
    const auto* const samples = reinterpret_cast<const Sint16*>(i_Chunk.abuf);
    int peak = 0;
    for (Uint32 index = 0; index < i_Chunk.alen / sizeof(Sint16); ++index)
        peak = std::max(peak, std::abs(static_cast<int>(samples[index])));
    return static_cast<float>(peak) / 32768.0f;
}

// Hands the decoded chunk (or its absence) and its peak to the clip.
void Keep(const AudioClip& i_Clip, std::uint64_t i_Generation, Mix_Chunk* i_Chunk)
{
    if (i_Chunk != nullptr)
        i_Clip.SetPeak(PeakOf(*i_Chunk));
    i_Clip.SetDeviceSamples(i_Generation, OwnChunk(i_Chunk));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints several lines of its own to standard error when a machine has no sound card; while
// the device opens they are held back, so a failed opening reads as our one warning. ALSA is the
// library SDL loads itself, so it is reached the same way, and only when it is present.
class QuietAlsa
{
public:
    QuietAlsa() { Set(IgnoreAlsaError); }
    ~QuietAlsa() { Set(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void Set([[maybe_unused]] Handler i_Handler)
    {
#ifndef __EMSCRIPTEN__ // the browser's sound is no ALSA, and a page cannot load libraries
        // Kept loaded for the process, as SDL keeps it once it opened a device with it.
        static void* const s_Library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (s_Library == nullptr)
            return;
        if (void* const setter = dlsym(s_Library, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(Handler)>(setter)(i_Handler);
#endif
    }
};

// Quitting SDL's audio subsystem after ALSA was tried waits for ALSA's device-watching thread,
// which sleeps in 100 ms steps: a tenth of a second at every start on a machine without a sound
// card. A failed opening therefore keeps the subsystem (its idle thread costs nothing and dies
// with the process); only another attempt releases it, so that attempt starts afresh.
bool s_KeptAfterFailure = false;

} // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open(std::uint64_t i_Generation, std::string& o_Error)
{
    const QuietAlsa quiet;
    if (std::exchange(s_KeptAfterFailure, false))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        o_Error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(k_Frequency, MIX_DEFAULT_FORMAT, k_OutputChannels, k_BufferFrames) != 0)
    {
        o_Error = Mix_GetError();
        s_KeptAfterFailure = true;
        return nullptr;
    }
    return std::unique_ptr<MixerBackend>(new MixerBackend(i_Generation));
}

std::unique_ptr<MixerBackend> MixerBackend::OpenToFile(std::uint64_t i_Generation,
                                                       const std::filesystem::path& i_File,
                                                       std::string& o_Error)
{
    // SDL picks its driver and the disk driver its file when the audio subsystem starts; both are
    // read from the environment. The driver writes one buffer, then sleeps a buffer's length.
    const char* const chosen = std::getenv("SDL_AUDIODRIVER");
    const std::string previous = chosen != nullptr ? chosen : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", i_File.c_str(), 1);
    std::unique_ptr<MixerBackend> mixer = Open(i_Generation, o_Error);
    if (chosen != nullptr)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    if (mixer == nullptr)
        o_Error = "the audio file '" + i_File.string() + "' cannot be written: " + o_Error;
    return mixer;
}

MixerBackend::~MixerBackend()
{
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerBackend::AllocateChannels(int i_Count)
{
    const int current = Mix_AllocateChannels(-1);
    if (i_Count <= current)
        return current;
    const int allocated = Mix_AllocateChannels(i_Count);
    if (m_Paused)
        for (int channel = current; channel < allocated; ++channel)
            Mix_Pause(channel);
    return allocated;
}

void MixerBackend::Prepare(const AudioClip& i_Clip, std::string_view i_Bytes)
{
    Mix_Chunk* const chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(i_Bytes.data(), static_cast<int>(i_Bytes.size())), 1);
    if (chunk == nullptr)
        Log::Error("{}: the sound device cannot decode the clip: {}", i_Clip.File().string(), Mix_GetError());
    Keep(i_Clip, m_Generation, chunk);
}

bool MixerBackend::Play(int i_Channel, const AudioClip& i_Clip, bool i_Loop)
{
    if (!i_Clip.IsPreparedFor(m_Generation))
    {
        // Loaded before this opening of the device: decode it now, once.
        Mix_Chunk* const chunk = Mix_LoadWAV(i_Clip.File().string().c_str());
        if (chunk == nullptr)
            Log::Error("{}: the sound device cannot decode the clip: {}", i_Clip.File().string(),
                       Mix_GetError());
        Keep(i_Clip, m_Generation, chunk);
    }
    auto* const chunk = static_cast<Mix_Chunk*>(i_Clip.DeviceSamples());
    if (chunk == nullptr)
        return false;
    if (Mix_PlayChannel(i_Channel, chunk, i_Loop ? -1 : 0) < 0)
    {
        Log::Warning("{}: the clip cannot be played: {}", i_Clip.File().string(), Mix_GetError());
        return false;
    }
    if (m_Paused)
        Mix_Pause(i_Channel);
    return true;
}

void MixerBackend::Halt(int i_Channel)
{
    Mix_HaltChannel(i_Channel);
}

bool MixerBackend::IsBusy(int i_Channel)
{
    return Mix_Playing(i_Channel) != 0;
}

void MixerBackend::SetVolume(int i_Channel, float i_Volume)
{
    Mix_Volume(i_Channel, static_cast<int>(std::lround(std::clamp(i_Volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerBackend::Pause(bool i_Paused)
{
    m_Paused = i_Paused;
    if (i_Paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace Lumo::Engine
