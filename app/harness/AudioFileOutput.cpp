/*
 * Sends the game's sound into a file from a successful Open until destruction, and holds frames
 * back to real time.
 */
#include "app/harness/AudioFileOutput.h"

#include "engine/audio/AudioDevice.h"

#include <thread>

namespace Lumo::App::Sim
{

std::unique_ptr<AudioFileOutput> AudioFileOutput::Open(const std::filesystem::path& i_File,
                                                       std::string& o_Problem)
{
    std::string error;
    if (!Engine::AudioDevice::OpenToFile(i_File, error))
    {
        o_Problem = error + ".";
        return nullptr;
    }
    // Made only once the device is open, so the destructor never closes one that failed to open.
    return std::unique_ptr<AudioFileOutput>(new AudioFileOutput());
}

AudioFileOutput::~AudioFileOutput()
{
    Engine::AudioDevice::Close();
}

void AudioFileOutput::Pace(const double i_VirtualSeconds)
{
    // The first call only fixes the two starting points. If it came with 2.0, a call with 2.5
    // sleeps until half a second after it; the target is absolute, so oversleeping does not add
    // up.
    if (!m_Start)
    {
        m_Start = std::chrono::steady_clock::now();
        m_StartSeconds = i_VirtualSeconds;
        return;
    }
    const std::chrono::duration<double> ahead(i_VirtualSeconds - m_StartSeconds);
    std::this_thread::sleep_until(*m_Start +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(ahead));
}

} // namespace Lumo::App::Sim
