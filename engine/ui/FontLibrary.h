#pragma once
// Finds and loads fonts by name ("LeagueSpartan-Bold" is the file LeagueSpartan-Bold.otf or
// .ttf) in a list of folders, the latest added first. The game's fonts ship in its assets
// (assets/fonts), whose folder the session adds as it boots, so every build draws with the same
// files and none looks in the machine's own font folders. Each font comes with the fall-back font
// for the characters it lacks. Fonts are loaded once and shared.
//
// A font that cannot be found is reported once, naming the folders searched, and the fall-back
// font stands in; when neither exists the answer is null and texts draw nothing. Names are file
// names only: a name with a folder in it is refused, so data cannot make the game open other files.

#include "engine/ui/Font.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{

class FontLibrary
{
public:
    static constexpr std::string_view DefaultFontName = "LeagueSpartan-Bold";
    static constexpr std::string_view FallbackFontName = "DejaVuSans";

    // The folder, inside the assets folder, that holds the game's fonts.
    static constexpr std::string_view AssetsFontFolder = "fonts";

    // Searches no folder until one is added.
    FontLibrary() = default;
    explicit FontLibrary(std::vector<std::filesystem::path> i_Folders) : m_Folders(std::move(i_Folders)) {}
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Searched before the folders already known, the latest first; a folder already known moves
    // to the front.
    void AddSearchFolder(std::filesystem::path i_Folder);
    const std::vector<std::filesystem::path>& SearchFolders() const { return m_Folders; }

    std::shared_ptr<Font> Load(std::string_view i_Name);
    // A plain file name (letters, digits, '-', '_', '.', spaces; not starting with a dot).
    static bool IsFontName(std::string_view i_Name);
    std::optional<std::filesystem::path> Locate(std::string_view i_Name) const;

private:
    std::shared_ptr<const FontFace> LoadFace(std::string_view i_Name, std::string& o_Problem);
    std::string FolderList() const;

    std::vector<std::filesystem::path> m_Folders;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> m_Fonts; // null: reported missing
    std::map<std::string, std::shared_ptr<const FontFace>, std::less<>> m_Faces;
};

// The library texts load their fonts from.
FontLibrary& Fonts();

} // namespace Lumo::Engine
