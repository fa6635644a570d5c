#pragma once
// The consent screen: the terms of service and privacy policy links and an Accept button that
// stores the player's consent ("IsGDPRConsentGiven"), closes the screen and raises
// OnAcceptButtonPressed. It is opened by name ("Screen_GDPR") while IsConsentNeeded(); the links
// open their addresses through the platform and leave the screen open.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/menus/MenuScreenBase.h"

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ExtendedButton;

class Screen_GDPR : public MenuManagerV1::MenuScreenBase
{
public:
    static inline Lumo::Engine::Event<> OnAcceptButtonPressed;
    // Seconds; kept for screens that animate their opening.
    static constexpr float k_ShowDuration = 0.3f;

    // Consent is required by the configuration and has not been given yet.
    static bool IsConsentNeeded();

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Opens and puts the configured texts on the labels.
    void Open() override;

    void TermsOfServiceDown();
    void PrivacyPolicyDown();
    void AcceptDown();

    Lumo::Engine::Ref<ExtendedButton> m_TermsOfServiceButton;
    Lumo::Engine::Ref<ExtendedButton> m_PrivacyPolicyButton;
    Lumo::Engine::Ref<ExtendedButton> m_AcceptButton;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_TitleText;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_TermsOfServiceLinkText;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_PrivacyPolicyLinkText;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_AgreeConditionText;
    Lumo::Engine::Ref<Lumo::Engine::Text> m_AcceptButtonText;

protected:
    void OnEnable() override;
};

} // namespace OrvaneSDKSlim
