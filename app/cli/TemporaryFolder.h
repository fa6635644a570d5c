#pragma once
// A fresh folder under the system's temporary folder, removed with its content when the owner ends:
// where a headless run keeps its preferences store unless told otherwise, so that a simulation
// never touches the player's save.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::App::Sim
{

class TemporaryFolder
{
public:
    // Nothing (with o_Problem) when the folder cannot be created.
    static std::optional<TemporaryFolder> Create(std::string_view i_Prefix, std::string& o_Problem);

    TemporaryFolder(TemporaryFolder&& i_Other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    explicit TemporaryFolder(std::filesystem::path i_Path) : m_Path(std::move(i_Path)) {}

    std::filesystem::path m_Path;
};

} // namespace Lumo::App::Sim
