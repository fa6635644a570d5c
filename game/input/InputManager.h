#pragma once
// The framework's generic record of the current touch, for the HUD's input button: the drag since
// the touch went down and since the previous physics step (in inches, scaled by the configured
// sensitivity), a virtual joystick (static or trailing the finger) and the screen's metrics.
// The HUD calls InputDown and InputUp; the static callbacks tell whoever set them.

#include "framework/core/Singleton.h"
#include "game/input/ScreenData.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim
{

struct InputVariablesEditor;

class InputManager : public Singleton<InputManager>
{
public:
    // Each is called only when set; points and deltas are screen vectors.
    static inline std::function<void(glm::vec2)> OnInputDown;
    static inline std::function<void()> OnInputUp;
    static inline std::function<void(glm::vec2)> OnDragDelta;
    static inline std::function<void(glm::vec2)> OnDrag;

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    void InputDown();
    void InputUp();

    bool IsInputDown() const { return m_IsInputDown; }
    // Movement since the previous step / since touch-down, in inches times the sensitivity.
    glm::vec2 DeltaDrag() const { return inInches(m_DeltaDrag); }
    glm::vec2 Drag() const { return inInches(m_Drag); }
    glm::vec2 JoystickDirection() const { return m_JoystickDirection; }
    glm::vec2 JoystickPosition() const { return m_JoystickPosition; }
    glm::vec2 JoystickHandlePosition() const { return m_JoystickHandlePosition; }
    const ScreenData& GetScreenData() const { return m_ScreenData; }

    // Recomputes the metrics and answers the screen's diagonal in inches.
    float ScreenDiagonalSizeInches();
    // Recomputes the metrics when the screen's size is no longer the one measured.
    void CalculateIfScreenChanges();

    bool LogScreenData = false;

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    static const InputVariablesEditor& settings();
    static glm::vec2 pointer();
    void calculateScreenData();
    void updateJoystick(glm::vec2 i_Pointer);
    void levelStartedCallback();
    glm::vec2 inInches(glm::vec2 i_Pixels) const;

    ScreenData m_ScreenData;
    bool m_IsInputDown = false;
    glm::vec3 m_InputDownPos{0.0f};
    glm::vec3 m_LastInputPos{0.0f};
    glm::vec2 m_DeltaDrag{0.0f};
    glm::vec2 m_Drag{0.0f};
    glm::vec2 m_JoystickDirection{0.0f};
    glm::vec2 m_JoystickPosition{0.0f};
    glm::vec2 m_JoystickHandlePosition{0.0f};
};

} // namespace OrvaneSDKSlim
