#pragma once
// A full-screen ad of the local ad network (an interstitial or a rewarded video): it covers the
// game, counts down its play time on real time in a visible label, and offers a close button at
// all times. Closing reports whether the ad played to the end; for a rewarded video only that earns
// the reward. The network opens it (LocalAdNetwork) and hears the close; scripts and bots press
// the close button like a finger.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace Lumo::Engine
{
class Button;
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class LocalAdPanel final : public Lumo::Engine::Component
{
public:
    using ClosedCallback = std::function<void(bool i_PlayedToTheEnd)>;

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Shows the panel for an ad of i_Seconds; i_OnClosed runs once, when the close button is pressed.
    void Open(const std::string& i_Title, float i_Seconds, ClosedCallback i_OnClosed);
    bool IsOpen() const { return m_IsOpen; }
    float SecondsLeft() const { return m_SecondsLeft; }
    // The close button's action (also bound to the button).
    void CloseDown();

    // Whether this panel shows a rewarded video (its texts speak of the reward).
    bool m_IsRewarded = false;
    // The ad's title (its type and placement), the countdown label and the close button.
    Lumo::Engine::Ref<Lumo::Engine::Text> m_TitleText;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_CountText;
    Lumo::Engine::Ref<Lumo::Engine::Button> m_CloseButton;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void showCount();

    bool m_IsOpen = false;
    float m_SecondsLeft = 0.0f;
    ClosedCallback m_OnClosed;
};

} // namespace OrvaneSDKSlim
