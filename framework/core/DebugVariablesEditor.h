#pragma once
// The designers' debug switches. Each reads true only in a development build with the debug
// switch m_DebugMode on, so a release build never runs debug behaviour whatever the file says.

#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"
#include "framework/core/Application.h"

#include <array>
#include <cstdint>

namespace OrvaneSDKSlim
{

struct DebugVariablesEditor
{
    bool m_DebugMode = false;
    bool m_GodMode = false;
    bool m_EmulateLowFPS = false;
    // The frame rates the low frame rate emulation switches between.
    std::array<std::int32_t, 2> LowFPSValues{15, 30};
    bool m_ShowFPSCounter = false;
    bool m_ShowGameLoopButtons = false;
    // What the two "show" switches spawn.
    Lumo::Engine::TemplateRef<> m_FPSCounter;
    Lumo::Engine::TemplateRef<> m_GameLoopButtons;

    bool DebugMode() const { return Application::IsDevelopmentBuild() && m_DebugMode; }
    bool GodMode() const { return DebugMode() && m_GodMode; }
    bool EmulateLowFPS() const { return DebugMode() && m_EmulateLowFPS; }
    bool ShowFPSCounter() const { return DebugMode() && m_ShowFPSCounter; }
    bool ShowGameLoopButtons() const { return DebugMode() && m_ShowGameLoopButtons; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("m_DebugMode", m_DebugMode);
        io_Reflector.Field("m_GodMode", m_GodMode);
        io_Reflector.Field("m_EmulateLowFPS", m_EmulateLowFPS);
        io_Reflector.Field("LowFPSValues", LowFPSValues);
        io_Reflector.Field("m_ShowFPSCounter", m_ShowFPSCounter);
        io_Reflector.Field("m_ShowGameLoopButtons", m_ShowGameLoopButtons);
        io_Reflector.Field("m_FPSCounter", m_FPSCounter);
        io_Reflector.Field("m_GameLoopButtons", m_GameLoopButtons);
    }
};

} // namespace OrvaneSDKSlim
