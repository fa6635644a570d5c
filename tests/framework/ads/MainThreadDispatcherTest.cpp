/*
 * Checks the queue that carries work from other threads to the main thread. Actions are posted
 * through static calls, wait while no frame runs, and are executed by the component in the scene
 * as frames advance. The tests fix the order, the delay and what happens to waiting actions when
 * their scene ends.
 */
#include "framework/ads/MainThreadDispatcher.h"

#include "engine/core/GameObject.h"
#include "tests/framework/core/FrameworkTestScene.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

TEST(MainThreadDispatcherTest, PostsFromAnyThreadRunOnTheMainThreadInOrderAndDelayedOnesOnRealTime)
{
    FrameworkTestScene scene;
    scene.Scene().CreateGameObject("Dispatcher").AddComponent<MainThreadDispatcher>();
    ASSERT_TRUE(MainThreadDispatcher::Exists());
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;
    const auto record = [&](int i_Value)
    {
        // The value is copied because the parameter is gone by the time the action runs; the other
        // captures refer to the test's locals.
        return [&, i_Value]
        {
            allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
            ran.push_back(i_Value);
        };
    };
    std::thread poster(
        [&]
        {
            MainThreadDispatcher::Enqueue(record(1));
            MainThreadDispatcher::Enqueue(record(9), 0.1);
            MainThreadDispatcher::Enqueue(record(2));
        });
    // Joining first guarantees that all three posts are queued before the first frame runs.
    poster.join();
    EXPECT_TRUE(ran.empty());
    scene.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // An action posted while the queue runs waits for the next frame.
    MainThreadDispatcher::Enqueue([&] { MainThreadDispatcher::Enqueue(record(3)); });
    scene.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    scene.RunFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    scene.RunFrames(3); // 0.083 s after the first frame took it
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // Seven frames after the first are 0.117 s, past the 0.1 s delay. Six would be exactly 0.1 s,
    // too close to the limit to test.
    scene.RunFrames(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 9}));
    EXPECT_TRUE(allOnMain);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

// The action is posted after the last frame of the first scene, so it is still waiting when that
// scene is destroyed. The flag is declared outside both scenes so that it can still be read after
// the second one has run.
TEST(MainThreadDispatcherTest, WhatWasPostedForAnEndedSceneNeverRuns)
{
    bool ran = false;
    {
        FrameworkTestScene scene;
        scene.Scene().CreateGameObject("Dispatcher").AddComponent<MainThreadDispatcher>();
        scene.RunFrames(1);
        MainThreadDispatcher::Enqueue([&] { ran = true; });
    }
    EXPECT_FALSE(MainThreadDispatcher::Exists());
    FrameworkTestScene next;
    next.Scene().CreateGameObject("Dispatcher").AddComponent<MainThreadDispatcher>();
    next.RunFrames(2);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
