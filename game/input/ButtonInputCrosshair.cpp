/*
 * Moves an on-screen crosshair by the finger's motion and decides when it is visible. Presses and
 * releases change its visibility and then pass to the base class, while Update compares the
 * pointer with the previous frame's and hands the difference to moveCrosshair. StaysShown is the
 * shared test, asked afresh on enabling, press, release and a change of the fire toggle, so the
 * answer follows the current settings.
 */
#include "game/input/ButtonInputCrosshair.h"

#include "engine/assets/Reflector.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/StorageManager.h"
#include "game/data/GameConfig.h"
#include "game/ui/Crosshair.h"

#include <glm/common.hpp>

namespace Lumo::Game::UI
{

namespace
{
Data::ButtonInputCrosshairData CrosshairSettings()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->InputData.CrosshairData : Data::ButtonInputCrosshairData{};
}

// Shown without a finger: by configuration, or because fire by toggling keeps firing at it.
bool StaysShown()
{
    return CrosshairSettings().AlwaysVisiable || OrvaneSDKSlim::StorageManagerBase::IsFireToggleChosen();
}
} // namespace

void ButtonInputCrosshair::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_CrosshairIcon", m_CrosshairIcon);
    io_Reflector.Field("m_Self", m_Self);
    io_Reflector.Field("m_AimArea", m_AimArea);
}

void ButtonInputCrosshair::findCanvas()
{
    if (m_Canvas.IsNull())
        m_Canvas = GetComponentInParent<Engine::Canvas>();
    if (m_CanvasRect.IsNull() && !m_Canvas.IsNull())
        m_CanvasRect = m_Canvas->Rect();
}

void ButtonInputCrosshair::showResting(const bool i_IsAnimation)
{
    Crosshair* const crosshair = m_CrosshairIcon.Get();
    if (crosshair == nullptr)
        return;
    if (StaysShown())
        crosshair->Show(i_IsAnimation);
    else
        crosshair->Hide(i_IsAnimation);
}

void ButtonInputCrosshair::OnEnable()
{
    // Cleared before the base's OnEnable, which may take over a finger already down; clearing it
    // afterwards would drop that press.
    m_IsDown = false;
    findCanvas();
    showResting(false);
    if (Crosshair* const crosshair = m_CrosshairIcon.Get(); crosshair != nullptr && !crosshair->Self.IsNull())
        crosshair->Self->SetAnchoredPosition(glm::vec2(0.0f));
    OrvaneSDKSlim::StorageManagerBase::OnFireToggleChanged.Add(
        this, &ButtonInputCrosshair::fireToggleChangedCallback);
    ButtonInputBase::OnEnable();
}

void ButtonInputCrosshair::OnDisable()
{
    ButtonInputBase::OnDisable();
    OrvaneSDKSlim::StorageManagerBase::OnFireToggleChanged.Remove(
        this, &ButtonInputCrosshair::fireToggleChangedCallback);
}

// The argument goes unused because StaysShown reads the stored choice. During a touch nothing
// changes here; pointerUp applies the new choice when the finger lifts.
void ButtonInputCrosshair::fireToggleChangedCallback(bool)
{
    if (!m_IsDown)
        showResting(true);
}

void ButtonInputCrosshair::pointerDown(const glm::vec2 i_Position)
{
    if (Crosshair* const crosshair = m_CrosshairIcon.Get())
    {
        crosshair->Show(true);
        // A crosshair that stays visible keeps the place it was last aimed at; one hidden between
        // touches may start again from anchored position zero.
        if (!StaysShown() && CrosshairSettings().ResetPositionAfterShow && !crosshair->Self.IsNull())
            crosshair->Self->SetAnchoredPosition(glm::vec2(0.0f));
    }
    ButtonInputBase::pointerDown(i_Position);
}

void ButtonInputCrosshair::pointerUp()
{
    if (Crosshair* const crosshair = m_CrosshairIcon.Get(); crosshair != nullptr && !StaysShown())
        crosshair->Hide(true);
    ButtonInputBase::pointerUp();
}

void ButtonInputCrosshair::Update()
{
    const glm::vec2 pointer = Engine::Input().Pointer().Position;
    if (m_IsDown && pointerMoved(pointer))
        moveCrosshair(pointer - m_OldMousePosition);
    // Stored even when the motion was too small to use, so movement below the noise limit is
    // dropped, not added up over frames.
    m_OldMousePosition = pointer;
}

void ButtonInputCrosshair::moveCrosshair(const glm::vec2 i_PointerDelta)
{
    Crosshair* const crosshair = m_CrosshairIcon.Get();
    Engine::RectTransform* const self = crosshair != nullptr ? crosshair->Self.Get() : nullptr;
    findCanvas();
    const Engine::RectTransform* const canvasRect = m_CanvasRect.Get();
    const glm::vec2 screen = Engine::Screen::Size();
    if (self == nullptr || canvasRect == nullptr || screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    // Screen pixels become canvas units: on a screen 2160 pixels wide with a canvas 1080 wide, a
    // move of 100 pixels shifts the crosshair by 50.
    glm::vec2 position = self->AnchoredPosition() + i_PointerDelta * canvasRect->Size() / screen;
    if (const Engine::RectTransform* const area = m_AimArea.Get())
    {
        // An area of 800 by 600 limits x to -400..400 and y to -300..300; without an area the
        // position is not limited.
        const glm::vec2 half = area->Size() * 0.5f;
        position = glm::clamp(position, -half, half);
    }
    self->SetAnchoredPosition(position);
}

} // namespace Lumo::Game::UI
