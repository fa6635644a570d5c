#pragma once
// One animation: key-framed local rotations and positions per bone (by bone name) and named events
// at times, looping or played once. Immutable once built and shared by every animator state that
// plays it. Times inside the clip are seconds; animator states address it by normalized time
// (1 = one pass), which keeps counting past 1 so that loops and exit times can be told apart.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class AnimationClip
{
public:
    struct RotationKey
    {
        float Time = 0.0f;
        glm::quat Value{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct PositionKey
    {
        float Time = 0.0f;
        glm::vec3 Value{0.0f};
    };
    struct Curve
    {
        std::string Bone;
        std::vector<RotationKey> Rotations; // empty: the clip leaves the rotation alone
        std::vector<PositionKey> Positions; // empty: the clip leaves the position alone
    };
    struct EventKey
    {
        float Time = 0.0f;
        std::string Name;
    };

    // A clip shorter than this (a single pose) lasts this long, so normalized time stays finite.
    static constexpr float MinimumLength = 1.0f / 60.0f;

    // Keys and events are put in time order; the length grows to cover the last key or event.
    AnimationClip(float i_Length, bool i_Loop, std::vector<Curve> i_Curves, std::vector<EventKey> i_Events);

    float Length() const { return m_Length; }
    bool IsLooping() const { return m_Loop; }
    const std::vector<Curve>& Curves() const { return m_Curves; }
    const std::vector<EventKey>& Events() const { return m_Events; }

    // Seconds into the clip at a normalized time: wrapped when looping, held at the end otherwise.
    float TimeAt(double i_NormalizedTime) const;
    // Values of a curve at a clip time; a looping clip blends its last key into its first across the seam.
    glm::quat SampleRotation(const Curve& i_Curve, float i_Time) const;
    glm::vec3 SamplePosition(const Curve& i_Curve, float i_Time) const;

    // Appends the events met while normalized time went from i_From to i_To: each event once per
    // pass (several times when the step spans several loops of a looping clip), in time order.
    // i_From itself counts only when i_IncludeFrom (the first step of a state just entered).
    void CollectEvents(double i_From, double i_To, bool i_IncludeFrom,
                       std::vector<std::string_view>& o_Names) const;

private:
    float m_Length;
    bool m_Loop;
    std::vector<Curve> m_Curves;
    std::vector<EventKey> m_Events;
};

} // namespace Lumo::Engine
