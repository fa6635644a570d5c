// What the page's scripts may ask the running game: whether it is running, how far it got, and
// the saved data (read, write, commit). The browser tests drive the game through these; a player's
// page uses none of them.

#include "app/web/WebGame.h"
#include "engine/platform/web/PersistentFolder.h"
#include "engine/prefs/PreferencesStore.h"

#include <emscripten/emscripten.h>
#include <string>

using Lumo::App::Web::Game;

extern "C"
{

    EMSCRIPTEN_KEEPALIVE int lumo_frames_presented()
    {
        return Game() != nullptr ? static_cast<int>(Game()->FramesPresented) : 0;
    }

    EMSCRIPTEN_KEEPALIVE double lumo_first_frame_ms()
    {
        return Game() != nullptr ? Game()->FirstFrameMilliseconds : 0.0;
    }

    EMSCRIPTEN_KEEPALIVE int lumo_enemies_killed()
    {
        return Game() != nullptr ? Game()->EnemiesKilled : 0;
    }

    EMSCRIPTEN_KEEPALIVE int lumo_saved_data_flushes()
    {
        return Lumo::Engine::PersistentFolder::CompletedFlushes();
    }

    // The stored text of a key; empty when the key is absent or the game is not running.
    EMSCRIPTEN_KEEPALIVE const char* lumo_prefs_get(const char* i_Key)
    {
        static std::string s_Value;
        s_Value = Game() != nullptr ? Game()->Session->Prefs().GetString(i_Key) : std::string();
        return s_Value.c_str();
    }

    EMSCRIPTEN_KEEPALIVE int lumo_prefs_set(const char* i_Key, const char* i_Value)
    {
        return Game() != nullptr && Game()->Session->Prefs().SetString(i_Key, i_Value) ? 1 : 0;
    }

    EMSCRIPTEN_KEEPALIVE void lumo_commit_saved_data()
    {
        Lumo::App::Web::CommitSavedData();
    }

} // extern "C"
