/*
 * Stores the state and enables one image while disabling the other; either reference may be empty,
 * and the state is stored all the same.
 */
#include "framework/ui/buttons/ImageToggle.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Image.h"

namespace OrvaneSDKSlim
{

void ImageToggle::Set(bool i_State)
{
    m_State = i_State;
    if (Lumo::Engine::Image* const on = OnImage.Get())
        on->SetEnabled(i_State);
    if (Lumo::Engine::Image* const off = OffImage.Get())
        off->SetEnabled(!i_State);
}

void ImageToggle::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_State", m_State);
    io_Reflector.Field("OnImage", OnImage);
    io_Reflector.Field("OffImage", OffImage);
}

} // namespace OrvaneSDKSlim
