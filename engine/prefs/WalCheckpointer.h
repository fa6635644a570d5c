#pragma once
// Copies a preferences file's write-ahead log into the file on a worker thread, over a connection
// of its own, so that the store's sets on the main thread never wait for a checkpoint. The store
// asks for one when its log has grown past its bound; the first request starts the thread.
// A passive checkpoint takes no lock a writer needs: sets go on appending while it runs, and
// the next set after a complete one starts the log again from its beginning.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Lumo::Engine
{

class WalCheckpointer
{
public:
    explicit WalCheckpointer(std::filesystem::path i_File);
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;
    // Waits for a checkpoint under way, then closes the worker's connection.
    ~WalCheckpointer();

    // Asks for a checkpoint soon; returns at once. Requests made while one is pending count once.
    void Request();
    // The first failure of the worker (to connect or to checkpoint) not yet taken, for the
    // caller to report on its own thread.
    std::optional<std::string> TakeFailure();
    // Returns once no checkpoint is asked for or under way.
    void WaitUntilIdle();

private:
    void Run();

    std::filesystem::path m_File;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    bool m_Requested = false;
    bool m_Running = false;
    bool m_Stopping = false;
    bool m_Gone = false; // the worker could not connect and has ended
    std::optional<std::string> m_Failure;
    std::thread m_Thread; // last: started once every member above exists
};

} // namespace Lumo::Engine
