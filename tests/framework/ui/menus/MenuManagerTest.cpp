/*
 * Checks the menu manager against one scene of four screens: which of them get registered, how
 * they open and close by class name, and what a reset does to them. The fixture builds the
 * template, runs one frame and then empties Lines, so a test sees just the announcements it causes
 * itself. A screen goes by two names here: calls take the name of its class, while OpenedScreens
 * and Lines hold the name of its object.
 */
#include "framework/ui/menus/MenuManager.h"

#include "engine/core/Log.h"
#include "framework/core/GameManagerBase.h"
#include "framework/ui/menus/MenuScreensRefs.h"
#include "tests/framework/ui/menus/MenuTestScene.h"

namespace Lumo::Game::UI::Tests
{
namespace
{

// Two screens of one class (the first registered), one of another whose object shares the first's
// name, and a plain base screen that stays shown on a reset.
constexpr std::string_view k_Screens = R"({
  "name": "UI",
  "children": [
    {"name": "Menu Manager", "components": [{"type": "MenuManager"}]},
    {"name": "Screens", "components": [{"type": "MenuScreensRefs"}], "children": [
      {"name": "Win", "active": false,
       "components": [{"type": "WinScreen", "fields": {"m_Root": "#win"}}],
       "children": [{"name": "Win Root", "id": "win"}]},
      {"name": "Win Again", "components": [{"type": "WinScreen"}]},
      {"name": "Win", "components": [{"type": "FailScreen", "fields": {"m_Root": "#fail"}}],
       "children": [{"name": "Fail Root", "id": "fail", "active": false}]},
      {"name": "Plain", "components": [{"type": "MenuScreenBase", "fields": {"HideOnReset": false}}]}
    ]}
  ]
})";

class MenuManagerTest : public MenuTestScene
{
protected:
    // Goes through the registered screen because the path "Screens/Win" fits two objects. Find
    // also answers hidden children, which matters since this root starts inactive.
    Engine::GameObject& FailRoot()
    {
        return Manager().GetMenuScreen<FailScreen>()->GetTransform().Find("Fail Root")->GetGameObject();
    }

    MenuManagerTest()
    {
        Build(k_Screens);
        Frames(1);
        Lines.clear();
    }
};

TEST_F(MenuManagerTest, RegistersEachClassOnceByItsNameAndFindsScreensByClass)
{
    const auto& registry = Manager().MenuScreensRefs->MenuScreenList;
    // Four screens give three entries: "Win Again" repeats the class WinScreen and is left out.
    EXPECT_EQ(registry.Count(), 3u);
    ASSERT_NE(Manager().GetMenuScreen<WinScreen>(), nullptr);
    // "Win Root" lies below the first WinScreen alone, so finding it tells which of the two was
    // registered.
    EXPECT_TRUE(Manager().GetMenuScreen<WinScreen>()->GetTransform().Find("Win Root") != nullptr)
        << "the first screen of a class in hierarchy order wins, hidden ones included";
    EXPECT_NE(Manager().GetMenuScreen<FailScreen>(), nullptr);
    EXPECT_NE(Manager().GetMenuScreen<MenuScreenBase>(), nullptr);
    EXPECT_EQ(Manager().GetMenuScreen<MenuScreenBaseV2>(), nullptr) << "no screen of exactly that class";

    // Unknown names pass without an exception and without an announcement.
    Manager().OpenMenuScreen("NoSuchScreen");
    Manager().CloseMenuScreen("NoSuchScreen");
    EXPECT_TRUE(Lines.empty());
}

TEST_F(MenuManagerTest, OpensAndClosesByClassNameAndAnnouncesTheEnds)
{
    Manager().OpenMenuScreen("FailScreen");
    EXPECT_TRUE(FailRoot().ActiveSelf());
    EXPECT_EQ(Manager().OpenedScreens, std::vector<std::string>{"Win"});
    // Screens compare by object name: the hidden WinScreen's object is also called "Win".
    EXPECT_TRUE(Manager().IsScreenOpened("WinScreen"));
    EXPECT_TRUE(Manager().IsScreenOpened("FailScreen"));
    EXPECT_FALSE(Manager().IsScreenOpened("MenuScreenBase"));

    Manager().OpenMenuScreen("MenuScreenBase");
    // Closing FailScreen takes out the entry "Win", its object's name, and leaves "Plain".
    Manager().CloseMenuScreen("FailScreen");
    EXPECT_FALSE(FailRoot().ActiveSelf());
    EXPECT_EQ(Manager().OpenedScreens, std::vector<std::string>{"Plain"});
    EXPECT_EQ(Lines, (std::vector<std::string>{"open Win", "open Plain", "close Win"}));

    Manager().CloseAll();
    EXPECT_TRUE(Manager().OpenedScreens.empty());
    EXPECT_FALSE(Object("Screens/Plain").ActiveSelf()) << "a base screen hides its own object";
}

TEST_F(MenuManagerTest, AnUnregisteredNameIsAnErrorThatAnswersNotOpened)
{
    Engine::Log::SetEnabled(true);
    std::vector<std::string> logged;
    Engine::Log::SetSink([&logged](Engine::LogLevel, std::string_view i_Line)
                         { logged.emplace_back(i_Line); });
    EXPECT_FALSE(Manager().IsScreenOpened("Screen_GDPR"));
    // The sink refers to the local vector, so it is taken out before the ASSERT below, which
    // leaves the test at once when it fails.
    Engine::Log::SetSink({});
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Screen_GDPR"), std::string::npos);
}

TEST_F(MenuManagerTest, AResetForgetsOpenScreensAndGivesEachItsResetLook)
{
    Manager().OpenMenuScreen("FailScreen");
    Manager().OpenMenuScreen("MenuScreenBase");
    // Switched off by hand, so that the reset itself has to turn the object on for the check below
    // to hold.
    Object("Screens/Plain").SetActive(false);
    Lines.clear();

    Manager().OnCoreLoop_Reset();
    EXPECT_TRUE(Manager().OpenedScreens.empty());
    EXPECT_TRUE(Lines.empty()) << "a reset runs no hooks";
    EXPECT_TRUE(Object("Screens/Plain").ActiveSelf()) << "HideOnReset false shows the object";
    // The template sets no HideOnReset for this screen, so this also pins the default.
    EXPECT_FALSE(Manager().GetMenuScreen<FailScreen>()->GetGameObject().ActiveSelf())
        << "HideOnReset true hides it";
    EXPECT_TRUE(Object("Screens/Win Again").ActiveSelf()) << "an unregistered screen is not reset";
}

TEST_F(MenuManagerTest, TheGameResetEventResetsTheManagerBeforeTheScreensReact)
{
    Manager().OpenMenuScreen("FailScreen");
    // Raised through the static event instead of calling OnCoreLoop_Reset, so the list empties
    // only if the reset arrives by way of the event.
    OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Invoke();
    EXPECT_TRUE(Manager().OpenedScreens.empty());
}

} // namespace
} // namespace Lumo::Game::UI::Tests
