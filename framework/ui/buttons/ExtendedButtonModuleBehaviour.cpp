/*
 * Lets one child graphic follow its button. UpdateData stores what the button shares, and
 * ApplyState later computes the tint from it, so the data must arrive before the first disabled
 * look when the colours are copied from the parent.
 */
#include "framework/ui/buttons/ExtendedButtonModuleBehaviour.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"

namespace OrvaneSDKSlim
{

using Lumo::Engine::Color;

void ExtendedButtonModuleBehaviour::UpdateData(const std::shared_ptr<Lumo::Engine::UiMaterial>& i_Material,
                                               const Lumo::Engine::ColorBlock& i_ColorStates)
{
    // The material is shared, so the button's desaturation reaches this image too. A button
    // without a MaterialOverride passes null here.
    if (Lumo::Engine::Image* const image = m_Image.Get(); image != nullptr && m_CopyImageMaterialFromParent)
        image->SetMaterial(i_Material);
    // Copied by value: later changes to the button's colours need another UpdateData call.
    if (m_CopyColorStatesFromParent)
        m_ColorStates = i_ColorStates;
}

void ExtendedButtonModuleBehaviour::ApplyState(eButtonState i_State)
{
    if (m_Type != eExtendedButtonModuleType::ColorMultiply)
        return;
    // White restores the resting colours, which are never overwritten, so switching states
    // repeatedly doesn't darken the graphics.
    const Color multiplier = i_State == eButtonState::Disabled ? m_ColorStates.Disabled : Color::White();
    if (Lumo::Engine::Image* const image = m_Image.Get())
        image->SetColor(m_ImageOriginalColor * multiplier);
    if (Lumo::Engine::Text* const text = m_Text.Get())
        text->SetColor(m_TextOriginalColor * multiplier);
    if (Lumo::Engine::Text* const text = m_TextsTMP.Get())
        text->SetColor(m_TextsTMPOriginalColor * multiplier);
}

// With the copy flags on, the reflected colour block is replaced during the button's first set-up.
void ExtendedButtonModuleBehaviour::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Type", m_Type);
    io_Reflector.Field("m_CopyImageMaterialFromParent", m_CopyImageMaterialFromParent);
    io_Reflector.Field("m_CopyColorStatesFromParent", m_CopyColorStatesFromParent);
    io_Reflector.Field("m_ColorStates", m_ColorStates);
    io_Reflector.Field("m_Image", m_Image);
    io_Reflector.Field("m_ImageOriginalColor", m_ImageOriginalColor);
    io_Reflector.Field("m_Text", m_Text);
    io_Reflector.Field("m_TextOriginalColor", m_TextOriginalColor);
    io_Reflector.Field("m_TextsTMP", m_TextsTMP);
    io_Reflector.Field("m_TextsTMPOriginalColor", m_TextsTMPOriginalColor);
}

} // namespace OrvaneSDKSlim
