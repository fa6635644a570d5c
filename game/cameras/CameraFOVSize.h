#pragma once
// Widens a camera's field of view on screens narrower than MinWH (width over height), so that the
// same horizontal extent of the street stays in view on tall phones; on wider screens the camera
// keeps the field of view it started with. The widening adds view above and below alike, and above
// it is only sky, so the camera also pitches down by TiltShare of the added half angle: the street
// takes the room instead. It re-checks only when the screen size changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Camera;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::Cameras
{

class CameraFOVSize : public Engine::Component
{
public:
    // The field of view that shows on a screen of i_Width by i_Height what i_FieldOfView shows at
    // the ratio i_MinWH.
    static float FieldOfViewFor(float i_FieldOfView, float i_MinWH, int i_Width, int i_Height);
    // Degrees the camera pitches down when i_Designed is widened to i_Widened.
    static float TiltFor(float i_Designed, float i_Widened, float i_TiltShare);

    void Reflect(Engine::Reflector& io_Reflector);

    // The field of view as designed for a screen of ratio MinWH or wider (what the camera rig's poses
    // give); the camera gets it widened for the current screen, now and on every resize.
    float DesignedFieldOfView() const { return m_FOVOriginal; }
    void SetDesignedFieldOfView(float i_FieldOfView);

    Engine::Ref<Engine::Camera> Camera;
    float MinWH = 0.56f; // the narrowest width-to-height ratio shown without widening
    // The share (0..1) of the widening's added half angle the camera pitches down by.
    float TiltShare = 0.0f;

protected:
    void Start() override;
    void Update() override;

    int m_WidthOld = 0;
    int m_HeightOld = 0;
    float m_FOVOriginal = 60.0f;

private:
    void check();
    void apply();
};

} // namespace Lumo::Game::Cameras
