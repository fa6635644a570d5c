/*
 * Carries requests from C++ to the browser's file system and the results back. Mount and Flush
 * each call a JavaScript function that starts FS.syncfs, and its completion calls an exported C
 * function. That function hands the result to the callback Mount stored, or counts the flush.
 */
#include "engine/platform/web/PersistentFolder.h"

#include "engine/core/Log.h"

#include <emscripten/emscripten.h>
#include <utility>

namespace Lumo::Engine::PersistentFolder
{
namespace
{

std::function<void(bool, const std::string&)>& LoadedCallback()
{
    static std::function<void(bool, const std::string&)> s_Callback;
    return s_Callback;
}

int s_CompletedFlushes = 0;

} // namespace
} // namespace Lumo::Engine::PersistentFolder

extern "C"
{

    EMSCRIPTEN_KEEPALIVE void LumoPersistentFolderLoaded(const int i_Succeeded, const char* i_Message)
    {
        // The callback is taken out before it runs, so it runs at most once and may itself call
        // Mount without its new callback being wiped.
        auto callback = std::exchange(Lumo::Engine::PersistentFolder::LoadedCallback(), nullptr);
        if (callback)
            callback(i_Succeeded != 0, i_Message);
    }

    EMSCRIPTEN_KEEPALIVE void LumoPersistentFolderFlushed(const int i_Succeeded, const char* i_Message)
    {
        if (i_Succeeded == 0)
        {
            Lumo::Engine::Log::Warning("The saved data could not be stored in the browser: {}", i_Message);
            return;
        }
        ++Lumo::Engine::PersistentFolder::s_CompletedFlushes;
    }

} // extern "C"

// clang-format off
EM_JS(void, LumoMountPersistentFolder, (const char* i_Folder), {
    const folder = UTF8ToString(i_Folder);
    const report = (error) => {
        const message = error ? String(error) : "";
        const text = stringToNewUTF8(message);
        Module._LumoPersistentFolderLoaded(error ? 0 : 1, text);
        _free(text);
    };
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        report(error);
        return;
    }
    FS.syncfs(true, report);
});

// The flags live on Module, shared by all calls. Three requests during one running flush set the
// same flag, so they lead to one further flush, not three.
EM_JS(void, LumoFlushPersistentFolders, (), {
    const state = Module.lumoFlush || (Module.lumoFlush = { running: false, again: false });
    if (state.running) {
        state.again = true;
        return;
    }
    const run = () => {
        state.running = true;
        state.again = false;
        FS.syncfs(false, (error) => {
            state.running = false;
            const text = stringToNewUTF8(error ? String(error) : "");
            Module._LumoPersistentFolderFlushed(error ? 0 : 1, text);
            _free(text);
            if (state.again)
                run();
        });
    };
    run();
});
// clang-format on

namespace Lumo::Engine::PersistentFolder
{

void Mount(const std::string& i_Folder, std::function<void(bool, const std::string&)> i_Loaded)
{
    // Stored first, because a mount that throws reports its failure before the next call returns.
    LoadedCallback() = std::move(i_Loaded);
    LumoMountPersistentFolder(i_Folder.c_str());
}

void Flush()
{
    LumoFlushPersistentFolders();
}

int CompletedFlushes()
{
    return s_CompletedFlushes;
}

} // namespace Lumo::Engine::PersistentFolder
