#pragma once
// A sound the game plays: one WAV file of the assets folder (under audio/), its format and length
// read from the header, and the samples the open sound device decoded from it. Clips are shared
// assets; sources play them. With no sound device the clip still knows its length, which is what
// keeps silent sources "playing" for as long as they would be heard.

#include "engine/audio/WavFormat.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Lumo::Engine
{

class AudioClip;

// A loaded clip, or what is wrong with the file.
struct AudioClipLoad
{
    std::shared_ptr<AudioClip> Clip;
    std::string File;
    std::string Reason; // empty when loaded

    // "audio/Shot.wav: not a WAV file ..."
    std::string Error() const { return Reason.empty() ? std::string() : File + ": " + Reason; }
};

class AudioClip
{
public:
    AudioClip(std::string i_Name, std::filesystem::path i_File, WavFormat i_Format);

    // The file name without folder and extension ("Coin").
    const std::string& Name() const { return m_Name; }
    const std::filesystem::path& File() const { return m_File; }
    const WavFormat& Format() const { return m_Format; }
    // Seconds the clip lasts when played once.
    double Length() const { return m_Format.Seconds(); }

    // Reads the file, checks its header and hands the samples to the open sound device.
    static AudioClipLoad Load(const std::filesystem::path& i_File);
    // The same over bytes already read; i_File names the clip in messages and is read again only if
    // a sound device opened later needs the samples.
    static AudioClipLoad FromBytes(std::string_view i_Bytes, const std::filesystem::path& i_File);

    // The device's decoded samples. They belong to one opening of the device (its generation): a
    // clip asked by a later opening answers "not prepared" (false) and is prepared again. Prepared
    // with null samples means the device could not decode the file; it is not tried again.
    bool IsPreparedFor(std::uint64_t i_Generation) const { return m_SamplesGeneration == i_Generation; }
    void* DeviceSamples() const { return m_Samples.get(); }
    void SetDeviceSamples(std::uint64_t i_Generation, std::shared_ptr<void> i_Samples) const;
    // The largest magnitude of the decoded samples, 0..1 (1 until a device measured it): what the
    // device's headroom counts a play of this clip as.
    float Peak() const { return m_Peak; }
    void SetPeak(float i_Peak) const { m_Peak = i_Peak; }

private:
    std::string m_Name;
    std::filesystem::path m_File;
    WavFormat m_Format;
    // A cache of the device's, so it may change on a clip every holder sees as const.
    mutable std::shared_ptr<void> m_Samples;
    mutable std::uint64_t m_SamplesGeneration = 0;
    mutable float m_Peak = 1.0f;
};

} // namespace Lumo::Engine
