/*
 * Decodes bytes in one forward pass: ASCII is copied, longer sequences are assembled from lead and
 * continuation bytes, and malformed input yields replacement characters.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>

namespace Lumo::Engine
{

void DecodeUtf8(std::string_view i_Text, std::vector<char32_t>& o_Characters)
{
    o_Characters.clear();
    // Every character uses at least one byte, so this is room enough for the whole text.
    o_Characters.reserve(i_Text.size());
    std::size_t i = 0;
    while (i < i_Text.size())
    {
        const auto lead = static_cast<std::uint8_t>(i_Text[i]);
        if (lead < 0x80)
        {
            o_Characters.push_back(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t value = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            value = lead & 0x1F;
            smallest = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            value = lead & 0x0F;
            smallest = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            value = lead & 0x07;
            smallest = 0x10000;
        }
        std::size_t taken = 1;
        // A stray continuation byte matches no lead pattern, keeps length 0 and fails here.
        bool valid = length != 0 && i + length <= i_Text.size();
        for (; valid && taken < length; ++taken)
        {
            const auto next = static_cast<std::uint8_t>(i_Text[i + taken]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                value = (value << 6) | (next & 0x3F);
        }
        if (!valid || value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        {
            o_Characters.push_back(ReplacementCharacter);
            // A complete but forbidden sequence is skipped whole, as one mark. A broken one
            // advances by a single byte, so that a good character following it is not swallowed.
            i += valid ? length : 1;
            continue;
        }
        o_Characters.push_back(value);
        i += length;
    }
}

} // namespace Lumo::Engine
