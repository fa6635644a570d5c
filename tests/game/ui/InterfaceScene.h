#pragma once
// The repository's persistent scene booted headless for the interface tests: screens of a chosen
// size, frames followed by the canvas layout, look-ups of interface objects and their bounds.

#include "app/harness/SimSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/mediation/AdsScreensDummy.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"
#include "game/ui/CanvasFade.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Lumo::Game::UI::Tests
{

// The repository's persistent scene booted headless on a screen of chosen size, with the restart
// fade's settings chosen by the test (set before the first frame).
class InterfaceSceneTest : public ::testing::Test
{
protected:
    ~InterfaceSceneTest() override
    {
        OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.RemoveAll(this);
        m_Session.reset();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }

    void Boot(int i_Width, int i_Height, float i_FadeTime = 0.25f, float i_FadeAlpha = 1.0f)
    {
        // A session booted before ends first: one session at a time.
        m_Session.reset();
        Engine::Screen::SetSize(i_Width, i_Height);
        std::string problem;
        m_Data.emplace("lumo-interface-data");
        App::Sim::SimSetup setup;
        setup.AssetsFolder = Lumo::Testing::RepositoryAssets();
        setup.DataFolder = m_Data->Path();
        setup.DummyAds = m_BootWithDummyAds;
        m_Session = App::Sim::SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(m_Session, nullptr) << problem;
        OrvaneSDKSlim::FadeData& fade = Data::GameConfig::Instance()->FadeData;
        fade.Time = i_FadeTime;
        fade.Alpha = i_FadeAlpha;
        OrvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Add(
            this, [this] { m_Story.push_back(fmt::format("reset {}", Cover().a)); });
    }

    // Frames, each followed by the canvas layout a renderer's draw list would make.
    void Run(int i_Frames = 1)
    {
        std::string problem;
        for (int i = 0; i < i_Frames; ++i)
        {
            ASSERT_TRUE(m_Session->RunFrame(problem)) << problem;
            m_Session->Canvases().Refresh();
        }
    }
    // Runs until the cover is switched off (at most five seconds).
    void RunUntilOpen()
    {
        for (int i = 0; i < 300 && CoverObject().ActiveSelf(); ++i)
            Run();
        ASSERT_FALSE(CoverObject().ActiveSelf());
    }

    Engine::GameObject& Object(std::string_view i_Path) const
    {
        Engine::GameObject* const found = m_Session->GetScene().Find(i_Path);
        EXPECT_NE(found, nullptr) << i_Path;
        return *found;
    }
    // A child of the interface canvas, switched off or not.
    Engine::GameObject& Element(std::string_view i_Name) const
    {
        Engine::Transform* const found = Object("InterfaceCanvas").GetTransform().Find(i_Name);
        EXPECT_NE(found, nullptr) << i_Name;
        return found->GetGameObject();
    }
    // Also finds the cover when it is switched off.
    Engine::GameObject& CoverObject() const
    {
        return m_Session->GetScene().FindObjectOfType<CanvasFade>(true)->GetGameObject();
    }
    CanvasFade& Fade() const { return *CoverObject().GetComponent<CanvasFade>(); }
    Engine::Color Cover() const { return CoverObject().GetComponent<Engine::Image>()->GetColor(); }
    Engine::UiRect Bounds(std::string_view i_Path) const
    {
        return Object(i_Path).GetComponent<Engine::RectTransform>()->ScreenBounds();
    }

    // A finger down and up at this screen point, a frame each.
    void Tap(glm::vec2 i_Point)
    {
        Engine::Input().InjectPointerDown(i_Point);
        Run();
        Engine::Input().InjectPointerUp(i_Point);
        Run();
    }
    // Watches the dummy rewarded video on the screen to its end and closes it, as a player does, and
    // lets the reward that follows the close arrive; with i_ToTheEnd false the player closes it early
    // (its fail button). False when no dummy video was showing.
    bool WatchDummyRewardedVideo(const bool i_ToTheEnd = true)
    {
        auto* const dummy = m_Session->GetScene().FindObjectOfType<OrvaneSDKSlim::AdsScreensDummy>(true);
        if (dummy == nullptr || dummy->RewardVideoScreen.Get() == nullptr ||
            !dummy->RewardVideoScreen.Get()->ActiveInHierarchy())
            return false;
        const Engine::Button* const button =
            i_ToTheEnd ? dummy->RewardVideoScreenCloseButton.Get() : dummy->RewardVideoScreenFailButton.Get();
        if (button == nullptr)
            return false;
        Tap(button->GetComponent<Engine::RectTransform>()->ScreenBounds().Center());
        Run(6);
        return true;
    }
    // Starts the level as a person does: once the cover has opened, a tap on the welcome screen.
    void TapToStart()
    {
        RunUntilOpen();
        Tap(Engine::Screen::Size() * 0.5f);
    }

    // Dummy ads for the session Boot starts (its dummy ad screens are set up when the scene wakes).
    bool m_BootWithDummyAds = false;
    std::optional<Lumo::Testing::TemporaryFolder> m_Data;
    std::unique_ptr<App::Sim::SimSession> m_Session;
    std::vector<std::string> m_Story;
};

} // namespace Lumo::Game::UI::Tests
