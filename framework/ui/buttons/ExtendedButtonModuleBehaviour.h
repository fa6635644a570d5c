#pragma once
// A child graphic of an extended button with its own handling of the button's state. The button
// hands each module its material and colour block when it is first set up; a ColorMultiply module
// then tints its image and labels by the block's disabled colour while the button is disabled
// (ColorSet and SpriteSwap modules are placeholders of the designers' and do nothing). Rich-text
// labels are engine texts like the plain ones; the engine's text has no outline, so there is no
// outline colour to tint.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/ColorBlock.h"
#include "framework/ui/buttons/ButtonEnums.h"

#include <memory>

namespace Lumo::Engine
{
class Image;
class Reflector;
class Text;
class UiMaterial;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class ExtendedButtonModuleBehaviour : public Lumo::Engine::Component
{
public:
    // Gives the image the button's material and takes the button's colour block, as the flags allow.
    void UpdateData(const std::shared_ptr<Lumo::Engine::UiMaterial>& i_Material,
                    const Lumo::Engine::ColorBlock& i_ColorStates);
    // Tints the graphics for the state (ColorMultiply modules only).
    void ApplyState(eButtonState i_State);

    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Scene data.
    eExtendedButtonModuleType m_Type = eExtendedButtonModuleType::ColorMultiply;
    bool m_CopyImageMaterialFromParent = true; // the image shares the button's material
    bool m_CopyColorStatesFromParent = true;   // the colour block is the button's
    Lumo::Engine::ColorBlock m_ColorStates;
    Lumo::Engine::Ref<Lumo::Engine::Image> m_Image;
    Lumo::Engine::Color m_ImageOriginalColor = Lumo::Engine::Color::White();
    Lumo::Engine::Ref<Lumo::Engine::Text> m_Text;
    Lumo::Engine::Color m_TextOriginalColor = Lumo::Engine::Color::White();
    Lumo::Engine::Ref<Lumo::Engine::Text> m_TextsTMP;
    Lumo::Engine::Color m_TextsTMPOriginalColor = Lumo::Engine::Color::White();
};

} // namespace OrvaneSDKSlim
