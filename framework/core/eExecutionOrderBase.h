#pragma once
// The framework's order of set-up and per-frame calls (lower first). A manager returns its entry
// from ExecutionOrder(), which is how the engine sorts creation of objects loaded together and
// every per-frame pass.

namespace OrvaneSDKSlim
{

enum class eExecutionOrderBase
{
    QAReportManager = -400,
    StorageManager = -300,
    AnalyticsManager = -200,
    PoolManager = -85,
    AdsManager = -80,
    InputManager = -75,
    GameManager = -70,
    LevelManager = -65,
    MenuManager = -60,
    MenuScreenRef = -55,
    SoundManager = -50,
    Animator = -10,
    CameraBehaviour = 100,
    CameraManager = 101
};

constexpr int ToOrder(eExecutionOrderBase i_Order)
{
    return static_cast<int>(i_Order);
}

} // namespace OrvaneSDKSlim
