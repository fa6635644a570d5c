/*
 * Builds the label from a format and the current level and rewrites it whenever that level may
 * have changed. OnEnable settles the text reference and the format before the first write, then
 * subscribes updateText to both the game reset and the level build; OnDisable removes the two.
 */
#include "game/ui/hud/LevelText.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/LevelData.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
constexpr std::string_view k_Placeholder = "{0}";
}

void LevelText::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Text", m_Text);
    io_Reflector.Field("m_AddLevel", m_AddLevel);
    io_Reflector.Field("m_TextFormat", m_TextFormat);
}

std::string LevelText::Format(const std::string& i_Format, const std::int32_t i_Level)
{
    const std::string number = std::to_string(i_Level);
    std::string text;
    std::size_t from = 0;
    for (std::size_t at = i_Format.find(k_Placeholder); at != std::string::npos;
         at = i_Format.find(k_Placeholder, from))
    {
        // Copies the stretch before the placeholder, then the number. For "Level {0}" and 8,
        // "Level " is copied, "8" added, and from becomes 9, the end of the format. A format
        // without a placeholder skips the loop and is returned unchanged.
        text.append(i_Format, from, at - from).append(number);
        from = at + k_Placeholder.size();
    }
    return text.append(i_Format, from);
}

void LevelText::OnEnable()
{
    Component::OnEnable();
    if (m_Text.IsNull())
        m_Text = GetComponent<Engine::Text>();
    // Must come before updateText, which overwrites the label and with it the placeholder. Once
    // stored, the format is kept for later enables.
    if (m_TextFormat.empty())
        if (const Engine::Text* const text = m_Text.Get())
            m_TextFormat = text->GetText();
    updateText();
    GameManagerBase::OnGameReset.Add(this, &LevelText::updateText);
    // A level that cannot be built is skipped after the reset: the label follows the level built.
    Managers::LevelSpawner::InitCompletedListeners.Add(this, &LevelText::updateText);
}

void LevelText::OnDisable()
{
    GameManagerBase::OnGameReset.Remove(this, &LevelText::updateText);
    Managers::LevelSpawner::InitCompletedListeners.Remove(this, &LevelText::updateText);
    Component::OnDisable();
}

void LevelText::updateText()
{
    if (Engine::Text* const text = m_Text.Get())
        text->SetText(Format(m_TextFormat, Data::LevelData::Level() + m_AddLevel));
}

} // namespace Lumo::Game::UI
