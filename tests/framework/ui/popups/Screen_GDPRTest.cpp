/*
 * Drives the consent screen and the store-link helpers, and checks which addresses they ask to
 * open. The fixture fills the test configuration first, then listens for opened addresses, then
 * builds an inactive screen with two labels. Tests call the screen's button handlers directly and
 * read back label texts, active state and recorded addresses. Listener lists are static and
 * outlive a test, so each listener added here is removed again under the same key.
 */
#include "framework/ui/popups/Screen_GDPR.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/popups/StorePage.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The consent screen with its labels under a configuration that requires consent; the addresses it
// opens are recorded.
class Screen_GDPRTest : public ::testing::Test
{
protected:
    Screen_GDPRTest()
    {
        // Held by reference so that the values below reach the configuration in use; changing a
        // copy would leave the screen without "New terms".
        TestGameConfig& config = FrameworkTestScene::UseTestConfig();
        config.Menus.GDPR.IsGDPRRequired = true;
        config.Menus.GDPR.TermsOfServiceURL = "https://example.com/terms";
        config.Menus.GDPR.PrivacyPolicyURL = "https://example.com/privacy";
        config.Menus.GDPR.Text.TitleText = "New terms";
        Application::OpenURLListeners.Add(this,
                                          [this](const std::string& i_Url) { m_Opened.push_back(i_Url); });
        Build();
    }
    // The listener captures this, so it has to go before the fixture does.
    ~Screen_GDPRTest() override { Application::OpenURLListeners.RemoveAll(this); }

    Lumo::Engine::Text& Label(std::string i_Name, Lumo::Engine::RectTransform& io_Parent)
    {
        Lumo::Engine::RectTransform& rect =
            Lumo::Engine::CreateUiObject(m_Scene.Scene(), std::move(i_Name), &io_Parent.GetTransform());
        return rect.GetGameObject().AddComponent<Lumo::Engine::Text>();
    }

    void Build()
    {
        Lumo::Engine::RectTransform& root = Lumo::Engine::CreateUiObject(m_Scene.Scene(), "Screen_GDPR");
        // Deactivated before the component is added, so the labels can be assigned first and the
        // active check after Open() proves that Open() activated the screen.
        root.GetGameObject().SetActive(false);
        m_Screen = &root.GetGameObject().AddComponent<Screen_GDPR>();
        m_Title = &Label("Title", root);
        m_Accept = &Label("Accept", root);
        m_Screen->m_TitleText = m_Title;
        m_Screen->m_AcceptButtonText = m_Accept;
    }

    // Declared first, so it exists before Build() runs and is destroyed after the other members;
    // the raw pointers below refer to objects inside it.
    FrameworkTestScene m_Scene;
    Screen_GDPR* m_Screen = nullptr;
    Lumo::Engine::Text* m_Title = nullptr;
    Lumo::Engine::Text* m_Accept = nullptr;
    std::vector<std::string> m_Opened;
};

TEST_F(Screen_GDPRTest, OpeningShowsTheConfiguredTextsAndTheLinksKeepItOpen)
{
    EXPECT_TRUE(Screen_GDPR::IsConsentNeeded());
    m_Screen->Open();
    EXPECT_TRUE(m_Screen->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_Title->GetText(), "New terms");
    // The fixture configures only the title, so this text does not come from the settings made
    // above.
    EXPECT_EQ(m_Accept->GetText(), "Accept");
    m_Screen->TermsOfServiceDown();
    m_Screen->PrivacyPolicyDown();
    // Order and number both count: one address for each press, terms first.
    EXPECT_THAT(m_Opened, ElementsAre("https://example.com/terms", "https://example.com/privacy"));
    EXPECT_TRUE(m_Screen->GetGameObject().ActiveSelf());
}

TEST_F(Screen_GDPRTest, AcceptingClosesTheScreenAndIsNotAskedAgainAfterARestart)
{
    int accepted = 0;
    Screen_GDPR::OnAcceptButtonPressed.Add(this, [&accepted] { ++accepted; });
    m_Screen->Open();
    m_Screen->AcceptDown();
    // The lambda holds a reference to the local counter, so it is removed before the test returns.
    Screen_GDPR::OnAcceptButtonPressed.RemoveAll(this);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(m_Screen->GetGameObject().ActiveSelf());
    m_Scene.Restart();
    EXPECT_FALSE(Screen_GDPR::IsConsentNeeded()) << "the consent is stored";
}

TEST(StorePageTest, AnEmptyGooglePlayIdOpensNothing)
{
    FrameworkTestScene scene;
    std::vector<std::string> opened;
    // With no fixture here, the vector's own address serves as the listener key.
    Application::OpenURLListeners.Add(&opened,
                                      [&opened](const std::string& i_Url) { opened.push_back(i_Url); });
    // The second id does not stand in for an empty first one: the result is empty although "123"
    // is given.
    EXPECT_EQ(Utils::GetUrlStore("", "123"), "");
    Utils::OpenUrlStore("", "123");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(Utils::GetUrlStore("com.example.game", "123"), "market://details?id=com.example.game");
    Utils::OpenUrlStore("com.example.game", "123");
    // Exactly one entry after two calls, so the call with the empty id added nothing.
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.example.game"));
    Application::OpenURLListeners.RemoveAll(&opened);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
