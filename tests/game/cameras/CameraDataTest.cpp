/*
 * Builds small pose lists in memory and checks how the selected index behaves when it is out of
 * range, when the list is empty, when a pose is looked up by name and when the selection is
 * stepped. Each case starts from a new list, because reading the selected pose can itself change
 * the index.
 */
#include "game/data/CameraData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Lumo::Game::Testing
{
namespace
{

using Data::CameraData;

// The X rotations run 0, 10, 20 and so on, so the poses differ in more than their names.
CameraData::TransformDatas Poses(const std::vector<std::string>& i_Names)
{
    CameraData::TransformDatas poses;
    float x = 0.0f;
    for (const std::string& name : i_Names)
    {
        Cameras::TransformData pose;
        pose.Name = name;
        pose.RootRotation = glm::vec3(x, 0.0f, 0.0f);
        poses.m_TransformDatas.push_back(pose);
        x += 10.0f;
    }
    return poses;
}

TEST(CameraDataTest, TheSelectedPoseIsClampedIntoTheListAndTheClampIsKept)
{
    struct Case
    {
        int Index;
        int Expected;
    };
    // With three poses the valid indices are 0 to 2, so -3 becomes 0 and 9 becomes 2, while 0 and
    // 2 pass unchanged.
    for (const Case& item : {Case{-3, 0}, Case{0, 0}, Case{2, 2}, Case{9, 2}})
    {
        CameraData::TransformDatas poses = Poses({"a", "b", "c"});
        poses.m_CameraIndex = item.Index;
        EXPECT_EQ(poses.TransformData().Name,
                  poses.m_TransformDatas[static_cast<std::size_t>(item.Expected)].Name)
            << item.Index;
        // Must follow the TransformData() call above, since it is that read which writes the
        // clamped index back.
        EXPECT_EQ(poses.m_CameraIndex, item.Expected) << item.Index;
    }
}

TEST(CameraDataTest, AnEmptyListAnswersANeutralPose)
{
    CameraData::TransformDatas poses;
    poses.m_CameraIndex = 4;
    EXPECT_EQ(poses.TransformData().RootRotation, glm::vec3(0.0f));
    EXPECT_EQ(poses.TransformData().HandPosition, glm::vec3(0.0f));
    EXPECT_EQ(poses.m_CameraIndex, 0);
}

TEST(CameraDataTest, SelectingByNameTakesTheFirstPoseContainingItIgnoringCase)
{
    struct Case
    {
        const char* Name;
        int Expected;
    };
    // The selection starts at 1, so "nothing" expecting 1 means that a failed search keeps the
    // current pose. "Game" occurs in poses 0 and 2, and the lower index wins.
    for (const Case& item :
         {Case{"WIN", 1}, Case{"front", 1}, Case{"shoulder", 2}, Case{"Game", 0}, Case{"nothing", 1}})
    {
        CameraData::TransformDatas poses = Poses({"Game Back", "Win Front", "Game Shoulder"});
        poses.m_CameraIndex = 1;
        poses.SetTransformByName(item.Name, false);
        EXPECT_EQ(poses.m_CameraIndex, item.Expected) << item.Name;
    }
}

TEST(CameraDataTest, SteppingThroughThePosesWraps)
{
    CameraData::TransformDatas poses = Poses({"a", "b", "c"});
    poses.SelectPrevious();
    EXPECT_EQ(poses.m_CameraIndex, 2);
    poses.SelectNext();
    EXPECT_EQ(poses.m_CameraIndex, 0);
    poses.SelectNext();
    EXPECT_EQ(poses.m_CameraIndex, 1);

    // An empty list has no index to wrap to, so stepping has to leave 0 in place.
    CameraData::TransformDatas empty;
    empty.SelectNext();
    EXPECT_EQ(empty.m_CameraIndex, 0);
}

} // namespace
} // namespace Lumo::Game::Testing
