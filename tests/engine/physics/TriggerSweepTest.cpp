#include "PhysicsScene.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Lumo::Engine::Testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Flies its kinematic body along +z at a fixed speed, one MovePosition per physics step.
class Flight : public Component
{
public:
    float Speed = 40.0f;

protected:
    void FixedUpdate() override
    {
        if (Rigidbody* const body = GetComponent<Rigidbody>())
            body->MovePosition(GetTransform().Position() + glm::vec3(0.0f, 0.0f, Speed * Time::DeltaTime()));
    }
};

// Writes every trigger notice of its object as "enter Name" / "exit Name"; one may switch its
// object off at its first enter, as a bullet that bursts does.
class NoticeLog : public Component, public PhysicsReceiver
{
public:
    std::vector<std::string> Lines;
    bool StopAtFirstEnter = false;

    void OnTriggerEnter(Collider& i_Other) override
    {
        Lines.push_back("enter " + i_Other.GetGameObject().Name());
        if (StopAtFirstEnter)
            GetGameObject().SetActive(false);
    }
    void OnTriggerExit(Collider& i_Other) override
    {
        Lines.push_back("exit " + i_Other.GetGameObject().Name());
    }
};

// A sphere 0.1 in radius on a kinematic body, fired along +z at 40 units per second, and thin
// static triggers across its way. From z = -3.6 steps of 0.02 s place it at -0.4 and 0.4, on
// either side of a pane 0.3 deep at z = 0, never overlapping it.
class TriggerSweepTest : public PhysicsScene
{
protected:
    ~TriggerSweepTest() override { Time::SetFixedDeltaTime(k_Step); }

    GameObject& Fire(float i_Step, glm::vec3 i_Start = {0.0f, 0.0f, -3.6f}, bool i_Sweeps = true)
    {
        Time::SetFixedDeltaTime(i_Step);
        GameObject& shot = Spawn("Shot", i_Start);
        AddSphere(shot, 0.1f, true);
        AddBody(shot, true).SetSweepsTriggers(i_Sweeps);
        shot.AddComponent<Flight>();
        return shot;
    }

    NoticeLog& Pane(std::string i_Name, float i_Z, float i_Depth = 0.3f)
    {
        GameObject& pane = Spawn(std::move(i_Name), {0.0f, 0.0f, i_Z});
        AddBox(pane, {1.0f, 1.0f, i_Depth}, true);
        return pane.AddComponent<NoticeLog>();
    }

    // Runs frames of one physics step each, for the given seconds.
    void Fly(float i_Step, float i_Seconds)
    {
        m_Engine.RunFrames(static_cast<int>(i_Seconds / i_Step) + 1, i_Step);
    }
};

struct FlightCase
{
    float Step;
    float Offset; // sideways from the pane's middle; 0.55 grazes its edge
};

class TriggerSweepFlightTest : public TriggerSweepTest, public ::testing::WithParamInterface<FlightCase>
{
};

// Each step carries the shot up to 0.8 units, more than the 0.5 in which it overlaps the pane:
// the pane hears it exactly once, whatever the step and wherever it passes.
TEST_P(TriggerSweepFlightTest, AFastTriggerMeetsAThinOneOnceAtAnyStep)
{
    const FlightCase& c = GetParam();
    NoticeLog& pane = Pane("Pane", 0.0f);
    GameObject& shot = Fire(c.Step, {c.Offset, 0.0f, -3.6f});
    Fly(c.Step, 0.2f);
    EXPECT_THAT(pane.Lines, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_GT(shot.GetTransform().Position().z, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriggerSweepFlightTest,
                         ::testing::Values(FlightCase{0.02f, 0.0f}, FlightCase{0.015f, 0.0f},
                                           FlightCase{0.005f, 0.0f}, FlightCase{0.02f, 0.55f},
                                           FlightCase{0.015f, 0.55f}, FlightCase{0.005f, 0.55f}),
                         [](const auto& i_Info)
                         {
                             return fmt::format("Step{}ms{}",
                                                static_cast<int>(i_Info.param.Step * 1000.0f + 0.5f),
                                                i_Info.param.Offset == 0.0f ? "HeadOn" : "OffCentre");
                         });

// The same flight without the sweep: its steps straddle the pane, which never sees it.
TEST_F(TriggerSweepTest, WithoutTheSweepTheSameFlightJumpsThePane)
{
    NoticeLog& pane = Pane("Pane", 0.0f);
    Fire(0.02f, {0.0f, 0.0f, -3.6f}, false);
    Fly(0.02f, 0.2f);
    EXPECT_THAT(pane.Lines, IsEmpty());
}

// Two panes 0.1 deep and 0.4 apart are both crossed in the step from z = -0.2 to 0.6; they are
// met, and told, in flight order whatever order they were made in.
TEST_F(TriggerSweepTest, TwoThinTriggersInOneStepAreMetInFlightOrder)
{
    NoticeLog& far = Pane("Far", 0.4f, 0.1f);
    NoticeLog& near = Pane("Near", 0.0f, 0.1f);
    GameObject& shot = Fire(0.02f, {0.0f, 0.0f, -3.4f});
    NoticeLog& log = shot.AddComponent<NoticeLog>();
    Fly(0.02f, 0.2f);
    EXPECT_THAT(log.Lines, ElementsAre("enter Near", "exit Near", "enter Far", "exit Far"));
    EXPECT_THAT(near.Lines, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_THAT(far.Lines, ElementsAre("enter Shot", "exit Shot"));
}

// A shot switched off by its first enter reaches nothing behind, though it crossed a second pane;
// the pane it stopped in is told its exit once.
TEST_F(TriggerSweepTest, AShotStoppedByWhatItMeetsFirstReachesNothingBehind)
{
    NoticeLog& far = Pane("Far", 0.4f, 0.1f);
    NoticeLog& near = Pane("Near", 0.0f, 0.1f);
    GameObject& shot = Fire(0.02f, {0.0f, 0.0f, -3.4f});
    NoticeLog& log = shot.AddComponent<NoticeLog>();
    log.StopAtFirstEnter = true;
    Fly(0.02f, 0.2f);
    EXPECT_THAT(log.Lines, ElementsAre("enter Near"));
    EXPECT_THAT(near.Lines, ElementsAre("enter Shot", "exit Shot"));
    EXPECT_THAT(far.Lines, IsEmpty());
}

// A step that ends inside a thick trigger enters it once; it stays inside for some steps and the
// step that leaves it exits, each told once.
TEST_F(TriggerSweepTest, AStepEndingInsideEntersOnceAndExitsLater)
{
    NoticeLog& wall = Pane("Wall", 0.0f, 2.0f);
    GameObject& shot = Fire(0.02f);
    const std::vector<std::string> entered{"enter Shot"};
    const std::vector<std::string> left{"enter Shot", "exit Shot"};
    for (int frame = 0; frame < 12; ++frame)
    {
        m_Engine.RunFrames(1, 0.02f);
        const float z = shot.GetTransform().Position().z;
        // The shot's front reaches the wall at z = -1.1; its back leaves it at 1.1.
        const std::vector<std::string> expected = z < -1.1f  ? std::vector<std::string>{}
                                                  : z < 1.1f ? entered
                                                             : left;
        EXPECT_EQ(wall.Lines, expected) << "z = " << z;
    }
    EXPECT_EQ(wall.Lines, left);
}

} // namespace
} // namespace Lumo::Engine::Testing
