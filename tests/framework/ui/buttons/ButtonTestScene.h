#pragma once
// Buttons in a running framework scene with tweens stepping and a fresh root configuration whose
// menu settings a test changes. Make<T>() adds a component to a new interface object that is
// activated only by Activate(), so a test fills scene data before the component wakes, as a
// template load does.

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPhase.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRegistration.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <string>

namespace OrvaneSDKSlim::Tests
{

class ButtonTestScene
{
public:
    ButtonTestScene() : m_Config(FrameworkTestScene::UseTestConfig())
    {
        Lumo::Engine::RegisterUiComponents();
        Lumo::Engine::InstallTweenPhase(m_Scene.Engine());
    }
    ~ButtonTestScene() { Lumo::Engine::Tweens().KillAll(); }
    ButtonTestScene(const ButtonTestScene&) = delete;
    ButtonTestScene& operator=(const ButtonTestScene&) = delete;

    // A component on a new inactive interface object (under i_Parent when given).
    template <typename T> T& Make(std::string i_Name, Lumo::Engine::Component* i_Parent = nullptr)
    {
        Lumo::Engine::RectTransform& rect = Lumo::Engine::CreateUiObject(
            m_Scene.Scene(), std::move(i_Name), i_Parent != nullptr ? &i_Parent->GetTransform() : nullptr);
        rect.GetGameObject().SetActive(false);
        return rect.GetGameObject().AddComponent<T>();
    }
    static void Activate(Lumo::Engine::Component& io_Component)
    {
        io_Component.GetGameObject().SetActive(true);
    }

    void RunFrames(std::int64_t i_Count) { m_Scene.RunFrames(i_Count); }
    Lumo::Engine::Scene& Scene() { return m_Scene.Scene(); }
    TestGameConfig& Config() { return m_Config; }

private:
    FrameworkTestScene m_Scene;
    TestGameConfig& m_Config;
};

} // namespace OrvaneSDKSlim::Tests
