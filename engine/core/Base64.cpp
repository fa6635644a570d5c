/*
 * Turns bytes into Base64 text and back through a 24-bit group: three bytes on one side, four
 * 6-bit characters on the other. Encode indexes the alphabet directly, while Decode uses the
 * reverse table built from that same alphabet at compile time, so the two directions cannot
 * disagree. Neither keeps state between calls.
 */
#include "engine/core/Base64.h"

#include <array>
#include <cstdint>
#include <fmt/core.h>

namespace Lumo::Engine::Base64
{

namespace
{

constexpr std::string_view k_Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real values run from 0 to 63, so 0xFF cannot be mistaken for one.
constexpr std::uint8_t k_Invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeValues()
{
    std::array<std::uint8_t, 256> values{};
    values.fill(k_Invalid);
    for (std::size_t i = 0; i < k_Alphabet.size(); ++i)
        values[static_cast<unsigned char>(k_Alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr std::array<std::uint8_t, 256> k_Values = MakeValues();

bool IsSpace(char i_Char)
{
    return i_Char == '\n' || i_Char == '\r' || i_Char == ' ' || i_Char == '\t';
}

} // namespace

std::string Encode(std::string_view i_Bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((i_Bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= i_Bytes.size(); i += 3)
    {
        // The casts through unsigned char keep bytes from 0x80 up from sign-extending over the
        // rest of the group.
        const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(i_Bytes[i])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(i_Bytes[i + 1]))
                                        << 8 |
                                    static_cast<unsigned char>(i_Bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            text.push_back(k_Alphabet[group >> shift & 0x3F]);
    }
    const std::size_t left = i_Bytes.size() - i;
    if (left > 0)
    {
        // One or two bytes remain, and the missing ones count as zero bits. "Ma" becomes 0x4D6100,
        // whose first three 6-bit values 19, 22 and 4 give "TWE", then one '='.
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(i_Bytes[i])) << 16;
        if (left == 2)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(i_Bytes[i + 1])) << 8;
        text.push_back(k_Alphabet[group >> 18 & 0x3F]);
        text.push_back(k_Alphabet[group >> 12 & 0x3F]);
        text.push_back(left == 2 ? k_Alphabet[group >> 6 & 0x3F] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::string> Decode(std::string_view i_Text, std::string& o_Problem)
{
    std::string bytes;
    bytes.reserve(i_Text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;   // characters in the group so far
    int padding = 0; // '=' seen (only at the end of the last group)
    for (std::size_t i = 0; i < i_Text.size(); ++i)
    {
        const char c = i_Text[i];
        if (IsSpace(c))
            continue;
        if (c == '=')
        {
            // A byte needs at least two characters, so '=' can only be the third or fourth of a
            // group. This also refuses '=' after a finished padded group, where count is back at
            // 0.
            if (count < 2)
            {
                o_Problem = fmt::format("character {} ('=') pads a group too early", i + 1);
                return std::nullopt;
            }
            ++padding;
            // Padding shifts in zero bits, so the bytes sit at the same positions as in a full
            // group.
            group <<= 6;
            ++count;
        }
        else
        {
            const std::uint8_t value = k_Values[static_cast<unsigned char>(c)];
            if (value == k_Invalid || padding > 0)
            {
                o_Problem = padding > 0 ? fmt::format("character {} follows the padding", i + 1)
                                        : fmt::format("character {} ('\\x{:02x}') is not Base64", i + 1,
                                                      static_cast<unsigned char>(c));
                return std::nullopt;
            }
            group = group << 6 | value;
            ++count;
        }
        if (count == 4)
        {
            bytes.push_back(static_cast<char>(group >> 16 & 0xFF));
            // Each '=' takes away one byte: "TWE=" yields two, "TQ==" one.
            if (padding < 2)
                bytes.push_back(static_cast<char>(group >> 8 & 0xFF));
            if (padding < 1)
                bytes.push_back(static_cast<char>(group & 0xFF));
            group = 0;
            count = 0;
            // The value 3 is just a nonzero mark that outlives the group, so a later alphabet
            // character is reported as following the padding.
            if (padding > 0)
                padding = 3; // nothing may follow a padded group
        }
    }
    if (count != 0)
    {
        o_Problem = "the text ends inside a group of four characters";
        return std::nullopt;
    }
    return bytes;
}

} // namespace Lumo::Engine::Base64
