#pragma once
// A label that shows the current level: its format with "{0}" replaced by the level plus
// m_AddLevel ("Level {0}" with 1 added shows "Level 8" on level 7). Without a format the label's
// own text when first enabled is the format. Written when enabled, on every game reset and after
// every level build (a broken level is skipped after the reset).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class LevelText : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    // i_Format with every "{0}" replaced by i_Level.
    static std::string Format(const std::string& i_Format, std::int32_t i_Level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void updateText();

    Engine::Ref<Engine::Text> m_Text; // the text on this object when not assigned
    std::int32_t m_AddLevel = 0;      // added to the level number
    std::string m_TextFormat;         // one "{0}" placeholder
};

} // namespace Lumo::Game::UI
