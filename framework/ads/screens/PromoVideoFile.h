#pragma once
// Turns a promo video carried as Base64 text into its file in the data folder, off the main
// thread: the worker decodes the text and writes the bytes under a temporary name beside the
// destination, renamed into place only once complete and read back as a video, so a failure never
// leaves a partial or foreign file under the final name (a video already there stays). Used by
// both promo video players.

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

namespace Lumo::Engine
{
class VideoPlayer;
}

namespace OrvaneSDKSlim
{

class PromoVideoFile
{
public:
    enum class State
    {
        Idle,
        Writing,
        Written,
        Failed
    };

    PromoVideoFile() = default;
    // Waits for a write in progress.
    ~PromoVideoFile();
    PromoVideoFile(const PromoVideoFile&) = delete;
    PromoVideoFile& operator=(const PromoVideoFile&) = delete;

    // Decodes and writes on the worker; a write already running is waited for first.
    void Start(std::string i_Base64, std::filesystem::path i_Destination);
    State GetState() const { return m_State.load(std::memory_order_acquire); }
    // Why it failed; read once GetState() is Failed.
    const std::string& Problem() const { return m_Problem; }
    const std::filesystem::path& Destination() const { return m_Destination; }

    // Polled each frame by the player's owner: once the write has finished, points the player at
    // the file and prepares it, or logs the failure as "<i_What>: <reason>"; either happens once.
    void PrepareWhenWritten(Lumo::Engine::VideoPlayer* io_Player, std::string_view i_What);
    // The write finished (either way) and PrepareWhenWritten acted on it.
    bool IsSettled() const { return m_Settled; }

    // The same on the calling thread: false with the reason when the text is not Base64, the bytes
    // are not a video or the file cannot be written.
    static bool Write(std::string_view i_Base64, const std::filesystem::path& i_Destination,
                      std::string& o_Problem);

private:
    std::filesystem::path m_Destination;
    std::string m_Problem;
    std::atomic<State> m_State = State::Idle;
    bool m_Settled = false;
    std::thread m_Worker;
};

} // namespace OrvaneSDKSlim
