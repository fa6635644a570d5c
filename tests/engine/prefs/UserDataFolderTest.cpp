/*
 * Runs DefaultUserDataFolder under chosen values of XDG_DATA_HOME and HOME and compares the folder
 * it answers. EnvironmentOverride changes one variable for the length of a scope and then restores
 * it, so the cases of the table do not affect each other or later tests.
 */
#include "engine/platform/UserDataFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace Lumo::Engine::Tests
{
namespace
{
// Sets (or, with nothing, unsets) an environment variable and puts the old value back at the end.
class EnvironmentOverride
{
public:
    // Keeps the pointer to the name, not a copy, so the name must outlive the object; the test
    // passes string literals.
    EnvironmentOverride(const char* i_Name, const std::optional<std::string>& i_Value) : m_Name(i_Name)
    {
        // Copied before Apply runs, because setenv may invalidate the text that getenv returned.
        if (const char* old = std::getenv(i_Name))
            m_Old = old;
        Apply(i_Value);
    }
    ~EnvironmentOverride() { Apply(m_Old); }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // No value unsets the variable, while an empty string sets it to empty; the table has a case
    // for each.
    void Apply(const std::optional<std::string>& i_Value) const
    {
        if (i_Value)
            setenv(m_Name, i_Value->c_str(), 1);
        else
            unsetenv(m_Name);
    }

    const char* m_Name;
    std::optional<std::string> m_Old;
};

struct FolderCase
{
    const char* Name;
    std::optional<std::string> DataHome;
    std::optional<std::string> Home;
    std::optional<std::string> Expected; // nothing: no usable folder
};

TEST(UserDataFolderTest, FollowsTheXdgDataHomeElseTheHomeFolder)
{
    const FolderCase cases[] = {
        {"absolute data home", "/data/xdg", "/home/player", "/data/xdg/lumo"},
        {"absolute data home with a trailing slash", "/data/xdg/", "/home/player", "/data/xdg/lumo"},
        {"relative data home is ignored", "relative/share", "/home/player", "/home/player/.local/share/lumo"},
        {"empty data home is ignored", "", "/home/player", "/home/player/.local/share/lumo"},
        {"no data home", std::nullopt, "/home/player", "/home/player/.local/share/lumo"},
        {"no data home, no home", std::nullopt, std::nullopt, std::nullopt},
        {"relative data home, relative home", "share", "player", std::nullopt},
        {"absolute data home, no home", "/data/xdg", std::nullopt, "/data/xdg/lumo"},
    };
    for (const FolderCase& test : cases)
    {
        SCOPED_TRACE(test.Name);
        // Both variables are overridden in each case, even if only to unset them, so the
        // environment of the test run has no influence.
        const EnvironmentOverride dataHome("XDG_DATA_HOME", test.DataHome);
        const EnvironmentOverride home("HOME", test.Home);
        if (test.Expected)
        {
            EXPECT_EQ(DefaultUserDataFolder(), std::filesystem::path(*test.Expected));
        }
        else
        {
            // With neither an absolute data home nor an absolute home there is no folder to
            // answer, so it throws.
            EXPECT_THROW(DefaultUserDataFolder(), std::runtime_error);
        }
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
