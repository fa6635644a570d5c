#pragma once
// A pair of images of which one shows: OnImage while the state is on, OffImage while it is off.
// The toggle switches and the settings screen's buttons drive it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Image;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ImageToggle : public Lumo::Engine::Component
{
public:
    void Set(bool i_State);
    void Toggle() { Set(!m_State); }
    bool State() const { return m_State; }

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    bool m_State = false;
    Lumo::Engine::Ref<Lumo::Engine::Image> OnImage;
    Lumo::Engine::Ref<Lumo::Engine::Image> OffImage;
};

} // namespace OrvaneSDKSlim
