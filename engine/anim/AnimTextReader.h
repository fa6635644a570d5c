#pragma once
// Reads the line-based text formats of animation data (clips, avatars, controllers): one statement
// per line, a keyword and its arguments separated by blanks; '#' starts a comment; indentation is
// only for the reader's eyes. The format readers ask it for typed arguments; the first problem
// becomes the error, "file:line: what was expected", and reading stops there.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

// A problem in a text file of animation data: where, and what was expected.
struct AnimTextError
{
    std::string Source;
    int Line = 0;
    std::string Message;

    // "anim/idle.clip:3: 'rotation' takes 4 arguments, found 3"
    std::string ToString() const;
};

class AnimTextReader
{
public:
    AnimTextReader(std::string_view i_Text, std::string_view i_Source);

    // Moves to the next statement; false at the end of the text or after an error.
    bool Next();
    std::string_view Keyword() const { return m_Tokens.empty() ? std::string_view{} : m_Tokens.front(); }
    std::size_t ArgumentCount() const { return m_Tokens.empty() ? 0 : m_Tokens.size() - 1; }
    std::string_view Argument(std::size_t i_Index) const { return m_Tokens.at(i_Index + 1); }
    int Line() const { return m_Line; }

    // Each check records an error naming the keyword and answers false when the statement is wrong.
    bool ExpectArguments(std::size_t i_Min, std::size_t i_Max);
    bool ExpectArguments(std::size_t i_Count) { return ExpectArguments(i_Count, i_Count); }
    bool ReadFloat(std::size_t i_Index, float& o_Value);
    bool ReadInt(std::size_t i_Index, int& o_Value);
    bool ReadBool(std::size_t i_Index, bool& o_Value);

    // Records an error at the current line (only the first one is kept).
    void Fail(std::string_view i_Message);
    void FailAt(int i_Line, std::string_view i_Message);
    bool Failed() const { return !m_Error.Message.empty(); }
    const AnimTextError& Error() const { return m_Error; }

private:
    std::string_view m_Rest;
    std::vector<std::string_view> m_Tokens;
    int m_Line = 0;
    AnimTextError m_Error;
};

} // namespace Lumo::Engine
