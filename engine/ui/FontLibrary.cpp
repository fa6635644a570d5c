/*
 * Resolves a font name from Load() through LoadFace() to Locate(), with one cache for finished
 * fonts and one for single faces. Both also keep failures as null, so a missing file is not
 * searched for again. The face cache lets fonts share one fall-back face. Nothing is evicted, so a
 * folder added later does not affect names already looked up.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Lumo::Engine
{

bool FontLibrary::IsFontName(std::string_view i_Name)
{
    // Refusing a leading dot also rules out "..".
    if (i_Name.empty() || i_Name.front() == '.')
        return false;
    // Slashes, backslashes and colons are not in the list, so the name cannot lead out of the
    // folder it is joined to.
    return std::all_of(i_Name.begin(), i_Name.end(),
                       [](char c)
                       {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ' ';
                       });
}

void FontLibrary::AddSearchFolder(std::filesystem::path i_Folder)
{
    // Every boot of a session adds its fonts folder: the list must not grow with each one.
    std::erase(m_Folders, i_Folder);
    // With folders A, B, adding B gives B, A.
    m_Folders.insert(m_Folders.begin(), std::move(i_Folder));
}

std::optional<std::filesystem::path> FontLibrary::Locate(std::string_view i_Name) const
{
    if (!IsFontName(i_Name))
        return std::nullopt;
    for (const std::filesystem::path& folder : m_Folders)
    {
        // Folder order outweighs the extension: a .ttf in the first folder wins over an .otf in
        // the second.
        for (const char* extension : {".otf", ".ttf"})
        {
            std::filesystem::path file = folder / (std::string(i_Name) + extension);
            // With an error code, a folder that cannot be read counts as having no file instead of
            // throwing.
            std::error_code error;
            if (std::filesystem::is_regular_file(file, error))
                return file;
        }
    }
    return std::nullopt;
}

std::string FontLibrary::FolderList() const
{
    std::string list;
    for (const std::filesystem::path& folder : m_Folders)
        list += (list.empty() ? "" : ", ") + folder.string();
    return list.empty() ? "no folder (none was added)" : list;
}

std::shared_ptr<const FontFace> FontLibrary::LoadFace(std::string_view i_Name, std::string& o_Problem)
{
    // A cached null leaves o_Problem untouched; only the first failure fills it.
    if (const auto found = m_Faces.find(i_Name); found != m_Faces.end())
        return found->second;
    std::shared_ptr<const FontFace> face;
    if (!IsFontName(i_Name))
        o_Problem = fmt::format("font name '{}' must be a file name without folders", i_Name);
    else if (const std::optional<std::filesystem::path> file = Locate(i_Name); !file)
        o_Problem = fmt::format("font '{}' was not found in {}", i_Name, FolderList());
    else
    {
        std::string error;
        face = FontFace::Load(*file, error);
        if (!face)
            o_Problem = fmt::format("font file {} {}", file->string(), error);
    }
    m_Faces.emplace(std::string(i_Name), face);
    return face;
}

std::shared_ptr<Font> FontLibrary::Load(std::string_view i_Name)
{
    if (const auto found = m_Fonts.find(i_Name); found != m_Fonts.end())
        return found->second;
    std::string problem;
    std::shared_ptr<const FontFace> main = LoadFace(i_Name, problem);
    std::string fallbackProblem;
    std::shared_ptr<const FontFace> fallback;
    if (i_Name != FallbackFontName)
        fallback = LoadFace(FallbackFontName, fallbackProblem);

    std::shared_ptr<Font> font;
    if (!main && !fallback)
        Log::Error("interface: {}, and the fall-back font is missing too; texts in it draw nothing", problem);
    else
    {
        // fallbackProblem is empty when the missing fall-back was met before or is this very font,
        // so the warning is not repeated for each font.
        if (!main)
            Log::Error("interface: {}; drawing with the fall-back font {}", problem, FallbackFontName);
        else if (!fallback && !fallbackProblem.empty())
            Log::Warning("interface: {}; characters missing from '{}' show as boxes", fallbackProblem,
                         i_Name);
        font = std::make_shared<Font>(std::string(i_Name), std::move(main), std::move(fallback));
    }
    m_Fonts.emplace(std::string(i_Name), font);
    return font;
}

FontLibrary& Fonts()
{
    // Built on the first call, so start-up order does not matter.
    static FontLibrary s_Library;
    return s_Library;
}

} // namespace Lumo::Engine
