/*
 * Swaps the static application state in and out around a Session, and announces addresses to open.
 * Sessions may nest, but must end in reverse order of opening, since each restores what it found.
 */
#include "framework/core/Application.h"

#include "engine/core/Log.h"

#include <utility>

namespace OrvaneSDKSlim
{

Application::Session::Session(Lumo::Engine::Scene& i_Scene, Lumo::Engine::PreferencesStore* i_Prefs,
                              std::filesystem::path i_PersistentDataPath)
    : m_PreviousScene(s_Scene), m_PreviousPrefs(s_Prefs), m_PreviousPath(std::move(s_PersistentDataPath)),
      m_PreviousQuitting(s_Quitting)
{
    // The old values are already saved by the initialisers; the moved-from path is refilled here.
    s_Scene = &i_Scene;
    s_Prefs = i_Prefs;
    s_PersistentDataPath = std::move(i_PersistentDataPath);
    s_Quitting = false;
}

Application::Session::~Session()
{
    s_Scene = m_PreviousScene;
    s_Prefs = m_PreviousPrefs;
    s_PersistentDataPath = std::move(m_PreviousPath);
    s_Quitting = m_PreviousQuitting;
}

void Application::OpenURL(std::string_view i_Url)
{
    const std::string url(i_Url);
    Lumo::Engine::Log::Info("Open URL: {}", url);
    OpenURLListeners.Invoke(url);
}

} // namespace OrvaneSDKSlim
