/*
 * Boots a session at a chosen level, runs a single frame, and compares the colours on the shared
 * materials and the main camera with the scheme configured for that level. The store is filled
 * beforehand in some cases, so that the level it would resume at differs from the chosen one.
 */
#include "app/harness/SimSession.h"

#include "engine/core/Scene.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "framework/core/StorageKeys.h"
#include "game/data/GameConfig.h"
#include "game/data/GameConfigDev.h"
#include "game/data/LevelData.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Lumo::App::Sim::Tests
{
namespace
{

using Lumo::Testing::RepositoryAssets;

struct StartLevelCase
{
    std::int32_t StoredHighestLevel; // 0: a fresh store
    std::int32_t ChosenLevel;
};

// A level chosen for the run is drawn in its own colour scheme from the first frame, whatever level
// the store would have resumed at (a fresh store resumes at 1, a played one at its highest level).
TEST(SimSessionTest, ChosenLevelShowsItsSchemeFromTheFirstFrame)
{
    // The cases cover a fresh store that would resume at 1 with levels 4 and 7 chosen, and a store
    // at 7 with the lower level 2 chosen.
    for (const StartLevelCase c : {StartLevelCase{0, 4}, StartLevelCase{0, 7}, StartLevelCase{7, 2}})
    {
        SCOPED_TRACE(testing::Message() << "stored " << c.StoredHighestLevel << ", chosen " << c.ChosenLevel);
        std::string problem;
        const Lumo::Testing::TemporaryFolder data("lumo-session-data");
        // Written before Boot, which opens the same folder; for 0 nothing is written and the store
        // stays fresh.
        if (c.StoredHighestLevel > 0)
            Engine::PreferencesStore::OpenInFolder(data.Path())
                .SetInt(OrvaneSDKSlim::StorageKeys::HighScoreLevel, c.StoredHighestLevel);
        SimSetup setup;
        setup.AssetsFolder = RepositoryAssets();
        setup.DataFolder = data.Path();
        setup.Level = c.ChosenLevel;
        std::unique_ptr<SimSession> session = SimSession::Boot(std::move(setup), problem);
        ASSERT_NE(session, nullptr) << problem;
        // One frame only: a scheme that arrived later would fail the checks below.
        ASSERT_TRUE(session->RunFrame(problem)) << problem;

        ASSERT_EQ(Game::Data::LevelData::Level(), c.ChosenLevel);
        const Game::Data::ColorSchemesData& schemes =
            Game::Data::GameConfig::Instance()->GraphicData.ColorSchemes;
        const auto* const chosen = schemes.ColorSchemeForLevel(c.ChosenLevel);
        // A stored 0 becomes level 1, the level a fresh store resumes at.
        const auto* const resumed = schemes.ColorSchemeForLevel(std::max(c.StoredHighestLevel, 1));
        ASSERT_NE(chosen, nullptr);
        // Otherwise this case could not tell the schemes apart.
        ASSERT_NE(chosen->Ground, resumed->Ground);
        ASSERT_NE(chosen->Background, resumed->Background);

        // These are the materials the game itself holds, so the colours read here are the ones the
        // frame left on them.
        const Game::Data::MaterialData& materials = Game::Data::GameConfigDev::Instance()->MaterialData;
        EXPECT_EQ(materials.Ground->GetColor(), chosen->Ground);
        EXPECT_EQ(materials.Player->GetColor(), chosen->Player);
        // The scheme has no separate colour checked for enemy bullets; they take the enemy's.
        EXPECT_EQ(materials.EnemyBullet->GetColor(), chosen->Enemy);
        const Engine::Camera* const camera = Engine::Camera::Main(session->GetScene());
        ASSERT_NE(camera, nullptr);
        // The camera takes the scheme's background colour with its alpha set to 0, so comparing
        // with the plain colour would fail for an opaque one.
        EXPECT_EQ(camera->BackgroundColor(), chosen->Background.WithAlpha(0.0f));
    }
}

} // namespace
} // namespace Lumo::App::Sim::Tests
