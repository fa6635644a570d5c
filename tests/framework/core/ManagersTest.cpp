/*
 * Checks that creating the manager registry switches the log off, and that its Reset fills in
 * references to other managers without replacing those already set. Each test gets its own engine
 * and session, and the log setting is restored afterwards.
 */
#include "framework/core/Managers.h"

#include "engine/core/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/StorageManager.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>

namespace OrvaneSDKSlim::Tests
{
namespace
{

class ManagersTest : public ::testing::Test
{
protected:
    FrameworkTestScene m_Scene;
};

TEST_F(ManagersTest, CreatingTheRegistrySwitchesTheLogOff)
{
    // Switched on first, so that finding it off below can be put down to the registry. Nothing has
    // added one to the scene, so Instance() has to create it.
    Lumo::Engine::Log::SetEnabled(true);
    ASSERT_NE(Managers::Instance(), nullptr);
    EXPECT_FALSE(Lumo::Engine::Log::IsEnabled());
}

TEST_F(ManagersTest, ResetFillsOnlyEmptyReferencesFromTheRegistryAndItsChildren)
{
    Lumo::Engine::GameObject& root = m_Scene.Scene().CreateGameObject("Managers");
    Lumo::Engine::GameObject& child = m_Scene.Scene().CreateGameObject("Storage", &root.GetTransform());
    StorageManager& storage = child.AddComponent<StorageManager>();
    Managers& managers = root.AddComponent<Managers>();

    // Set elsewhere by the designers: kept.
    Lumo::Engine::GameObject& elsewhere = m_Scene.Scene().CreateGameObject("Analytics");
    AnalyticsManager& analytics = elsewhere.AddComponent<AnalyticsManager>();
    managers.Analytics = &analytics;

    managers.Reset();
    EXPECT_EQ(managers.Storage.Get(), &storage);
    // No analytics manager lives on the registry or below it, so a Reset that searched again would
    // have lost this one.
    EXPECT_EQ(managers.Analytics.Get(), &analytics);
    EXPECT_TRUE(managers.Ads.IsNull()) << "none on the registry or below";
    EXPECT_TRUE(managers.GameManager.IsNull());
    EXPECT_EQ(Managers::Instance(), &managers);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
