// The animation cost of a level's worth of characters: 20 humanoids of 18 bones, each playing a
// walk/run blend on its base layer and an aiming pose on an upper-body layer, with an IK pass that
// pins both feet and both hands, and an aim chain (spine, chest, arm) turned onto a moving target.

#include "engine/anim/AimIK.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/CompiledController.h"
#include "engine/anim/ControllerReader.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using namespace Lumo::Engine;

constexpr int CharacterCount = 20;
constexpr float FrameTime = 1.0f / 60.0f;

// A looping clip that swings each bone by yaw/pitch with its own phase: enough keys to be honest.
std::shared_ptr<const AnimationClip> SwingClip(float i_Length, const std::vector<std::string>& i_Bones,
                                               float i_Degrees)
{
    std::vector<AnimationClip::Curve> curves;
    for (std::size_t b = 0; b < i_Bones.size(); ++b)
    {
        AnimationClip::Curve curve{i_Bones[b], {}, {}};
        // The five keys lie a quarter of the clip apart: for a length of 0.7 they fall at 0,
        // 0.175, 0.35, 0.525 and 0.7.
        for (int k = 0; k <= 4; ++k)
        {
            const float t = i_Length * static_cast<float>(k) / 4.0f;
            // Each key moves the phase on by a quarter turn, so key 4 is a full turn past key 0
            // and the last rotation equals the first up to rounding, which closes the loop without
            // a jump. Adding b puts each bone one radian ahead of the one before it in the list.
            const float phase = static_cast<float>(k) * 1.5707963f + static_cast<float>(b);
            curve.Rotations.push_back(
                {t, Math::Euler(i_Degrees * std::sin(phase), 0.3f * i_Degrees * std::cos(phase), 0.0f)});
        }
        // Only the first bone in the list gets position keys. They rise by 0.05 at half the length
        // and return to the starting value, so this curve closes over the loop too.
        if (b == 0)
            curve.Positions = {{0.0f, {0.0f, 1.0f, 0.0f}},
                               {i_Length * 0.5f, {0.0f, 1.05f, 0.0f}},
                               {i_Length, {0.0f, 1.0f, 0.0f}}};
        curves.push_back(std::move(curve));
    }
    return std::make_shared<const AnimationClip>(
        i_Length, true, std::move(curves), std::vector<AnimationClip::EventKey>{{i_Length * 0.5f, "Step"}});
}

std::shared_ptr<const CompiledController> MakeController()
{
    // Curves are tied to bones by name alone, so these strings have to match the ones Build passes
    // to Bone. The hands are missing here and appear only in the list for the aim clip; the gun
    // has no curve in either.
    const std::vector<std::string> body = {"Hips",          "Spine",        "Chest",        "Neck",
                                           "Head",          "LeftUpperArm", "LeftLowerArm", "RightUpperArm",
                                           "RightLowerArm", "LeftUpperLeg", "LeftLowerLeg", "RightUpperLeg",
                                           "RightLowerLeg", "LeftFoot",     "RightFoot"};
    const std::vector<std::string> upper = {"Chest",         "LeftUpperArm", "LeftLowerArm", "RightUpperArm",
                                            "RightLowerArm", "LeftHand",     "RightHand"};
    ClipLibrary clips;
    clips.Add("walk", SwingClip(1.0f, body, 20.0f));
    clips.Add("run", SwingClip(0.7f, body, 35.0f));
    clips.Add("aim", SwingClip(2.0f, upper, 5.0f));
    AnimTextError error;
    // The motion and clip names must be the keys added to the library above, and RunVelocity must
    // be the name Build sets. On the blend, walk sits at 0 and run at 1. Only BaseLayer asks for
    // an IK pass.
    const std::optional<AnimatorController> controller = ControllerReader::Parse(R"(
parameter RunVelocity float 0.6
layer BaseLayer
  ikpass
  state Move
    blend RunVelocity
    motion walk 0
    motion run 1
layer HandAttack
  weight 0.7
  mask Chest
  state Aim
    clip aim
)",
                                                                                 "bench", "bench", error);
    std::vector<AssetProblem> problems;
    // A failed parse leaves the controller empty and skips Compile, so a bad text and a bad
    // compile both reach the check below as a null pointer. Throwing there stops a crowd without a
    // controller from being timed.
    std::shared_ptr<const CompiledController> compiled =
        controller ? CompiledController::Compile(*controller, clips, "bench", problems) : nullptr;
    if (!compiled)
        throw std::runtime_error("the benchmark controller does not compile");
    return compiled;
}

std::shared_ptr<const Avatar> MakeAvatar()
{
    // Each limb is named from its upper joint down to its end, with the same strings Build gives
    // the bones; renaming a bone means changing it here as well.
    auto avatar = std::make_shared<Avatar>();
    avatar->LeftFoot = {"LeftUpperLeg", "LeftLowerLeg", "LeftFoot"};
    avatar->RightFoot = {"RightUpperLeg", "RightLowerLeg", "RightFoot"};
    avatar->LeftHand = {"LeftUpperArm", "LeftLowerArm", "LeftHand"};
    avatar->RightHand = {"RightUpperArm", "RightLowerArm", "RightHand"};
    return avatar;
}

// Plain pointers to things that live in the crowd's scene. Nothing is owned here, so a Character
// is valid only while that scene exists.
struct Character
{
    Animator* Body = nullptr;
    AimIK* Aim = nullptr;
    Transform* Root = nullptr;
};

// The constructor does all the building, which leaves only per-frame work for Frame. One compiled
// controller and one avatar are shared by all the characters.
class Crowd
{
public:
    Crowd(bool i_WithIK)
    {
        const std::shared_ptr<const CompiledController> controller = MakeController();
        const std::shared_ptr<const Avatar> avatar = MakeAvatar();
        for (int i = 0; i < CharacterCount; ++i)
            m_Characters.push_back(Build(i, controller, avatar, i_WithIK));
    }

    // Advances the clock and the animation by one fixed step, whatever the real time taken, so
    // each run sees the same sequence of frames. The aim chain is solved after the animation
    // update so that it turns the pose of this frame.
    void Frame(bool i_WithAim)
    {
        m_Time += FrameTime;
        AnimationSystem::Update(FrameTime, FrameTime);
        if (!i_WithAim)
            return;
        for (const Character& character : m_Characters)
        {
            const glm::vec3 origin = character.Root->Position();
            // The target is placed relative to each root, so all characters get the same aiming
            // problem. It swings 3 to either side at a distance of 6, about 27 degrees each way,
            // and one full swing takes 2 pi seconds, about 377 frames.
            character.Aim->SetTargetPosition(origin + glm::vec3(3.0f * std::sin(m_Time), 1.4f, 6.0f));
            character.Aim->Solve();
        }
    }

private:
    // The offset is local to the parent. Returning the new transform lets calls be nested: the
    // inner call runs first, so the parent exists before its child is created.
    Transform& Bone(const char* i_Name, Transform& i_Parent, glm::vec3 i_Offset)
    {
        Transform& bone = m_Scene.CreateGameObject(i_Name, &i_Parent).GetTransform();
        bone.SetLocalPosition(i_Offset);
        return bone;
    }

    Character Build(int i_Index, const std::shared_ptr<const CompiledController>& i_Controller,
                    const std::shared_ptr<const Avatar>& i_Avatar, bool i_WithIK)
    {
        GameObject& root = m_Scene.CreateGameObject("Character " + std::to_string(i_Index));
        root.GetTransform().SetPosition({static_cast<float>(i_Index) * 2.0f, 0.0f, 0.0f});
        Transform& hips = Bone("Hips", root.GetTransform(), {0.0f, 1.0f, 0.0f});
        Transform& spine = Bone("Spine", hips, {0.0f, 0.15f, 0.0f});
        Transform& chest = Bone("Chest", spine, {0.0f, 0.2f, 0.0f});
        Bone("Head", Bone("Neck", chest, {0.0f, 0.2f, 0.0f}), {0.0f, 0.1f, 0.0f});
        Bone("LeftHand",
             Bone("LeftLowerArm", Bone("LeftUpperArm", chest, {-0.2f, 0.15f, 0.0f}), {0.0f, -0.28f, 0.02f}),
             {0.0f, -0.25f, 0.0f});
        // Kept in a variable, unlike the left arm, because the aim chain below needs this bone and
        // the gun has to hang from the hand at its end.
        Transform& rightUpper = Bone("RightUpperArm", chest, {0.2f, 0.15f, 0.0f});
        Transform& rightHand =
            Bone("RightHand", Bone("RightLowerArm", rightUpper, {0.0f, -0.28f, 0.02f}), {0.0f, -0.25f, 0.0f});
        Transform& gun = Bone("Gun", rightHand, {0.0f, -0.05f, 0.15f});
        Bone("LeftFoot",
             Bone("LeftLowerLeg", Bone("LeftUpperLeg", hips, {-0.1f, -0.05f, 0.0f}), {0.0f, -0.45f, -0.02f}),
             {0.0f, -0.45f, 0.0f});
        Bone("RightFoot",
             Bone("RightLowerLeg", Bone("RightUpperLeg", hips, {0.1f, -0.05f, 0.0f}), {0.0f, -0.45f, -0.02f}),
             {0.0f, -0.45f, 0.0f});

        Character character;
        character.Root = &root.GetTransform();
        character.Body = &root.AddComponent<Animator>();
        character.Body->SetAvatar(i_Avatar);
        character.Body->SetController(i_Controller);
        // Spreads the blend from 0.3 for character 0 to 0.87 for character 19. All values stay
        // strictly between walk at 0 and run at 1, so no character sits on a single motion.
        character.Body->SetFloat("RunVelocity", 0.3f + 0.03f * static_cast<float>(i_Index));
        if (i_WithIK)
        {
            // The listener outlives this function, so it captures copies of these two pointers
            // rather than a reference to the local character.
            Animator* animator = character.Body;
            Transform* body = character.Root;
            animator->IKPassListeners.Add(
                animator,
                [animator, body](int)
                {
                    const glm::vec3 at = body->Position();
                    // The goals are world positions around the root, listed in the numeric order
                    // of AvatarIKGoal because the index is cast to it: two at foot height (0.08),
                    // then two at hand height (1.1). The loop runs to AvatarLimbCount, so the
                    // array must have at least that many entries.
                    const glm::vec3 goals[] = {
                        at + glm::vec3(-0.12f, 0.08f, 0.1f), at + glm::vec3(0.12f, 0.08f, -0.1f),
                        at + glm::vec3(-0.25f, 1.1f, 0.3f), at + glm::vec3(0.25f, 1.1f, 0.35f)};
                    for (std::size_t g = 0; g < AvatarLimbCount; ++g)
                    {
                        animator->SetIKPosition(static_cast<AvatarIKGoal>(g), goals[g]);
                        animator->SetIKPositionWeight(static_cast<AvatarIKGoal>(g), 1.0f);
                    }
                });
        }
        character.Aim = &root.AddComponent<AimIK>();
        // The weights grow from the spine (0.3) through the chest (0.5) to the upper arm (1.0).
        // The gun is a descendant of all three bones, so turning any of them also turns the
        // transform being aimed.
        character.Aim->SetBones({{&spine, 0.3f}, {&chest, 0.5f}, {&rightUpper, 1.0f}});
        character.Aim->SetAimTransform(&gun);
        return character;
    }

    Scene m_Scene;
    std::vector<Character> m_Characters;
    float m_Time = 0.0f;
};

// The crowd is built before the loop and stays out of the timing. One iteration is one frame of
// the whole crowd, so divide by 20 for the cost of a character.
void BM_AnimateLayersOnly(benchmark::State& io_State)
{
    Crowd crowd(false);
    for (auto _ : io_State)
        crowd.Frame(false);
    io_State.SetLabel("20 characters, 2 layers, per frame");
}
BENCHMARK(BM_AnimateLayersOnly)->Unit(benchmark::kMicrosecond);

// Differs from the previous benchmark only in the listeners that set the goals, so the gap between
// the two is the price of the limb IK.
void BM_AnimateWithLimbIK(benchmark::State& io_State)
{
    Crowd crowd(true);
    for (auto _ : io_State)
        crowd.Frame(false);
    io_State.SetLabel("20 characters, 2 layers, 4 limb goals each, per frame");
}
BENCHMARK(BM_AnimateWithLimbIK)->Unit(benchmark::kMicrosecond);

// Uses the same crowd as the limb benchmark and adds the target update and Solve per character, so
// the gap to that one is the price of the aim chain.
void BM_AnimateWithLimbAndAimIK(benchmark::State& io_State)
{
    Crowd crowd(true);
    for (auto _ : io_State)
        crowd.Frame(true);
    io_State.SetLabel("20 characters, 2 layers, 4 limb goals and an aim chain each, per frame");
}
BENCHMARK(BM_AnimateWithLimbAndAimIK)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
