#pragma once
// A running engine (canvases, physics, tweens, the real pointer path) on a screen of chosen size,
// for the input surface and crosshair tests: an interface canvas built in a few lines, the root
// configuration written from a JSON text of the test's own, pointer helpers that inject into the
// engine's input and run one frame, and a recorder of the surfaces' static events.

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/platform/EngineRuntime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "game/data/GameDataTypes.h"
#include "game/input/ButtonInputBase.h"
#include "game/input/ButtonInputDrag.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::UI::Tests
{

// Every raise of the surfaces' static events, as readable lines, in order.
class SurfaceEventRecorder
{
public:
    SurfaceEventRecorder()
    {
        ButtonInputBase::TapDownListeners.Add(
            this, [this](glm::vec2 i_Position)
            { Lines.push_back(fmt::format("down {} {}", i_Position.x, i_Position.y)); });
        ButtonInputBase::TapUpListeners.Add(this, [this] { Lines.push_back("up"); });
        ButtonInputDrag::DragListeners.Add(this,
                                           [this](glm::vec2 i_Drag, glm::vec2)
                                           {
                                               Lines.push_back(
                                                   fmt::format("drag {:.3f} {:.3f}", i_Drag.x, i_Drag.y));
                                               Drags.push_back(i_Drag);
                                           });
    }
    SurfaceEventRecorder(const SurfaceEventRecorder&) = delete;
    SurfaceEventRecorder& operator=(const SurfaceEventRecorder&) = delete;
    ~SurfaceEventRecorder()
    {
        ButtonInputBase::TapDownListeners.RemoveAll(this);
        ButtonInputBase::TapUpListeners.RemoveAll(this);
        ButtonInputDrag::DragListeners.RemoveAll(this);
    }

    std::vector<std::string> Lines;
    std::vector<glm::vec2> Drags;
};

class InputTestScene : public ::testing::Test
{
protected:
    static constexpr float k_Frame = 1.0f / 60.0f;

    InputTestScene() : m_PreviousAssets(Engine::AssetDatabase::Main())
    {
        Data::RegisterGameDataTypes();
        Engine::Input().Reset();
        Engine::Tweens().KillAll(false);
        SetScreen(1080, 1920);
    }
    ~InputTestScene() override
    {
        Engine::Tweens().KillAll(false);
        Engine::Input().Reset();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
        Engine::AssetDatabase::SetMain(m_PreviousAssets);
    }

    static void SetScreen(int i_Width, int i_Height) { Engine::Screen::SetSize(i_Width, i_Height); }

    // The root configuration for the rest of the test.
    void UseConfig(std::string_view i_Json)
    {
        const std::filesystem::path file = m_Folder.Path() / "config/GameConfig.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << i_Json;
        m_Assets.reset();
        m_Assets = std::make_unique<Engine::AssetDatabase>(m_Folder.Path());
        Engine::AssetDatabase::SetMain(m_Assets.get());
    }

    Engine::Scene& Scene() { return m_Runtime.GetScene(); }

    // A root canvas scaled from the 1080 x 1920 reference, matching width and height half and half.
    Engine::RectTransform& MakeCanvas(std::string i_Name = "Canvas")
    {
        Engine::RectTransform& rect = Engine::CreateUiObject(Scene(), std::move(i_Name));
        rect.GetGameObject().AddComponent<Engine::Canvas>();
        Engine::CanvasScaler& scaler = rect.GetGameObject().AddComponent<Engine::CanvasScaler>();
        scaler.SetReferenceResolution({1080.0f, 1920.0f});
        scaler.SetMatchWidthOrHeight(0.5f);
        return rect;
    }

    Engine::RectTransform& MakeRect(Engine::RectTransform& io_Parent, std::string i_Name,
                                    glm::vec2 i_AnchorMin, glm::vec2 i_AnchorMax, glm::vec2 i_SizeDelta)
    {
        Engine::RectTransform& rect =
            Engine::CreateUiObject(Scene(), std::move(i_Name), &io_Parent.GetTransform());
        rect.SetAnchors(i_AnchorMin, i_AnchorMax);
        rect.SetSizeDelta(i_SizeDelta);
        return rect;
    }

    // A full-screen, invisible element that takes the pointer, carrying T.
    template <typename T> T& MakeSurface(Engine::RectTransform& io_Canvas, std::string i_Name)
    {
        Engine::RectTransform& rect =
            MakeRect(io_Canvas, std::move(i_Name), glm::vec2(0.0f), glm::vec2(1.0f), glm::vec2(0.0f));
        rect.GetGameObject().AddComponent<Engine::Image>().SetColor(Engine::Color::White().WithAlpha(0.0f));
        return rect.GetGameObject().AddComponent<T>();
    }

    Engine::Camera& MakeMainCamera(glm::vec3 i_Position, glm::quat i_Rotation)
    {
        Engine::GameObject& object = Scene().CreateGameObject("Main Camera");
        object.SetTag(std::string(Engine::Camera::MainCameraTag));
        object.GetTransform().SetPositionAndRotation(i_Position, i_Rotation);
        return object.AddComponent<Engine::Camera>();
    }

    // One frame, then the canvas layout a renderer's draw list would make.
    void Frame(int i_Count = 1)
    {
        for (int i = 0; i < i_Count; ++i)
        {
            m_Runtime.GetEngine().Frame(k_Frame);
            m_Runtime.Canvases().Refresh();
        }
    }
    void Press(glm::vec2 i_Position)
    {
        Engine::Input().InjectPointerDown(i_Position);
        Frame();
    }
    void MoveTo(glm::vec2 i_Position)
    {
        Engine::Input().InjectPointerMove(i_Position);
        Frame();
    }
    void Release(glm::vec2 i_Position)
    {
        Engine::Input().InjectPointerUp(i_Position);
        Frame();
    }

    Engine::EngineRuntime m_Runtime;
    SurfaceEventRecorder m_Events;

private:
    Engine::AssetDatabase* m_PreviousAssets;
    Lumo::Testing::TemporaryFolder m_Folder{"lumo-input-config"};
    std::unique_ptr<Engine::AssetDatabase> m_Assets;
};

} // namespace Lumo::Game::UI::Tests
