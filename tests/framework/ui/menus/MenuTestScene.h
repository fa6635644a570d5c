#pragma once
// A running engine with tweens and a framework session, where a test lays out its screens in a
// small JSON template of its own (registry, screens, roots and elements) and instantiates it.
// Records every finished open and close the manager announces, as "open NAME" / "close NAME".

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/UiRegistration.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "framework/ui/menus/MenuScreenBaseV2.h"
#include "framework/ui/menus/MenuTypes.h"
#include "tests/RepositoryAssets.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::UI::Tests
{

// Two screen classes, so that the registry holds two names.
class WinScreen : public MenuScreenBaseV2
{
public:
    void Reflect(Engine::Reflector& io_Reflector) { MenuScreenBaseV2::Reflect(io_Reflector); }
};
class FailScreen : public MenuScreenBaseV2
{
public:
    void Reflect(Engine::Reflector& io_Reflector) { MenuScreenBaseV2::Reflect(io_Reflector); }
};

using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
using OrvaneSDKSlim::MenuManagerV1::MenuScreenBase;

class MenuTestScene : public ::testing::Test
{
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    MenuTestScene()
    {
        Engine::RegisterUiComponents();
        OrvaneSDKSlim::RegisterFrameworkMenuTypes();
        Engine::ComponentRegistry::Register<WinScreen>("WinScreen");
        Engine::ComponentRegistry::Register<FailScreen>("FailScreen");
        Engine::InstallTweenPhase(m_Scene.Engine());
        Engine::Tweens().KillAll(false);
        MenuManagerBase::ScreenOpenedListeners.Add(
            this, [this](const MenuScreenBase& i_Screen)
            { Lines.push_back("open " + i_Screen.GetGameObject().Name()); });
        MenuManagerBase::ScreenClosedListeners.Add(
            this, [this](const MenuScreenBase& i_Screen)
            { Lines.push_back("close " + i_Screen.GetGameObject().Name()); });
    }
    ~MenuTestScene() override
    {
        MenuManagerBase::ScreenOpenedListeners.RemoveAll(this);
        MenuManagerBase::ScreenClosedListeners.RemoveAll(this);
        Engine::Tweens().KillAll(false);
        Engine::Time::SetTimeScale(1.0f);
    }

    // Instantiates a template given as JSON text and answers its root.
    Engine::GameObject& Build(std::string_view i_Json)
    {
        const std::filesystem::path file = m_Scene.Folder() / "templates/Menus.json";
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::create_directories(m_Scene.Folder() / "project");
        std::filesystem::copy_file(Testing::RepositoryAssets() / "project/TagsAndLayers.json",
                                   m_Scene.Folder() / "project/TagsAndLayers.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(file, std::ios::binary) << i_Json;
        Engine::AssetDatabase assets(m_Scene.Folder());
        const std::shared_ptr<Engine::Template> loaded = assets.LoadTemplate("templates/Menus.json");
        EXPECT_NE(loaded, nullptr);
        Engine::GameObject* const root = loaded != nullptr ? Engine::Instantiate(*loaded, Scene()) : nullptr;
        if (root == nullptr)
            throw std::runtime_error("the test's template does not load");
        m_Root = root;
        return *root;
    }

    // Removes what the last Build made (nothing when it is gone).
    void DestroyBuilt()
    {
        if (Engine::GameObject* const root = m_Root.Get())
            Scene().DestroyImmediate(*root);
    }

    Engine::Scene& Scene() { return m_Scene.Scene(); }
    MenuManagerBase& Manager() { return *MenuManagerBase::Instance(); }
    // An object by its path below the last built template's root (hidden ones too), or the root.
    Engine::GameObject& Object(std::string_view i_Path)
    {
        Engine::GameObject* const root = m_Root.Get();
        Engine::Transform* const found = root == nullptr  ? nullptr
                                         : i_Path == "UI" ? &root->GetTransform()
                                                          : root->GetTransform().Find(i_Path);
        if (found == nullptr)
            throw std::runtime_error("no object " + std::string(i_Path));
        return found->GetGameObject();
    }
    template <typename T> T& Screen(std::string_view i_Path) { return *Object(i_Path).GetComponent<T>(); }
    bool IsActive(std::string_view i_Path) { return Object(i_Path).ActiveSelf(); }

    void Frames(int i_Count) { m_Scene.Engine().RunFrames(i_Count, k_Frame); }
    // Frames covering at least this many seconds of real time.
    void Seconds(float i_Seconds) { Frames(static_cast<int>(i_Seconds / k_Frame) + 1); }

    OrvaneSDKSlim::Tests::FrameworkTestScene m_Scene;
    std::vector<std::string> Lines;

private:
    Engine::Ref<Engine::GameObject> m_Root;
};

} // namespace Lumo::Game::UI::Tests
