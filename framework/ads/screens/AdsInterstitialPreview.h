#pragma once
// The countdown panel shown before an interstitial: "3", "2", "1", "0", each for DelayPerStep
// seconds of real time (slow motion and pause do not stretch it). The ads facade opens it with a
// show-ad callback, which runs once when "1" has been on screen for its step, so the ad arrives
// as the count reaches zero; the panel then closes and runs the close callback. Disabled, it runs
// both callbacks at once.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Lumo::Engine
{
class GameObject;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class AdsInterstitialPreview : public Lumo::Engine::Component
{
public:
    using Callback = std::function<void()>;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Opens the countdown with no callbacks.
    void Show();
    // Opens the countdown; either callback may be empty.
    void Show(Callback i_ShowAdCallback, Callback i_CloseCallback);
    // Runs the close callback (once), hides the panel and stops the countdown.
    void Close();

    bool IsShown() const;
    bool IsCounting() const;
    // The number on the label.
    int ShownStep() const { return m_ShownStep; }

    // Designers' switch: off, the interstitial is requested at once, with no countdown.
    bool IsEnabled = true;
    // Numbers shown, counting down to 0 (the ad is requested after "1").
    int StepCount = 3;
    // Real seconds each number stays on screen.
    float DelayPerStep = 0.5f;
    // The panel, hidden while no countdown runs.
    Lumo::Engine::Ref<Lumo::Engine::GameObject> Root;
    // The label showing the number.
    Lumo::Engine::Ref<Lumo::Engine::Text> CountText;

    // Design-time wiring: Root is the child named "Root", CountText the label on the descendant
    // named "Count".
    void SetRefs();

private:
    Lumo::Engine::Routine countdown();
    void showStep(int i_Step);
    void setRootShown(bool i_Shown);

    Callback m_ShowAdCallback;
    Callback m_CloseCallback;
    int m_ShownStep = 0;
    Lumo::Engine::RoutineHandle m_Countdown;
};

} // namespace OrvaneSDKSlim
