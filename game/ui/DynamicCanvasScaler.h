#pragma once
// Drives the interface canvas's scaler from the screen's shape: tall, narrow screens match the
// width (0), the design ratio matches half and half (0.5), tablet-like screens match the height
// (1), with straight blends in between. The scaler is written only when the camera's pixel size
// changes (a rotation, a resized window).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace Lumo::Engine
{
class Camera;
class CanvasScaler;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class DynamicCanvasScaler : public Engine::Component
{
public:
    // The match for a width/height ratio with these limits.
    static float MatchFor(float i_Aspect, float i_MinAspect, float i_MaxAspect, float i_MaxAspectIpad);

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
    float m_MinAspect = 0.4615f;   // and below: match the width (1080 x 2340)
    float m_MaxAspect = 0.5625f;   // match half and half (1080 x 1920)
    float m_MaxAspectIpad = 0.75f; // and above: match the height (1536 x 2048)
    std::int32_t m_OldWidth = 0;   // the pixel size the match was last computed for
    std::int32_t m_Oldheight = 0;
    Engine::Ref<Engine::Camera> m_Camera;
};

} // namespace Lumo::Game::UI
