#include "app/harness/SimSession.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "framework/ui/menus/MenuManagerBase.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::App::Sim::Tests
{
namespace
{

using OrvaneSDKSlim::MenuManagerV1::MenuManagerBase;
using ::testing::HasSubstr;

// A menu manager with one plain screen, "Plain", closed until the test opens it.
constexpr std::string_view k_Menus = R"({
  "name": "Menus",
  "children": [
    {"name": "Menu Manager", "components": [{"type": "MenuManager"}]},
    {"name": "Screens", "components": [{"type": "MenuScreensRefs"}], "children": [
      {"name": "Plain", "active": false, "components": [{"type": "MenuScreenBase"}]}]}
  ]
})";

class WaitScreenTest : public ::testing::Test
{
protected:
    // Boots the game with a script of a wait and an action after it, and adds the menus.
    void Boot(const float i_Timeout)
    {
        std::filesystem::create_directories(m_Menus.Path() / "templates");
        std::filesystem::create_directories(m_Menus.Path() / "project");
        std::filesystem::copy_file(Lumo::Testing::RepositoryAssets() / "project/TagsAndLayers.json",
                                   m_Menus.Path() / "project/TagsAndLayers.json");
        std::ofstream(m_Menus.Path() / "templates/Menus.json", std::ios::binary) << k_Menus;

        SimSetup setup;
        setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
        setup.DataFolder = m_Data.Path();
        SimAction wait;
        wait.Time = 0.1f;
        wait.Action = SimActionKind::WaitScreen;
        wait.Target = "Plain";
        wait.Timeout = i_Timeout;
        SimAction after;
        after.Time = 0.3f;
        after.Action = SimActionKind::TapUp;
        setup.Script.Actions = {wait, after};
        setup.Trace = [this](const SimTraceLine& i_Line) { m_Trace.push_back(i_Line); };
        std::string problem;
        m_Session = SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(m_Session, nullptr) << problem;

        Engine::AssetDatabase assets(m_Menus.Path());
        const std::shared_ptr<Engine::Template> loaded = assets.LoadTemplate("templates/Menus.json");
        ASSERT_NE(loaded, nullptr) << (assets.Problems().empty() ? "" : assets.Problems().front().ToString());
        ASSERT_NE(Engine::Instantiate(*loaded, m_Session->GetScene()), nullptr);
    }

    // The game time of the first traced line of that kind and name.
    std::optional<double> TimeOf(const SimTraceKind i_Kind, const std::string& i_Name) const
    {
        const auto line = std::find_if(m_Trace.begin(), m_Trace.end(),
                                       [&](const SimTraceLine& i_Line)
                                       { return i_Line.Kind == i_Kind && i_Line.Name == i_Name; });
        return line != m_Trace.end() ? std::optional<double>(line->Time) : std::nullopt;
    }

    Lumo::Testing::TemporaryFolder m_Data{"lumo-wait-data"};
    Lumo::Testing::TemporaryFolder m_Menus{"lumo-wait-menus"};
    std::unique_ptr<SimSession> m_Session;
    std::vector<SimTraceLine> m_Trace;
};

// The script holds at the wait until the screen has opened, and what follows keeps its distance
// from the wait: it comes 0.2 s after the opening, as it came 0.2 s after the wait's own time.
TEST_F(WaitScreenTest, LaterActionsMoveOnByTheTimeWaited)
{
    Boot(5.0f);
    std::string problem;
    ASSERT_TRUE(m_Session->RunFrames(60, problem)) << problem;
    EXPECT_FALSE(TimeOf(SimTraceKind::Script, "TapUp")) << "the tap came before the screen opened";
    MenuManagerBase::Instance()->OpenMenuScreen("MenuScreenBase");
    ASSERT_TRUE(m_Session->RunFrames(60, problem)) << problem;

    const std::optional<double> opened = TimeOf(SimTraceKind::Screen, "Plain");
    const std::optional<double> tapped = TimeOf(SimTraceKind::Script, "TapUp");
    ASSERT_TRUE(opened && tapped);
    EXPECT_NEAR(*tapped - *opened, 0.2, 2.0 / 60.0);
    EXPECT_TRUE(TimeOf(SimTraceKind::Script, "WaitScreen"));
}

TEST_F(WaitScreenTest, AScreenThatNeverOpensFailsTheScriptAtItsTimeout)
{
    Boot(0.5f);
    std::string problem;
    EXPECT_FALSE(m_Session->RunFrames(120, problem));
    EXPECT_THAT(problem,
                HasSubstr("the script's WaitScreen at 0.100 s waited 0.500 s for the screen 'Plain', "
                          "and it did not open."));
    EXPECT_FALSE(TimeOf(SimTraceKind::Script, "TapUp"));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
