/*
 * Shows the configured consent texts, opens the two policy links and records the player's
 * acceptance. Texts, addresses and the "required" flag are read from the game configuration at
 * each use, while the answer itself lives in the storage manager. Enabling the screen binds its
 * buttons, opening it fills the labels, and Accept stores, closes and then notifies.
 */
#include "framework/ui/popups/Screen_GDPR.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Text.h"
#include "framework/core/Application.h"
#include "framework/core/GameConfigBase.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/buttons/ExtendedButton.h"

namespace OrvaneSDKSlim
{

namespace
{
const GDPRData* ConsentSettings()
{
    const GameConfigBase* const config = GameConfigBase::Instance();
    // Points into the configuration itself, so nothing is copied; null when there is no
    // configuration.
    return config != nullptr ? &config->Menus.GDPR : nullptr;
}

void Label(const Lumo::Engine::Ref<Lumo::Engine::Text>& i_Label, const std::string& i_Text)
{
    if (Lumo::Engine::Text* const label = i_Label.Get())
        label->SetText(i_Text);
}

void OpenAddress(const std::string& i_Url)
{
    // A link without a configured address does nothing when pressed.
    if (!i_Url.empty())
        Application::OpenURL(i_Url);
}
} // namespace

bool Screen_GDPR::IsConsentNeeded()
{
    const GDPRData* const settings = ConsentSettings();
    const StorageManager* const storage = StorageManager::Instance();
    // Needs both the configuration and the storage manager. If either is absent the answer is
    // false, so ask only once both exist.
    return settings != nullptr && settings->IsGDPRRequired && storage != nullptr &&
           !storage->IsGDPRConsentGiven();
}

void Screen_GDPR::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    MenuScreenBase::Reflect(io_Reflector);
    io_Reflector.Field("m_TermsOfServiceButton", m_TermsOfServiceButton);
    io_Reflector.Field("m_PrivacyPolicyButton", m_PrivacyPolicyButton);
    io_Reflector.Field("m_AcceptButton", m_AcceptButton);
    io_Reflector.Field("m_TitleText", m_TitleText);
    io_Reflector.Field("m_TermsOfServiceLinkText", m_TermsOfServiceLinkText);
    io_Reflector.Field("m_PrivacyPolicyLinkText", m_PrivacyPolicyLinkText);
    io_Reflector.Field("m_AgreeConditionText", m_AgreeConditionText);
    io_Reflector.Field("m_AcceptButtonText", m_AcceptButtonText);
}

void Screen_GDPR::OnEnable()
{
    // The base class runs first, then each button present gets its callback; an unset button is
    // skipped.
    MenuScreenBase::OnEnable();
    if (ExtendedButton* const terms = m_TermsOfServiceButton.Get())
        terms->Setup([this] { TermsOfServiceDown(); });
    if (ExtendedButton* const privacy = m_PrivacyPolicyButton.Get())
        privacy->Setup([this] { PrivacyPolicyDown(); });
    if (ExtendedButton* const accept = m_AcceptButton.Get())
        accept->Setup([this] { AcceptDown(); });
}

void Screen_GDPR::Open()
{
    MenuScreenBase::Open();
    const GDPRData* const settings = ConsentSettings();
    // Without a configuration a default TextData is used, so the labels are written either way and
    // do not keep the texts they had in the scene.
    const GDPRData::TextData texts = settings != nullptr ? settings->Text : GDPRData::TextData{};
    Label(m_TitleText, texts.TitleText);
    Label(m_TermsOfServiceLinkText, texts.TermsOfServiceLinkText);
    Label(m_PrivacyPolicyLinkText, texts.PrivacyPolicyLinkText);
    Label(m_AgreeConditionText, texts.AgreeConditionText);
    Label(m_AcceptButtonText, texts.AcceptButtonText);
}

void Screen_GDPR::TermsOfServiceDown()
{
    if (const GDPRData* const settings = ConsentSettings())
        OpenAddress(settings->TermsOfServiceURL);
}

void Screen_GDPR::PrivacyPolicyDown()
{
    if (const GDPRData* const settings = ConsentSettings())
        OpenAddress(settings->PrivacyPolicyURL);
}

void Screen_GDPR::AcceptDown()
{
    // The consent is stored before the event, so a listener that asks IsConsentNeeded again sees
    // the new answer. Without a storage manager the screen still closes and notifies, but nothing
    // is recorded.
    if (StorageManager* const storage = StorageManager::Instance())
        storage->SetIsGDPRConsentGiven(true);
    Close();
    // The event is static and shared by all instances, so listeners can subscribe before the
    // screen exists and must unsubscribe themselves.
    OnAcceptButtonPressed.Invoke();
}

} // namespace OrvaneSDKSlim
