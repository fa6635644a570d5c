/*
 * Records one touch and derives drags and a virtual joystick from it. InputDown stores the
 * starting point and places the joystick base, FixedUpdate then measures the drag on each physics
 * step and moves the joystick, and InputUp ends the touch. Positions are kept in scaled pixels and
 * become inches only in the getters, through the metrics that calculateScreenData fills on awake.
 * Settings are read afresh on each use, so configuration changes take effect at once.
 */
#include "game/input/InputManager.h"

#include "engine/assets/Reflector.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/InputVariablesEditor.h"
#include "framework/core/eExecutionOrderBase.h"

#include <glm/geometric.hpp>

namespace OrvaneSDKSlim
{

namespace
{
// Below this squared length a drag counts as none.
constexpr float k_ZeroDrag = 1e-10f;
// The small deflection a reset joystick keeps, so it still points where it pointed.
constexpr float k_ResetDirectionLength = 0.05f;

bool IsZero(const glm::vec2 i_Vector)
{
    // Comparing squared lengths avoids a square root; 1e-10 stands for a length of 0.00001.
    return glm::dot(i_Vector, i_Vector) < k_ZeroDrag;
}
} // namespace

using GameManagerV1::GameManagerBase;

int InputManager::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::InputManager);
}

void InputManager::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("LogScreenData", LogScreenData);
}

const InputVariablesEditor& InputManager::settings()
{
    // The defaults are static because the method returns a reference, which must outlive the call
    // when there is no configuration.
    static const InputVariablesEditor s_Defaults;
    const GameConfigBase* const config = GameConfigBase::Instance();
    return config != nullptr ? config->Input : s_Defaults;
}

glm::vec2 InputManager::pointer()
{
    return Lumo::Engine::Input().Pointer().Position;
}

void InputManager::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    calculateScreenData();
}

void InputManager::OnEnable()
{
    Singleton::OnEnable();
    GameManagerBase::OnLevelStarted.Add(this, &InputManager::levelStartedCallback);
}

void InputManager::OnDisable()
{
    Singleton::OnDisable();
    GameManagerBase::OnLevelStarted.Remove(this, &InputManager::levelStartedCallback);
}

void InputManager::calculateScreenData()
{
    m_ScreenData.Calculate(Lumo::Engine::Screen::Size(), Lumo::Engine::Screen::Dpi());
}

float InputManager::ScreenDiagonalSizeInches()
{
    calculateScreenData();
    return glm::length(m_ScreenData.m_ScreenSizeInch);
}

void InputManager::CalculateIfScreenChanges()
{
    if (Lumo::Engine::Screen::Size() != m_ScreenData.m_OriginalRes)
        calculateScreenData();
}

glm::vec2 InputManager::inInches(const glm::vec2 i_Pixels) const
{
    // With sensitivity 1, density 320 and scaling 1, a drag of 160 pixels gives 0.5.
    return i_Pixels * settings().DragSensitivity / m_ScreenData.FinalDPI * m_ScreenData.Scaling;
}

void InputManager::InputDown()
{
    const glm::vec2 point = pointer();
    const glm::vec3 scaled(point * m_ScreenData.Scaling, 0.0f);
    m_IsInputDown = true;
    // Both positions start at the same point, so the first step after the press reports equal drag
    // and delta.
    m_InputDownPos = scaled;
    m_LastInputPos = scaled;
    m_Drag = glm::vec2(0.0f);
    m_DeltaDrag = glm::vec2(0.0f);
    const InputVariablesEditor& input = settings();
    if (input.IsUseJoystick)
    {
        const JoystickData& joystick = input.Joystick;
        if (joystick.IsResetDirection && !IsZero(m_JoystickDirection))
        {
            m_JoystickDirection = glm::normalize(m_JoystickDirection) * k_ResetDirectionLength;
            m_JoystickPosition = point - m_JoystickDirection;
            m_JoystickHandlePosition = point - m_JoystickDirection;
            updateJoystick(point);
            if (OnInputDown)
                OnInputDown(point);
            return;
        }
        // With a reset and no earlier direction, the base goes right under the finger. Without a
        // reset it is placed so that the old deflection survives: direction (0.5, 0) and radius
        // 100 put the base 50 pixels left of the finger, and updateJoystick computes (0.5, 0)
        // again.
        if (joystick.IsResetDirection)
        {
            m_JoystickDirection = glm::vec2(0.0f);
            m_JoystickPosition = point;
        }
        else
            m_JoystickPosition = point - m_JoystickDirection * joystick.Radius;
        m_JoystickHandlePosition = point;
        updateJoystick(point);
    }
    if (OnInputDown)
        OnInputDown(point);
}

void InputManager::InputUp()
{
    // The joystick direction is left alone here, because the next InputDown reads it.
    m_IsInputDown = false;
    m_Drag = glm::vec2(0.0f);
    m_DeltaDrag = glm::vec2(0.0f);
    if (OnInputUp)
        OnInputUp();
}

void InputManager::FixedUpdate()
{
    if (!m_IsInputDown)
        return;
    const glm::vec2 point = pointer();
    const glm::vec2 scaled = point * m_ScreenData.Scaling;
    m_Drag = scaled - glm::vec2(m_InputDownPos);
    m_DeltaDrag = scaled - glm::vec2(m_LastInputPos);
    // The callbacks receive scaled pixels, unlike Drag and DeltaDrag, which answer in inches.
    if (!IsZero(m_Drag) && OnDrag)
        OnDrag(m_Drag);
    if (!IsZero(m_DeltaDrag) && OnDragDelta)
        OnDragDelta(m_DeltaDrag);
    // Moved on only after the delta is taken; done earlier, the delta would be zero on every step.
    m_LastInputPos = glm::vec3(scaled, 0.0f);
    if (settings().IsUseJoystick)
        updateJoystick(point);
}

// A static base clamps the deflection at one radius; a floating base is dragged along behind the
// finger so that the handle stays at full deflection.
void InputManager::updateJoystick(const glm::vec2 i_Pointer)
{
    const JoystickData& joystick = settings().Joystick;
    // Guards the division below; without a positive radius the joystick keeps its last values.
    if (joystick.Radius <= 0.0f)
        return;
    m_JoystickDirection = (i_Pointer - m_JoystickPosition) / joystick.Radius;
    if (glm::length(m_JoystickDirection) > 1.0f)
    {
        if (joystick.IsStatic)
            m_JoystickDirection = glm::normalize(m_JoystickDirection);
        else
        {
            // With radius 100 and the finger 130 pixels right of the base, the excess is 30. The
            // base moves 30 pixels right, which leaves the finger exactly one radius away. The
            // distance has to be measured before the base moves.
            const float beyond = glm::distance(i_Pointer, m_JoystickPosition) - joystick.Radius;
            m_JoystickDirection = glm::normalize(m_JoystickDirection);
            m_JoystickPosition += m_JoystickDirection * beyond;
        }
    }
    m_JoystickHandlePosition = m_JoystickDirection * joystick.Radius;
}

void InputManager::levelStartedCallback()
{
    m_JoystickDirection = glm::vec2(0.0f);
    m_JoystickPosition = glm::vec2(0.0f);
    m_JoystickHandlePosition = glm::vec2(0.0f);
}

} // namespace OrvaneSDKSlim
