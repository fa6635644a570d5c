#pragma once
// A tiny interface to test against: a scene with a canvas system on a screen of chosen size, a
// root canvas scaled from a 1080 x 1920 reference, helpers that add rectangles and images in one
// line, and an input state to drive the pointer frame by frame.

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/UiRegistration.h"

#include <gtest/gtest.h>
#include <string>

namespace Lumo::Engine::Tests
{

class UiFixture : public ::testing::Test
{
protected:
    UiFixture() { RegisterUiComponents(); }

    // A root canvas scaled to the screen's width (match 0) from the reference resolution.
    RectTransform& MakeCanvas(int i_SortingOrder = 0, std::string i_Name = "Canvas")
    {
        RectTransform& rect = CreateUiObject(m_Scene, std::move(i_Name));
        Canvas& canvas = rect.GetGameObject().AddComponent<Canvas>();
        canvas.SetSortingOrder(i_SortingOrder);
        CanvasScaler& scaler = rect.GetGameObject().AddComponent<CanvasScaler>();
        scaler.SetReferenceResolution({1080.0f, 1920.0f});
        scaler.SetMatchWidthOrHeight(0.0f);
        return rect;
    }

    RectTransform& MakeRect(RectTransform& io_Parent, std::string i_Name, glm::vec2 i_AnchorMin,
                            glm::vec2 i_AnchorMax, glm::vec2 i_Pivot, glm::vec2 i_Position,
                            glm::vec2 i_SizeDelta)
    {
        RectTransform& rect = CreateUiObject(m_Scene, std::move(i_Name), &io_Parent.GetTransform());
        rect.SetAnchors(i_AnchorMin, i_AnchorMax);
        rect.SetPivot(i_Pivot);
        rect.SetSizeDelta(i_SizeDelta);
        rect.SetAnchoredPosition(i_Position);
        return rect;
    }

    // A centred image of this size at this offset from the parent's centre.
    Image& MakeImage(RectTransform& io_Parent, std::string i_Name, glm::vec2 i_Position, glm::vec2 i_Size)
    {
        RectTransform& rect = MakeRect(io_Parent, std::move(i_Name), glm::vec2(0.5f), glm::vec2(0.5f),
                                       glm::vec2(0.5f), i_Position, i_Size);
        return rect.GetGameObject().AddComponent<Image>();
    }

    // One frame of pointer input, with the events delivered.
    void Frame()
    {
        m_Input.BeginFrame();
        m_Canvases.Events().Process(m_Input);
    }
    void Press(glm::vec2 i_Position)
    {
        m_Input.InjectPointerDown(i_Position);
        Frame();
    }
    void MoveTo(glm::vec2 i_Position)
    {
        m_Input.InjectPointerMove(i_Position);
        Frame();
    }
    void Release(glm::vec2 i_Position)
    {
        m_Input.InjectPointerUp(i_Position);
        Frame();
    }
    void Tap(glm::vec2 i_Position)
    {
        Press(i_Position);
        Release(i_Position);
    }

    GameObject* HitAt(glm::vec2 i_Position)
    {
        const std::optional<UiRaycastHit> hit = m_Canvases.Raycast(i_Position);
        return hit ? hit->Object.Get() : nullptr;
    }

    Scene m_Scene;
    glm::vec2 m_Screen{1080.0f, 1920.0f};
    CanvasSystem m_Canvases{m_Scene, [this] { return m_Screen; }};
    InputState m_Input;
};

// Silences the log for a scope (refusals log errors by design).
class QuietLog
{
public:
    QuietLog() { Log::SetEnabled(false); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
    ~QuietLog() { Log::SetEnabled(true); }
};

} // namespace Lumo::Engine::Tests
