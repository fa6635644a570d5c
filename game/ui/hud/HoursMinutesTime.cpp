/*
 * Splits a number of seconds into hours, minutes and seconds and picks the pattern by the largest
 * part left; SetSeconds writes the result to the label, if there is one.
 */
#include "game/ui/hud/HoursMinutesTime.h"

#include "engine/assets/Reflector.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

namespace Lumo::Game::UI
{

void HoursMinutesTime::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Text", m_Text);
    io_Reflector.Field("m_UseText", m_UseText);
}

std::string HoursMinutesTime::Format(const int i_Seconds, const bool i_UseText)
{
    const int total = std::max(i_Seconds, 0);
    // Hours wrap at 24: 90061 seconds are 25 hours, shown as 1, giving "01h:01m".
    const int hours = total / 3600 % 24;
    const int minutes = total / 60 % 60;
    const int seconds = total % 60;
    if (hours >= 1)
        return i_UseText ? fmt::format("{:02}h:{:02}m", hours, minutes)
                         : fmt::format("{:02}:{:02}", hours, minutes);
    // The seconds disappear at 660: 659 gives "10m:59s" and 660 gives "11m". The order of these
    // tests matters, as each relies on the larger units being ruled out.
    if (minutes >= 11)
        return i_UseText ? fmt::format("{:02}m", minutes) : fmt::format("{:02}", minutes);
    if (minutes >= 1)
        return i_UseText ? fmt::format("{:02}m:{:02}s", minutes, seconds)
                         : fmt::format("{:02}:{:02}", minutes, seconds);
    return i_UseText ? fmt::format("{}s", seconds) : fmt::format("{}", seconds);
}

void HoursMinutesTime::SetSeconds(const int i_Seconds)
{
    if (Engine::Text* const text = m_Text.Get())
        text->SetText(Format(i_Seconds, m_UseText));
}

} // namespace Lumo::Game::UI
