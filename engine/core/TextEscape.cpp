/*
 * Walks the text from left to right, copying each valid UTF-8 sequence whole and writing any other
 * byte as a hex escape. Backslashes already in the text pass through unchanged, so the result
 * cannot be reliably turned back.
 */
#include "engine/core/TextEscape.h"

#include <cstdint>
#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{
// The length of the valid UTF-8 sequence at the start of the text, or 0 when it is not one
// (overlong forms, surrogates and code points beyond U+10FFFF are invalid).
std::size_t ValidSequenceLength(const std::string_view i_Text)
{
    const auto byte = [&](std::size_t i_Index) { return static_cast<std::uint8_t>(i_Text[i_Index]); };
    // Reads the first byte unchecked, so the text must not be empty; the caller's loop condition
    // ensures that.
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    std::uint32_t codePoint = 0;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        lowest = 0x80;
        codePoint = lead & 0x1Fu;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        lowest = 0x800;
        codePoint = lead & 0x0Fu;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        lowest = 0x10000;
        codePoint = lead & 0x07u;
    }
    else
        return 0;
    if (i_Text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    // The bytes C0 AF decode to 0x2F, below the two-byte minimum of 0x80, so they are rejected as
    // overlong.
    if (codePoint < lowest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}
} // namespace

std::string EscapeInvalidUtf8(const std::string_view i_Text)
{
    std::string escaped;
    escaped.reserve(i_Text.size());
    for (std::size_t i = 0; i < i_Text.size();)
    {
        if (const std::size_t length = ValidSequenceLength(i_Text.substr(i)); length > 0)
        {
            escaped.append(i_Text.substr(i, length));
            i += length;
            continue;
        }
        escaped += fmt::format("\\x{:02X}", static_cast<std::uint8_t>(i_Text[i]));
        // Stepping one byte keeps valid text after a broken lead: E2 41 becomes \xE2 followed by
        // A.
        ++i;
    }
    return escaped;
}

} // namespace Lumo::Engine
