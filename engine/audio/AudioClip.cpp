/*
 * Turns a WAV file into a shared clip: the bytes are read, the header is parsed, then the audio
 * device prepares the samples. A failed read or parse answers a null clip with the file and the
 * problem.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/FileReading.h"

namespace Lumo::Engine
{

AudioClip::AudioClip(std::string i_Name, std::filesystem::path i_File, WavFormat i_Format)
    : m_Name(std::move(i_Name)), m_File(std::move(i_File)), m_Format(i_Format)
{
}

AudioClipLoad AudioClip::Load(const std::filesystem::path& i_File)
{
    std::string problem;
    const std::optional<std::string> bytes = ReadFileLimited(i_File, problem);
    if (!bytes)
        return {nullptr, i_File.string(), std::move(problem)};
    return FromBytes(*bytes, i_File);
}

AudioClipLoad AudioClip::FromBytes(std::string_view i_Bytes, const std::filesystem::path& i_File)
{
    WavParseResult parsed = ParseWavHeader(i_Bytes);
    if (!parsed.Format)
        return {nullptr, i_File.string(), std::move(parsed.Error)};
    // The stem drops folder and extension: "sounds/jump.wav" is named "jump".
    auto clip = std::make_shared<AudioClip>(i_File.stem().string(), i_File, *parsed.Format);
    // Must happen before returning: i_Bytes is only a view, and Load's buffer dies with Load.
    AudioDevice::Prepare(*clip, i_Bytes);
    return {std::move(clip), i_File.string(), {}};
}

// Const because prepared clips are passed as const; replacing the samples drops this clip's share
// of the previous ones.
void AudioClip::SetDeviceSamples(std::uint64_t i_Generation, std::shared_ptr<void> i_Samples) const
{
    m_SamplesGeneration = i_Generation;
    m_Samples = std::move(i_Samples);
}

} // namespace Lumo::Engine
