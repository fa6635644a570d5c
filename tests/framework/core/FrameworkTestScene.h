#pragma once
// What framework managers need to live in a test: a running engine, a fresh preferences store in
// a temporary folder, and an Application session over both. Restart() ends the run and starts
// another over the same store file, as a relaunch of the application does. The log settings and
// the framework's root configuration accessor come back as they were when it ends.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/core/Application.h"
#include "framework/core/GameConfigBase.h"
#include "tests/TemporaryFolder.h"

#include <memory>
#include <optional>

namespace OrvaneSDKSlim::Tests
{

// A root configuration with nothing but the framework's settings.
struct TestGameConfig : GameConfigBase
{
};

class FrameworkTestScene
{
public:
    FrameworkTestScene() : m_WasLogEnabled(Lumo::Engine::Log::IsEnabled()) { Start(); }
    ~FrameworkTestScene()
    {
        Stop();
        GameConfigBase::SetInstanceSource(nullptr);
        Lumo::Engine::Log::SetEnabled(m_WasLogEnabled);
    }
    FrameworkTestScene(const FrameworkTestScene&) = delete;
    FrameworkTestScene& operator=(const FrameworkTestScene&) = delete;

    Lumo::Engine::Engine& Engine() { return *m_Engine; }
    Lumo::Engine::Scene& Scene() { return m_Engine->GetScene(); }
    Lumo::Engine::PreferencesStore& Store() { return *m_Store; }
    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

    // Frames of 1/60 s.
    void RunFrames(std::int64_t i_Count) { m_Engine->RunFrames(i_Count); }

    void Restart()
    {
        Stop();
        Start();
    }

    // Makes the framework's root configuration a fresh TestGameConfig and answers it.
    static TestGameConfig& UseTestConfig()
    {
        static TestGameConfig s_Config;
        s_Config = TestGameConfig{};
        GameConfigBase::SetInstanceSource([]() -> GameConfigBase* { return &s_Config; });
        return s_Config;
    }

private:
    void Start()
    {
        m_Store.emplace(Lumo::Engine::PreferencesStore::OpenInFolder(m_Folder.Path()));
        m_Engine = std::make_unique<Lumo::Engine::Engine>();
        m_Session = std::make_unique<Application::Session>(m_Engine->GetScene(), &*m_Store, m_Folder.Path());
    }
    void Stop()
    {
        m_Session.reset();
        m_Engine.reset();
        m_Store.reset();
    }

    bool m_WasLogEnabled;
    Lumo::Testing::TemporaryFolder m_Folder;
    std::optional<Lumo::Engine::PreferencesStore> m_Store;
    std::unique_ptr<Lumo::Engine::Engine> m_Engine;
    std::unique_ptr<Application::Session> m_Session;
};

} // namespace OrvaneSDKSlim::Tests
