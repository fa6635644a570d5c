#pragma once
// The consent screen's settings (GameConfig.Menus.GDPR): whether consent is asked at all, the two
// legal addresses and the screen's texts.

#include "engine/assets/Reflector.h"

#include <string>

namespace OrvaneSDKSlim
{

struct GDPRData
{
    struct TextData
    {
        std::string TitleText = "We've updated our Terms";
        std::string TermsOfServiceLinkText = "Terms of Service";
        std::string PrivacyPolicyLinkText = "Privacy Policy";
        std::string AgreeConditionText = "By tapping \"Accept\" you agree to them";
        std::string AcceptButtonText = "Accept";

        void Reflect(Lumo::Engine::Reflector& io_Reflector)
        {
            io_Reflector.Field("TitleText", TitleText);
            io_Reflector.Field("TermsOfServiceLinkText", TermsOfServiceLinkText);
            io_Reflector.Field("PrivacyPolicyLinkText", PrivacyPolicyLinkText);
            io_Reflector.Field("AgreeConditionText", AgreeConditionText);
            io_Reflector.Field("AcceptButtonText", AcceptButtonText);
        }
    };

    // The consent screen opens until the player has accepted.
    bool IsGDPRRequired = false;
    std::string PrivacyPolicyURL;  // opened by the Privacy Policy link
    std::string TermsOfServiceURL; // opened by the Terms of Service link
    TextData Text;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsGDPRRequired", IsGDPRRequired);
        io_Reflector.Field("PrivacyPolicyURL", PrivacyPolicyURL);
        io_Reflector.Field("TermsOfServiceURL", TermsOfServiceURL);
        io_Reflector.Field("Text", Text);
    }
};

} // namespace OrvaneSDKSlim
