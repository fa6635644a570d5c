#pragma once
// One fault in a sprite source: the file, where in its JSON tree ("$.sprites[2].shapes[0].radius")
// and what was expected there.

#include <string>

namespace Lumo::Tools
{

struct SourceProblem
{
    std::string File;
    std::string Path;
    std::string Message;

    std::string Text() const { return File + ": " + Path + ": " + Message; }
};

} // namespace Lumo::Tools
