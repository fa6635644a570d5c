/*
 * Moves a crosshair icon by the motion of a held pointer and keeps it inside an optional aim area.
 * A press shows the icon and lets the base class record the start point and raise the tap event;
 * Update then applies each frame's motion until the release. Settings are read anew at each use,
 * and the icon may be missing, in which case the tap events still go out.
 */
#include "game/input/ButtonInputCrosshair.h"

#include "engine/assets/Reflector.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameConfig.h"
#include "game/ui/Crosshair.h"

#include <glm/common.hpp>

namespace Lumo::Game::UI
{

namespace
{
// Returns a copy, with the record's defaults standing in when no configuration exists.
Data::ButtonInputCrosshairData CrosshairSettings()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->InputData.CrosshairData : Data::ButtonInputCrosshairData{};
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
    // Each reference is looked up only while null, so repeated calls are cheap and a canvas not
    // found at enable time is tried again on the next move.
    if (m_Canvas.IsNull())
        m_Canvas = GetComponentInParent<Engine::Canvas>();
    if (m_CanvasRect.IsNull() && !m_Canvas.IsNull())
        m_CanvasRect = m_Canvas->Rect();
}

void ButtonInputCrosshair::OnEnable()
{
    m_IsDown = false;
    findCanvas();
    if (Crosshair* const crosshair = m_CrosshairIcon.Get())
    {
        if (CrosshairSettings().AlwaysVisiable)
            crosshair->Show(false);
        else
            crosshair->Hide(false);
        if (!crosshair->Self.IsNull())
            crosshair->Self->SetAnchoredPosition(glm::vec2(0.0f));
    }
    // Runs last because it starts the take-over of a finger already down, which calls pointerDown;
    // the hide and recentring above would otherwise undo that press.
    ButtonInputBase::OnEnable();
}

void ButtonInputCrosshair::pointerDown(const glm::vec2 i_Position)
{
    if (Crosshair* const crosshair = m_CrosshairIcon.Get())
    {
        crosshair->Show(true);
        const Data::ButtonInputCrosshairData settings = CrosshairSettings();
        // A crosshair that is always visible keeps its place from one touch to the next; only
        // enabling the surface recentres it.
        if (!settings.AlwaysVisiable && settings.ResetPositionAfterShow && !crosshair->Self.IsNull())
            crosshair->Self->SetAnchoredPosition(glm::vec2(0.0f));
    }
    // The base call raises the tap-down event, so listeners run after the icon has been shown and
    // placed.
    ButtonInputBase::pointerDown(i_Position);
}

void ButtonInputCrosshair::pointerUp()
{
    if (Crosshair* const crosshair = m_CrosshairIcon.Get();
        crosshair != nullptr && !CrosshairSettings().AlwaysVisiable)
        crosshair->Hide(true);
    ButtonInputBase::pointerUp();
}

void ButtonInputCrosshair::Update()
{
    const glm::vec2 pointer = Engine::Input().Pointer().Position;
    if (m_IsDown && pointerMoved(pointer))
        moveCrosshair(pointer - m_OldMousePosition);
    // Stored even without a press or a move, so the next delta covers one frame only. Motion under
    // the threshold is dropped, not accumulated.
    m_OldMousePosition = pointer;
}

void ButtonInputCrosshair::moveCrosshair(const glm::vec2 i_PointerDelta)
{
    Crosshair* const crosshair = m_CrosshairIcon.Get();
    Engine::RectTransform* const self = crosshair != nullptr ? crosshair->Self.Get() : nullptr;
    findCanvas();
    const Engine::RectTransform* const canvasRect = m_CanvasRect.Get();
    const glm::vec2 screen = Engine::Screen::Size();
    // The screen size is a divisor below, so a zero size has to stop here.
    if (self == nullptr || canvasRect == nullptr || screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    // Converts screen pixels to canvas units per axis: on a canvas 1080 wide and a screen 540
    // wide, 10 pixels move the icon 20 units.
    glm::vec2 position = self->AnchoredPosition() + i_PointerDelta * canvasRect->Size() / screen;
    if (const Engine::RectTransform* const area = m_AimArea.Get())
    {
        const glm::vec2 half = area->Size() * 0.5f;
        // The limits are symmetric around the anchored zero point: an area of 400 by 200 allows
        // -200 to 200 across and -100 to 100 up and down. Without an area the position is not
        // limited.
        position = glm::clamp(position, -half, half);
    }
    self->SetAnchoredPosition(position);
}

} // namespace Lumo::Game::UI
