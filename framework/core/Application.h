#pragma once
// What the framework knows of the running game: the scene its singletons live in and are created
// in, the preferences store that storage reads, the persistent data folder, and whether the
// application is shutting down. The application (or a test, or the headless harness) opens a
// Session for the length of a run; outside a Session there is no scene, and scene singletons
// neither find nor create anything.

#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Lumo::Engine
{
class Scene;
class PreferencesStore;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class Application
{
public:
    // Sets the running scene, store and data folder for its lifetime and restores the previous
    // ones afterwards. Declare it after the engine and the store, so that it ends first and the
    // scene's tear-down hooks see no running application.
    class Session
    {
    public:
        Session(Lumo::Engine::Scene& i_Scene, Lumo::Engine::PreferencesStore* i_Prefs,
                std::filesystem::path i_PersistentDataPath = {});
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
        ~Session();

    private:
        Lumo::Engine::Scene* m_PreviousScene;
        Lumo::Engine::PreferencesStore* m_PreviousPrefs;
        std::filesystem::path m_PreviousPath;
        bool m_PreviousQuitting;
    };

    // Null outside a Session.
    static Lumo::Engine::Scene* CurrentScene() { return s_Scene; }
    static Lumo::Engine::PreferencesStore* Prefs() { return s_Prefs; }
    static const std::filesystem::path& PersistentDataPath() { return s_PersistentDataPath; }

    // True while a scene runs.
    static bool IsPlaying() { return s_Scene != nullptr; }
    // Set by the application when it starts shutting down: singletons stop creating themselves.
    static bool IsQuitting() { return s_Quitting; }
    static void SetQuitting(bool i_Quitting) { s_Quitting = i_Quitting; }

    // Development builds (debug builds by default) allow the designers' debug switches.
    static bool IsDevelopmentBuild() { return s_DevelopmentBuild; }
    static void SetDevelopmentBuild(bool i_Development) { s_DevelopmentBuild = i_Development; }

    // Hands an address to the platform (store pages, the data folder). There is no shell here, so
    // nothing is ever executed: the address is logged and raised for the platform layer to act on.
    static void OpenURL(std::string_view i_Url);
    static inline Lumo::Engine::Event<const std::string&> OpenURLListeners;

private:
    static inline Lumo::Engine::Scene* s_Scene = nullptr;
    static inline Lumo::Engine::PreferencesStore* s_Prefs = nullptr;
    static inline std::filesystem::path s_PersistentDataPath;
    static inline bool s_Quitting = false;
#ifdef NDEBUG
    static inline bool s_DevelopmentBuild = false;
#else
    static inline bool s_DevelopmentBuild = true;
#endif
};

} // namespace OrvaneSDKSlim
