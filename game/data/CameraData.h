#pragma once
// Camera rig settings of the root configuration: the named poses the rig blends between (start,
// game, win, fail), the field of view and timing of each blend. The rig reads them; the design-time
// actions of TransformDatas write the rig's current pose back into a list.

#include "engine/assets/Reflector.h"
#include "engine/tween/Ease.h"
#include "game/cameras/TransformData.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Lumo::Game::Data
{

struct CameraData
{
    // A list of poses and the one selected.
    struct TransformDatas
    {
        std::vector<Cameras::TransformData> m_TransformDatas;
        std::int32_t m_CameraIndex = 0;

        // The selected pose; the index is clamped into the list (and kept clamped). An empty list
        // answers a neutral pose.
        const Cameras::TransformData& TransformData();
        // Selects the first pose whose name contains i_Name (ignoring case); with no match the
        // selection stays. With i_CameraUpdate the selected pose is applied to the rig in the scene.
        void SetTransformByName(std::string_view i_Name, bool i_CameraUpdate);

        // Design-time actions on the rig in the running scene.
        // The rig's pose into the selected entry (a new entry when the list is empty).
        void SaveTransform();
        // The rig's pose as a new entry, which becomes the selected one.
        void SaveAsNewTransform();
        // Select the previous or next entry (wrapping) and apply it to the rig.
        void SelectPrevious();
        void SelectNext();

        void Reflect(Engine::Reflector& io_Reflector);

    private:
        void selectAndApply(std::int32_t i_Index);
    };

    struct StartCameraData
    {
        bool IsWork = true; // the rig rests in the start pose between levels
        CameraData::TransformDatas TransformDatas;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // A blend to one of the poses.
    struct CameraAnimationData
    {
        CameraData::TransformDatas TransformDatas;
        float FOV = 60.0f;  // degrees
        float Time = 1.0f;  // seconds of game time
        float Delay = 0.0f; // seconds before the blend starts
        Engine::Ease Ease = Engine::Ease::OutSine;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // How the blends change when the player chose reduced camera motion.
    struct ReducedMotionData
    {
        float TimeMultiplier = 1.8f;                 // each blend lasts this many times longer (at least 1)
        Engine::Ease Ease = Engine::Ease::InOutSine; // the curve of every blend; one that never overshoots

        void Reflect(Engine::Reflector& io_Reflector);
    };

    StartCameraData StartCamera;
    CameraAnimationData WinCamera;
    CameraAnimationData FailCamera;
    ReducedMotionData ReducedMotion;

    CameraAnimationData& GameTransform() { return m_GameTransform; }
    const CameraAnimationData& GameTransform() const { return m_GameTransform; }

    void Reflect(Engine::Reflector& io_Reflector);

private:
    CameraAnimationData m_GameTransform;
};

} // namespace Lumo::Game::Data
