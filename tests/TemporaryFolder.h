#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the test ends. Its name comes from mkdtemp, so tests running at the same time in separate
// processes never share one. Every test that writes files uses it.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <system_error>

namespace Lumo::Testing
{

class TemporaryFolder
{
public:
    explicit TemporaryFolder(std::string_view i_Prefix = "lumo-test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / i_Prefix).string() + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "Cannot create a temporary folder from " << pattern;
        m_Path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& i_Name) const { return m_Path / i_Name; }

private:
    std::filesystem::path m_Path;
};

} // namespace Lumo::Testing
