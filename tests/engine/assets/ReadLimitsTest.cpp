// Files and strings beyond their limits are refused with a problem, never read whole.

#include "engine/assets/JsonParse.h"
#include "engine/core/FileReading.h"
#include "tests/engine/assets/AssetFolder.h"
#include "tests/engine/assets/TestComponents.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Lumo::Engine::Tests
{
namespace
{
using ::testing::HasSubstr;

// Restores the process-wide limit however the test ends.
class FileLimit
{
public:
    // The old limit is read in the initialiser list, before the body installs the new one, so
    // nested guards unwind to the value each one found.
    explicit FileLimit(std::uint64_t i_Bytes) : m_Before(MaximumFileBytes()) { SetMaximumFileBytes(i_Bytes); }
    ~FileLimit() { SetMaximumFileBytes(m_Before); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

private:
    std::uint64_t m_Before;
};

TEST(ReadLimitsTest, WholeFilesAreReadUpToTheLimitAndRefusedBeyondIt)
{
    const AssetFolder folder;
    folder.Write("exact.txt", std::string(100, 'a'));
    folder.Write("over.txt", std::string(101, 'a'));
    struct Case
    {
        std::filesystem::path File;
        bool Read;
        std::string_view Problem;
    };
    // The two files sit on either side of the boundary: 100 bytes pass and 101 fail, so the limit
    // is inclusive. The last two rows keep a path that does not open apart from a folder, which
    // fails while being read.
    const Case cases[] = {
        {folder.Path() / "exact.txt", true, ""},
        {folder.Path() / "over.txt", false, "larger than the limit of 100 bytes"},
        // Endless: the read stops at the limit instead of filling the memory.
        {"/dev/zero", false, "larger than the limit of 100 bytes"},
        {folder.Path() / "missing.txt", false, "cannot be opened"},
        {folder.Path(), false, "cannot be read"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.File.string());
        std::string problem;
        // The limit is passed in here, so this test leaves the process-wide one alone.
        const std::optional<std::string> bytes = ReadFileLimited(test.File, problem, 100);
        EXPECT_EQ(bytes.has_value(), test.Read);
        if (test.Read)
            EXPECT_EQ(bytes->size(), 100u);
        else
            EXPECT_THAT(problem, HasSubstr(test.Problem));
    }
    EXPECT_EQ(ByteSizeText(16u * 1024u * 1024u), "16 MiB");
}

TEST(ReadLimitsTest, AnAssetOverTheFileLimitIsAProblemNamingTheFile)
{
    RegisterTestComponents();
    AssetFolder folder;
    // The doubled braces come out of fmt as single ones, giving 12 bytes of JSON around 4000
    // letters: 4012 bytes against a limit of 2048.
    folder.Write("templates/Big.json", fmt::format(R"({{"name": "{}"}})", std::string(4000, 'x')));
    // Declared after the folder, so the limit is put back before the folder is torn down.
    const FileLimit limit(2048);
    EXPECT_EQ(folder.Assets().LoadTemplate("templates/Big.json"), nullptr);
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_FALSE(folder.Assets().Problems().empty());
    EXPECT_THAT(folder.Assets().Problems().front().ToString(),
                HasSubstr("templates/Big.json: $: the file is larger than the limit of 2 KiB"));
}

TEST(ReadLimitsTest, AStringOrKeyOverTheStringLimitIsAProblemAtItsPath)
{
    RegisterTestComponents();
    // One byte past the limit is the smallest string that must fail.
    const std::string longText(MaximumStringBytes + 1, 'x');
    struct Case
    {
        std::string Json;
        std::string_view Named;
    };
    const Case cases[] = {
        {fmt::format(R"({{"name": "{}"}})", longText),
         "templates/Long.json: $.name: expected a string of at most"},
        {fmt::format(
             R"({{"name": "Root", "components": [{{"type": "AllKinds", "fields": {{"m_Label": "{}"}}}}]}})",
             longText),
         "templates/Long.json: $.components[0].fields.m_Label: expected a string of at most 65536 bytes"},
        {fmt::format(R"({{"name": "Root", "{}": 1}})", longText), "expected a key of at most 65536 bytes"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Named);
        // A new folder and database for each row, so front() below is this row's problem and
        // nothing is cached from the row before.
        AssetFolder folder;
        folder.Write("templates/Long.json", test.Json);
        EXPECT_EQ(folder.Assets().LoadTemplate("templates/Long.json"), nullptr);
        ASSERT_FALSE(folder.Assets().Problems().empty());
        const std::string text = folder.Assets().Problems().front().ToString();
        EXPECT_THAT(text, HasSubstr(test.Named));
        EXPECT_LT(text.size(), 400u) << "the message does not echo the string";
    }
}

} // namespace
} // namespace Lumo::Engine::Tests
