/*
 * Decodes a Base64 video to a file away from the calling thread and then hands it to a player.
 * Start launches the write, whose outcome is published through m_State; PrepareWhenWritten can be
 * called repeatedly and acts once, when that state is final. Write puts the bytes in a side file
 * and moves it into place only after the decoder has opened it.
 */
#include "framework/ads/screens/PromoVideoFile.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerThreads.h"
#include "engine/net/internal/PartialFile.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"

#include <optional>

namespace OrvaneSDKSlim
{

PromoVideoFile::~PromoVideoFile()
{
    // The worker uses this object's members, so it must end before they are destroyed.
    if (m_Worker.joinable())
        m_Worker.join();
}

void PromoVideoFile::Start(std::string i_Base64, std::filesystem::path i_Destination)
{
    // Waits for an earlier write, which still uses m_Destination and m_Problem. Assigning over a
    // joinable std::thread would also end the program.
    if (m_Worker.joinable())
        m_Worker.join();
    m_Destination = std::move(i_Destination);
    m_Problem.clear();
    m_Settled = false;
    // Set before the worker exists, so it cannot overwrite the worker's final state.
    m_State.store(State::Writing, std::memory_order_release);
    auto write = [this, text = std::move(i_Base64)]
    {
        std::string problem;
        const bool written = Write(text, m_Destination, problem);
        // Stored before the state is released, so a reader that acquires the final state sees the
        // complete text.
        m_Problem = std::move(problem);
        m_State.store(written ? State::Written : State::Failed, std::memory_order_release);
    };
    // Without threads the write happens now; the state reads as finished on return.
    if constexpr (Lumo::Engine::k_HasWorkerThreads)
        m_Worker = std::thread(std::move(write));
    else
        write();
}

void PromoVideoFile::PrepareWhenWritten(Lumo::Engine::VideoPlayer* io_Player, std::string_view i_What)
{
    const State state = GetState();
    if (m_Settled || state == State::Idle || state == State::Writing)
        return;
    // Marks the outcome as handled, so later calls neither repeat the warning nor prepare the
    // player again.
    m_Settled = true;
    if (state == State::Failed)
    {
        Lumo::Engine::Log::Warning("{}: {}", i_What, m_Problem);
        return;
    }
    if (io_Player == nullptr)
        return;
    io_Player->SetUrl("file://" + m_Destination.string());
    io_Player->Prepare();
}

bool PromoVideoFile::Write(std::string_view i_Base64, const std::filesystem::path& i_Destination,
                           std::string& o_Problem)
{
    const std::optional<std::string> bytes = Lumo::Engine::Base64::Decode(i_Base64, o_Problem);
    if (!bytes)
    {
        o_Problem = "the video text is not Base64: " + o_Problem;
        return false;
    }
    if (bytes->empty())
    {
        o_Problem = "the video text is empty";
        return false;
    }
    // Complete under a side name first, and moved to the real name only once it reads as a video:
    // text that decodes to something else must not replace a video that plays.
    std::filesystem::path checking = i_Destination;
    // "Promo.mp4" is checked as "Promo.mp4.checking" in the same folder, which keeps the later
    // move a plain rename.
    checking += ".checking";
    Lumo::Engine::Net::Internal::PartialFile file(checking);
    if (!file.IsOpen() || !file.Write(bytes->data(), bytes->size()) || !file.Commit())
    {
        o_Problem = file.Problem();
        return false;
    }
    std::error_code error;
    if (Lumo::Engine::VideoDecoder::Open(checking, o_Problem) == nullptr)
    {
        o_Problem = "the decoded file is " + o_Problem;
        std::filesystem::remove(checking, error);
        return false;
    }
    std::filesystem::rename(checking, i_Destination, error);
    if (error)
    {
        // The message is built before the cleanup, because remove overwrites the same error code.
        o_Problem = "cannot move " + checking.string() + " into place: " + error.message();
        std::filesystem::remove(checking, error);
        return false;
    }
    return true;
}

} // namespace OrvaneSDKSlim
