/*
 * Turns clip text into an AnimationClip in two passes. Parse hands each line to ReadStatement,
 * which gathers settings, curves and events in a ClipText; key lines go to the bone opened last.
 * When that pass ends without a failure, CheckWhole tests what only the complete clip can show,
 * since a length line may stand after the keys it limits. Problems are kept in the AnimTextReader,
 * and Parse asks it for them before building the clip.
 */
#include "engine/anim/ClipReader.h"

#include "engine/anim/AnimTextReader.h"
#include "engine/math/Rotation.h"

#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{

struct ClipText
{
    float Length = 0.0f;
    int LengthLine = 0; // 0: not given
    int LoopLine = 0;
    bool Loop = false;
    std::vector<AnimationClip::Curve> Curves;
    // Runs parallel to Curves: entry i is the line that opened curve i, so both must grow
    // together.
    std::vector<int> CurveLines;
    std::vector<AnimationClip::EventKey> Events;
    float LatestTime = 0.0f; // the latest key or event, to check against the length
    int LatestLine = 0;
};

bool ReadTime(AnimTextReader& io_Reader, float& o_Time)
{
    if (!io_Reader.ReadFloat(0, o_Time))
        return false;
    if (o_Time < 0.0f)
    {
        io_Reader.Fail(fmt::format("'{}': a time cannot be negative ({})", io_Reader.Keyword(), o_Time));
        return false;
    }
    return true;
}

bool ReadVector(AnimTextReader& io_Reader, glm::vec3& o_Value)
{
    return io_Reader.ReadFloat(1, o_Value.x) && io_Reader.ReadFloat(2, o_Value.y) &&
           io_Reader.ReadFloat(3, o_Value.z);
}

void NoteTime(ClipText& io_Clip, float i_Time, int i_Line)
{
    // With >= the later of two lines at the same time is remembered, so the length error points at
    // the last one.
    if (i_Time >= io_Clip.LatestTime)
    {
        io_Clip.LatestTime = i_Time;
        io_Clip.LatestLine = i_Line;
    }
}

template <typename Key>
bool AppendKey(AnimTextReader& io_Reader, ClipText& io_Clip, std::vector<Key>& io_Keys, Key i_Key)
{
    // Compares within one list, so rotation and position keys of a bone are ordered independently.
    // After a key at 0.5, another at 0.5 or 0.4 is refused and 0.6 is accepted.
    if (!io_Keys.empty() && i_Key.Time <= io_Keys.back().Time)
    {
        io_Reader.Fail(
            fmt::format("{} keys of bone '{}' must be in increasing time order: {} does not come after {}",
                        io_Reader.Keyword(), io_Clip.Curves.back().Bone, i_Key.Time, io_Keys.back().Time));
        return false;
    }
    io_Keys.push_back(i_Key);
    NoteTime(io_Clip, i_Key.Time, io_Reader.Line());
    return true;
}

void ReadKey(AnimTextReader& io_Reader, ClipText& io_Clip)
{
    if (io_Clip.Curves.empty())
    {
        io_Reader.Fail(fmt::format("'{}' needs a 'bone' line before it", io_Reader.Keyword()));
        return;
    }
    float time = 0.0f;
    glm::vec3 value{0.0f};
    // The argument count is checked first, since the reads use arguments 0 to 3.
    if (!io_Reader.ExpectArguments(4) || !ReadTime(io_Reader, time) || !ReadVector(io_Reader, value))
        return;
    AnimationClip::Curve& curve = io_Clip.Curves.back();
    // The caller passes only rotation and position here, so the else branch is position. Euler
    // angles become a quaternion once, at load.
    if (io_Reader.Keyword() == "rotation")
        AppendKey(io_Reader, io_Clip, curve.Rotations, AnimationClip::RotationKey{time, Math::Euler(value)});
    else
        AppendKey(io_Reader, io_Clip, curve.Positions, AnimationClip::PositionKey{time, value});
}

void ReadBone(AnimTextReader& io_Reader, ClipText& io_Clip)
{
    if (!io_Reader.ExpectArguments(1))
        return;
    const std::string_view name = io_Reader.Argument(0);
    // A bone has a single block: naming it again is an error, even if other bones came between.
    for (std::size_t i = 0; i < io_Clip.Curves.size(); ++i)
    {
        if (io_Clip.Curves[i].Bone == name)
        {
            io_Reader.Fail(
                fmt::format("bone '{}' already has its keys at line {}", name, io_Clip.CurveLines[i]));
            return;
        }
    }
    io_Clip.Curves.push_back({std::string(name), {}, {}});
    io_Clip.CurveLines.push_back(io_Reader.Line());
}

void ReadStatement(AnimTextReader& io_Reader, ClipText& io_Clip)
{
    const std::string_view keyword = io_Reader.Keyword();
    if (keyword == "rotation" || keyword == "position")
    {
        ReadKey(io_Reader, io_Clip);
    }
    else if (keyword == "bone")
    {
        ReadBone(io_Reader, io_Clip);
    }
    else if (keyword == "event")
    {
        float time = 0.0f;
        if (io_Reader.ExpectArguments(2) && ReadTime(io_Reader, time))
        {
            io_Clip.Events.push_back({time, std::string(io_Reader.Argument(1))});
            NoteTime(io_Clip, time, io_Reader.Line());
        }
    }
    else if (keyword == "length" || keyword == "loop")
    {
        // The stored line doubles as the "already given" mark, so one check serves both keywords
        // and can name the first line.
        int& line = keyword == "length" ? io_Clip.LengthLine : io_Clip.LoopLine;
        if (line != 0)
        {
            io_Reader.Fail(fmt::format("'{}' is given twice (first at line {})", keyword, line));
            return;
        }
        line = io_Reader.Line();
        if (!io_Reader.ExpectArguments(1))
            return;
        // The sign is tested only after a successful read, so a malformed number does not also get
        // the "must be positive" message.
        if (keyword == "loop")
            io_Reader.ReadBool(0, io_Clip.Loop);
        else if (io_Reader.ReadFloat(0, io_Clip.Length) && io_Clip.Length <= 0.0f)
            io_Reader.Fail(fmt::format("'length' must be positive, found {}", io_Clip.Length));
    }
    else
    {
        io_Reader.Fail(fmt::format(
            "unknown keyword '{}' (expected length, loop, bone, rotation, position or event)", keyword));
    }
}

void CheckWhole(AnimTextReader& io_Reader, const ClipText& i_Clip)
{
    for (std::size_t i = 0; i < i_Clip.Curves.size(); ++i)
        if (i_Clip.Curves[i].Rotations.empty() && i_Clip.Curves[i].Positions.empty())
            io_Reader.FailAt(i_Clip.CurveLines[i],
                             fmt::format("bone '{}' has no keys", i_Clip.Curves[i].Bone));
    // Without a length line there is no limit to check. With length 1.2, a last event at 1.3 fails
    // and one at exactly 1.2 passes.
    if (i_Clip.LengthLine != 0 && i_Clip.LatestTime > i_Clip.Length)
        io_Reader.FailAt(i_Clip.LatestLine, fmt::format("time {} lies past the clip's length of {} (line {})",
                                                        i_Clip.LatestTime, i_Clip.Length, i_Clip.LengthLine));
}

} // namespace

std::optional<AnimationClip> ClipReader::Parse(std::string_view i_Text, std::string_view i_Source,
                                               AnimTextError& o_Error)
{
    AnimTextReader reader(i_Text, i_Source);
    ClipText clip;
    while (reader.Next())
        ReadStatement(reader, clip);
    if (!reader.Failed())
        CheckWhole(reader, clip);
    if (reader.Failed())
    {
        o_Error = reader.Error();
        return std::nullopt;
    }
    // A clip without a length line passes 0 here. The curves and events are moved out, so the
    // ClipText is spent afterwards.
    return AnimationClip(clip.Length, clip.Loop, std::move(clip.Curves), std::move(clip.Events));
}

} // namespace Lumo::Engine
