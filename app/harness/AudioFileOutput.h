#pragma once
// A headless run's sound written to a file: while it lives the game mixes through SDL's disk
// driver into the file instead of playing silently, and each frame waits until the real clock has
// caught up with the run's virtual one. The driver takes samples at the real-time rate from its
// own thread, so frames run as fast as the machine allows would crowd minutes of sounds into
// seconds of audio; paced, the file sounds like the game played. SimSession owns one when asked.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Lumo::App::Sim
{

class AudioFileOutput
{
public:
    // Opens the sound device onto the file; nothing with the reason when it cannot.
    static std::unique_ptr<AudioFileOutput> Open(const std::filesystem::path& i_File, std::string& o_Problem);
    AudioFileOutput(const AudioFileOutput&) = delete;
    AudioFileOutput& operator=(const AudioFileOutput&) = delete;
    // Closes the device: the file is complete afterwards.
    ~AudioFileOutput();

    // After a frame: sleeps until as much real time has passed since the first frame as the
    // virtual clock has run.
    void Pace(double i_VirtualSeconds);

private:
    AudioFileOutput() = default;

    std::optional<std::chrono::steady_clock::time_point> m_Start;
    double m_StartSeconds = 0.0;
};

} // namespace Lumo::App::Sim
