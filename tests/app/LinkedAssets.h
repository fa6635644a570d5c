#pragma once
// The repository's assets as a tree of links in a temporary folder, where a test replaces a few
// files with broken ones without copying the rest.

#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace Lumo::App::Sim::Tests
{

class LinkedAssets
{
public:
    LinkedAssets()
    {
        namespace fs = std::filesystem;
        fs::create_directories(Root());
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Testing::RepositoryAssets()))
        {
            const fs::path target = Root() / fs::relative(entry.path(), Testing::RepositoryAssets());
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
    }

    std::filesystem::path Root() const { return m_Folder.Path() / "assets"; }

    // Replaces the file (relative to the assets folder) with the text.
    void Write(const std::string& i_File, const std::string& i_Text) const
    {
        std::filesystem::remove(Root() / i_File);
        std::ofstream(Root() / i_File, std::ios::binary) << i_Text;
    }

private:
    Lumo::Testing::TemporaryFolder m_Folder{"lumo-linked-assets"};
};

} // namespace Lumo::App::Sim::Tests
