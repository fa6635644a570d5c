/*
 * Keeps the selected index of each pose list valid and moves poses between the lists and the
 * camera rig of the current scene. Selecting by name or by stepping sets m_CameraIndex and can
 * hand that pose to the rig; saving goes the other way, from the rig's rotation and hand position
 * into an entry. Without a scene or a rig, selection still works but nothing is applied or saved.
 */
#include "game/data/CameraData.h"

#include "engine/assets/EaseNames.h"
#include "engine/core/Scene.h"
#include "framework/core/Application.h"
#include "game/cameras/CameraRoot.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Lumo::Game::Data
{

namespace
{
std::string Lower(std::string_view i_Text)
{
    std::string lower(i_Text);
    // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
    // values, which would be undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](const unsigned char i_Char) { return static_cast<char>(std::tolower(i_Char)); });
    return lower;
}

// Searches the current scene on each call, so no rig pointer is kept across a scene change.
Cameras::CameraRoot* SceneRig()
{
    Engine::Scene* const scene = OrvaneSDKSlim::Application::CurrentScene();
    return scene != nullptr ? scene->FindObjectOfType<Cameras::CameraRoot>() : nullptr;
}
} // namespace

const Cameras::TransformData& CameraData::TransformDatas::TransformData()
{
    // Static because the caller receives a reference that must outlive this call.
    static const Cameras::TransformData s_Neutral;
    if (m_TransformDatas.empty())
    {
        m_CameraIndex = 0;
        return s_Neutral;
    }
    // The index is public and reflected, so it may not fit the list: with three poses, 7 becomes 2
    // and -1 becomes 0.
    m_CameraIndex = std::clamp(m_CameraIndex, 0, static_cast<std::int32_t>(m_TransformDatas.size()) - 1);
    return m_TransformDatas[static_cast<std::size_t>(m_CameraIndex)];
}

void CameraData::TransformDatas::SetTransformByName(const std::string_view i_Name, const bool i_CameraUpdate)
{
    const std::string wanted = Lower(i_Name);
    // An empty name is found at position 0 of any pose name, so it selects the first pose.
    const auto found = std::find_if(m_TransformDatas.begin(), m_TransformDatas.end(),
                                    [&wanted](const Cameras::TransformData& i_Pose)
                                    { return Lower(i_Pose.Name).find(wanted) != std::string::npos; });
    if (found != m_TransformDatas.end())
        m_CameraIndex = static_cast<std::int32_t>(found - m_TransformDatas.begin());
    if (!i_CameraUpdate)
        return;
    // Runs without a match too, which applies the pose already selected.
    if (Cameras::CameraRoot* const rig = SceneRig())
        rig->SetTransform(TransformData());
}

void CameraData::TransformDatas::SaveTransform()
{
    Cameras::CameraRoot* const rig = SceneRig();
    if (rig == nullptr)
        return;
    if (m_TransformDatas.empty())
    {
        SaveAsNewTransform();
        return;
    }
    // Called for its clamping alone, so that the index used next is valid.
    TransformData();
    Cameras::TransformData& selected = m_TransformDatas[static_cast<std::size_t>(m_CameraIndex)];
    selected.RootRotation = rig->Rotation();
    selected.HandPosition = rig->HandPosition();
}

void CameraData::TransformDatas::SaveAsNewTransform()
{
    Cameras::CameraRoot* const rig = SceneRig();
    if (rig == nullptr)
        return;
    Cameras::TransformData pose;
    pose.RootRotation = rig->Rotation();
    pose.HandPosition = rig->HandPosition();
    // Growing the list may move its entries, which invalidates references TransformData() returned
    // earlier.
    m_TransformDatas.push_back(std::move(pose));
    m_CameraIndex = static_cast<std::int32_t>(m_TransformDatas.size()) - 1;
}

void CameraData::TransformDatas::SelectPrevious()
{
    selectAndApply(m_CameraIndex - 1);
}

void CameraData::TransformDatas::SelectNext()
{
    selectAndApply(m_CameraIndex + 1);
}

void CameraData::TransformDatas::selectAndApply(const std::int32_t i_Index)
{
    if (m_TransformDatas.empty())
        return;
    const auto count = static_cast<std::int32_t>(m_TransformDatas.size());
    // A C++ remainder keeps the dividend's sign, so count is added before the second remainder:
    // with three poses, -1 gives -1 + 3 = 2, the last entry, and 3 gives 0. The empty check above
    // also rules out a zero divisor.
    m_CameraIndex = ((i_Index % count) + count) % count;
    if (Cameras::CameraRoot* const rig = SceneRig())
        rig->SetTransform(TransformData());
}

void CameraData::TransformDatas::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_TransformDatas", m_TransformDatas);
    io_Reflector.Field("m_CameraIndex", m_CameraIndex);
}

void CameraData::StartCameraData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("IsWork", IsWork);
    io_Reflector.Field("TransformDatas", TransformDatas);
}

void CameraData::CameraAnimationData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("TransformDatas", TransformDatas);
    io_Reflector.Field("FOV", FOV);
    io_Reflector.Field("Time", Time);
    io_Reflector.Field("Delay", Delay);
    io_Reflector.Field("Ease", Ease);
}

void CameraData::ReducedMotionData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("TimeMultiplier", TimeMultiplier);
    io_Reflector.Field("Ease", Ease);
}

void CameraData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("StartCamera", StartCamera);
    io_Reflector.Field("WinCamera", WinCamera);
    io_Reflector.Field("FailCamera", FailCamera);
    io_Reflector.Field("m_GameTransform", m_GameTransform);
    io_Reflector.Field("ReducedMotion", ReducedMotion);
}

} // namespace Lumo::Game::Data
