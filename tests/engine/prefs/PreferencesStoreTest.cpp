/*
 * Exercises the preference store through its public interface, against a SQLite file in a
 * temporary folder. Most tests write through one store, let it be destroyed, then open the same
 * folder again, so that the second store has to answer from what reached the file. Where a test
 * needs a held write lock or rows of foreign types, it opens a raw SQLite connection to that file
 * beside the store. Refused writes and ignored rows must also show in the captured log, so those
 * tests check the number and text of the messages.
 */
#include "engine/prefs/PreferencesStore.h"

#include "tests/TemporaryFolder.h"
#include "tests/engine/prefs/ExactValue.h"
#include "tests/engine/prefs/FileBytes.h"
#include "tests/engine/prefs/LogCapture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{

using ::Lumo::Testing::TemporaryFolder;
namespace
{
using ::testing::HasSubstr;
using namespace std::string_literals;

// These defaults differ from every value the tests store and from the getters' own 0, 0.f and "",
// so a fallback cannot pass for a stored value.
constexpr std::int32_t IntDefault = -12345;
constexpr float FloatDefault = -0.5f;
const std::string StringDefault = "(default)";

class PreferencesStoreTest : public ::testing::Test
{
protected:
    // Each call builds a separate store on the same folder, so a test can read the file through a
    // second store while the first is still open.
    PreferencesStore Open() const { return PreferencesStore::OpenInFolder(m_Folder.Path()); }
    std::filesystem::path File() const { return m_Folder / PreferencesStore::FileName; }

    // A fixture member outlives the test body's locals, so the stores are gone before the folder
    // object is destroyed.
    TemporaryFolder m_Folder;
};

// Each getter answers the stored value when the type matches and its default otherwise.
void ExpectReadsAs(const PreferencesStore& i_Store, const std::string& i_Key, const PrefValue& i_Value)
{
    // The helper runs in loops, where a line number alone would not tell which entry failed.
    SCOPED_TRACE("key '" + i_Key + "' holding " + Describe(i_Value));
    EXPECT_TRUE(i_Store.HasKey(i_Key));
    // Plain == holds between 0.f and -0.f, which these tests treat as different values.
    EXPECT_TRUE(IsExactly(i_Store.Get(i_Key), i_Value));
    // get_if answers null for a type the variant does not hold, so at most one of these pointers
    // is set. For PrefValue(42), GetInt must give 42 while GetFloat gives -0.5 and GetString gives
    // "(default)".
    const auto* integer = std::get_if<std::int32_t>(&i_Value);
    const auto* real = std::get_if<float>(&i_Value);
    const auto* text = std::get_if<std::string>(&i_Value);
    EXPECT_EQ(i_Store.GetInt(i_Key, IntDefault), integer ? *integer : IntDefault);
    EXPECT_TRUE(
        IsExactly(PrefValue(i_Store.GetFloat(i_Key, FloatDefault)), PrefValue(real ? *real : FloatDefault)));
    EXPECT_EQ(i_Store.GetString(i_Key, StringDefault), text ? *text : StringDefault);
}

TEST_F(PreferencesStoreTest, EachValueReadsBackAsItsOwnTypeOnlyAndSurvivesReopening)
{
    // The s suffix keeps a literal's full length: "a\0b"s holds three characters, while a string
    // built from the bare literal would end at the NUL.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"Int", PrefValue(42)},
        {"IntZero", PrefValue(0)},
        {"IntMin", PrefValue(std::numeric_limits<std::int32_t>::min())},
        {"IntMax", PrefValue(std::numeric_limits<std::int32_t>::max())},
        {"Float", PrefValue(1.5f)},
        {"FloatWhole", PrefValue(3.f)}, // must not come back as the integer 3
        {"FloatZero", PrefValue(0.f)},
        {"FloatNegativeZero", PrefValue(-0.f)},
        {"FloatInfinity", PrefValue(std::numeric_limits<float>::infinity())},
        {"FloatLowest", PrefValue(std::numeric_limits<float>::lowest())},
        {"FloatTiny", PrefValue(std::numeric_limits<float>::denorm_min())},
        {"FloatThird", PrefValue(1.f / 3.f)},
        {"String", PrefValue("Skin.Red"s)},
        {"StringEmpty", PrefValue(""s)},
        {"StringNumeric", PrefValue("42"s)}, // must not come back as the integer 42
        {"StringWithNul", PrefValue("a\0b"s)},
    };
    {
        PreferencesStore store = Open();
        for (const auto& [key, value] : values)
            ASSERT_TRUE(store.Set(key, value)) << key;
        // Reading starts after the last set, so a write that disturbed an earlier key is caught
        // too.
        for (const auto& [key, value] : values)
            ExpectReadsAs(store, key, value);
    }
    const PreferencesStore reopened = Open();
    for (const auto& [key, value] : values)
        ExpectReadsAs(reopened, key, value);
    // The keys are distinct, so an equal count means that no extra rows were left behind.
    EXPECT_EQ(reopened.Entries().size(), values.size());
}

TEST_F(PreferencesStoreTest, AnAbsentKeyReadsAsEachDefault)
{
    const PreferencesStore store = Open();
    EXPECT_FALSE(store.HasKey("Missing"));
    // Get tells an absent key from a stored zero or empty string, which the getters with their
    // built-in defaults cannot.
    EXPECT_FALSE(store.Get("Missing").has_value());
    EXPECT_EQ(store.GetInt("Missing", IntDefault), IntDefault);
    EXPECT_EQ(store.GetInt("Missing"), 0);
    EXPECT_EQ(store.GetFloat("Missing", FloatDefault), FloatDefault);
    EXPECT_EQ(store.GetFloat("Missing"), 0.f);
    EXPECT_EQ(store.GetString("Missing", StringDefault), StringDefault);
    EXPECT_EQ(store.GetString("Missing"), "");
}

TEST_F(PreferencesStoreTest, ASetReplacesTheValueAndItsType)
{
    {
        PreferencesStore store = Open();
        // One key goes from int to float to string and back to int, each time holding some form of
        // 1, so a store that compared by number or by text would keep the wrong type.
        ASSERT_TRUE(store.SetInt("Value", 1));
        ASSERT_TRUE(store.SetFloat("Value", 1.f));
        ExpectReadsAs(store, "Value", PrefValue(1.f));
        ASSERT_TRUE(store.SetString("Value", "1"));
        ExpectReadsAs(store, "Value", PrefValue("1"s));
        ASSERT_TRUE(store.SetInt("Value", 1));
        ExpectReadsAs(store, "Value", PrefValue(1));
        // Equal as numbers, yet another value: not skipped as unchanged.
        ASSERT_TRUE(store.SetFloat("Zero", 0.f));
        ASSERT_TRUE(store.SetFloat("Zero", -0.f));
        ASSERT_TRUE(store.SetInt("Same", 7));
        ASSERT_TRUE(store.SetInt("Same", 7));
    }
    const PreferencesStore reopened = Open();
    ExpectReadsAs(reopened, "Value", PrefValue(1));
    ExpectReadsAs(reopened, "Zero", PrefValue(-0.f));
    ExpectReadsAs(reopened, "Same", PrefValue(7));
}

TEST_F(PreferencesStoreTest, NaNIsRefusedAndTheOldValueKept)
{
    LogCapture log;
    PreferencesStore store = Open();
    ASSERT_TRUE(store.SetFloat("Speed", 2.f));
    // Both ways in are tried, the typed setter on an existing key and the general Set on a new
    // one; the second must not leave a key behind.
    EXPECT_FALSE(store.SetFloat("Speed", std::nanf("")));
    EXPECT_FALSE(store.Set("Other", PrefValue(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(store.GetFloat("Speed"), 2.f);
    EXPECT_FALSE(store.HasKey("Other"));
    const std::vector<std::string> errors = log.Texts(LogLevel::Error);
    // One error per refused set. The assertion stops the test here because the next lines index
    // into the list.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("'Speed'"));
    EXPECT_THAT(errors[0], HasSubstr("NaN"));
}

TEST_F(PreferencesStoreTest, DeletingOneOrAllKeysLasts)
{
    {
        PreferencesStore store = Open();
        ASSERT_TRUE(store.SetInt("CoinCount", 10));
        ASSERT_TRUE(store.SetFloat("Volume", 0.25f));
        ASSERT_TRUE(store.SetString("SkinName", "Blue"));
        EXPECT_TRUE(store.DeleteKey("Volume"));
        EXPECT_TRUE(store.DeleteKey("Volume")) << "deleting an absent key is no failure";
        EXPECT_TRUE(store.DeleteKey("NeverThere"));
        EXPECT_FALSE(store.HasKey("Volume"));
        EXPECT_EQ(store.GetFloat("Volume", FloatDefault), FloatDefault);
    }
    {
        PreferencesStore store = Open();
        EXPECT_FALSE(store.HasKey("Volume"));
        EXPECT_EQ(store.GetInt("CoinCount"), 10);
        EXPECT_EQ(store.GetString("SkinName"), "Blue");
        EXPECT_TRUE(store.DeleteAll());
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_FALSE(store.HasKey("CoinCount"));
        ASSERT_TRUE(store.SetInt("CoinCount", 3)) << "the store stays usable after a delete-all";
    }
    const PreferencesStore reopened = Open();
    // A single entry shows that the delete-all reached the file, SkinName included, and that the
    // later set survived it.
    ASSERT_EQ(reopened.Entries().size(), 1u);
    EXPECT_EQ(reopened.GetInt("CoinCount"), 3);
}

TEST_F(PreferencesStoreTest, KeysAndValuesAreKeptByteForByte)
{
    // Keys and values must come back as plain data, whatever quotes, SQL text, control characters
    // or invalid UTF-8 they hold. The pair "nul\0inside" and "nul" would collapse into one key if
    // keys were cut at the first NUL.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"", "value of the empty key"},
        {"Empty value", ""},
        {"Ключ", "значение"},
        {"🎮 Level 3", "日本語のテキスト ✓"},
        {"nul\0inside"s, "and\0here\0"s},
        {"nul", "a key that is a prefix of the one above"},
        {"' OR 1=1; DROP TABLE prefs; --", "'); DELETE FROM prefs; --"},
        {"tab\tnew\nline", "\r\n\t"},
        {"\xff\xfe not UTF-8", "\xc3\x28"},
        {std::string(5000, 'k'), std::string(100000, 'v')},
    };
    std::vector<std::string> keys;
    {
        PreferencesStore store = Open();
        for (const auto& [key, value] : pairs)
        {
            ASSERT_TRUE(store.SetString(key, value));
            keys.push_back(key);
        }
    }
    // std::string orders its characters as unsigned bytes, so the key starting with \xff comes
    // last, after the Cyrillic and emoji keys. Entries has to list them in this same order.
    std::sort(keys.begin(), keys.end());
    const PreferencesStore reopened = Open();
    // The non-empty default tells a stored empty value from a missing key.
    for (const auto& [key, value] : pairs)
        EXPECT_EQ(reopened.GetString(key, StringDefault), value) << "key '" << key.substr(0, 40) << "'";
    std::vector<std::string> listed;
    for (const PrefEntry& entry : reopened.Entries())
        listed.push_back(entry.Key);
    EXPECT_EQ(listed, keys) << "Entries lists every key once, sorted";
    // This four-byte key lies between "nul" and "nul\0inside"; neither may answer for it.
    EXPECT_FALSE(reopened.HasKey("nul\0"s));
}

// A plain SQLite connection to the store's file, playing the part of another program. It owns its
// handle, so copying is deleted: two copies would close the same handle twice.
class OtherConnection
{
public:
    explicit OtherConnection(const std::filesystem::path& i_File)
    {
        // A constructor cannot use the ASSERT_ macros, which return from the function, so a failed
        // open is recorded and the test goes on.
        EXPECT_EQ(sqlite3_open(i_File.c_str(), &m_Database), SQLITE_OK);
    }
    // Closing rolls back an open transaction, so the lock is released even when a failed assertion
    // leaves the test before its ROLLBACK.
    ~OtherConnection() { sqlite3_close(m_Database); }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    void Execute(const char* i_Sql) const
    {
        // SQLite allocates the message and sqlite3_free must release it; after a success it is
        // still null, which sqlite3_free accepts.
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(m_Database, i_Sql, nullptr, nullptr, &error), SQLITE_OK)
            << i_Sql << ": " << error;
        sqlite3_free(error);
    }

private:
    sqlite3* m_Database = nullptr;
};

TEST_F(PreferencesStoreTest, AWriteThatCannotCommitFailsLoudlyAndKeepsTheOldValue)
{
    PreferencesStore store = Open();
    ASSERT_TRUE(store.SetInt("CoinCount", 5));
    {
        // Another process (the `lumo prefs` tool, say) holds the write lock past the busy timeout.
        const OtherConnection other(File());
        // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first statement
        // that needs it.
        other.Execute("BEGIN IMMEDIATE");
        LogCapture log;
        EXPECT_FALSE(store.SetInt("CoinCount", 6));
        EXPECT_FALSE(store.DeleteKey("CoinCount"));
        EXPECT_FALSE(store.DeleteAll());
        // Had the store changed its own values before the commit succeeded, this would read 6 or
        // the default 0.
        EXPECT_EQ(store.GetInt("CoinCount"), 5);
        const std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 3u);
        for (const std::string& error : errors)
        {
            EXPECT_THAT(error, HasSubstr(File().string()));
            EXPECT_THAT(error, HasSubstr("locked"));
        }
        EXPECT_THAT(errors[0], HasSubstr("'CoinCount'"));
        other.Execute("ROLLBACK");
    }
    // If the failed attempt had left 6 as the known value, this set could be skipped as unchanged
    // and the file would keep 5.
    EXPECT_TRUE(store.SetInt("CoinCount", 6)) << "the same value is written once the lock is gone";
    EXPECT_EQ(Open().GetInt("CoinCount"), 6);
}

TEST_F(PreferencesStoreTest, ValuesSetTogetherLandTogetherOrNotAtAll)
{
    PreferencesStore store = Open();
    ASSERT_TRUE(store.SetInt("CoinCount", 500));
    // One key exists and two are new, so a refused batch must neither change the 500 nor add a
    // key.
    const std::vector<PrefEntry> purchase{
        {"CoinCount", 200}, {"Owned.Knight", 1}, {"Worn", std::string("Knight")}};
    {
        const OtherConnection other(File());
        other.Execute("BEGIN IMMEDIATE");
        LogCapture log;
        EXPECT_FALSE(store.SetTogether(purchase));
        EXPECT_EQ(store.GetInt("CoinCount"), 500);
        EXPECT_FALSE(store.HasKey("Owned.Knight"));
        const std::vector<std::string> errors = log.Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // The message names the first entry and counts the rest: three entries give one name and
        // "2 more".
        EXPECT_THAT(errors[0], HasSubstr("'CoinCount' and 2 more"));
        other.Execute("ROLLBACK");
    }
    EXPECT_EQ(Open().GetInt("CoinCount"), 500) << "nothing of a refused batch reached the file";

    // A NaN anywhere refuses the whole batch before anything is written.
    LogCapture log;
    // The valid entry comes first, so writing one by one would already have turned CoinCount into
    // 1 when the NaN is met.
    EXPECT_FALSE(store.SetTogether(std::vector<PrefEntry>{{"CoinCount", 1}, {"Ratio", std::nanf("")}}));
    EXPECT_EQ(store.GetInt("CoinCount"), 500);

    ASSERT_TRUE(store.SetTogether(purchase));
    // An empty batch counts as a success.
    EXPECT_TRUE(store.SetTogether({}));
    const PreferencesStore reopened = Open();
    EXPECT_EQ(reopened.GetInt("CoinCount"), 200);
    EXPECT_EQ(reopened.GetInt("Owned.Knight"), 1);
    EXPECT_EQ(reopened.GetString("Worn"), "Knight");
}

TEST_F(PreferencesStoreTest, RowsThatHoldNoStorableValueAreIgnoredWithAWarning)
{
    {
        PreferencesStore store = Open();
        // The store has to open the file first, as the INSERT below needs the prefs table to
        // exist.
        ASSERT_TRUE(store.SetInt("Kept", 1));
    }
    {
        const OtherConnection other(File());
        // 5000000000 is above the int32 maximum of 2147483647 and a blob is none of the stored
        // types, so both rows are ignored; the double is still readable as a float.
        other.Execute("INSERT INTO prefs VALUES('Wide', 5000000000), ('Blob', x'00ff'), ('Double', 0.1)");
    }
    LogCapture log;
    PreferencesStore store = Open();
    EXPECT_EQ(store.GetInt("Kept"), 1);
    EXPECT_FALSE(store.HasKey("Wide"));
    EXPECT_FALSE(store.HasKey("Blob"));
    EXPECT_EQ(store.GetFloat("Double"), 0.1f)
        << "a double written by another tool reads as the nearest float";
    const std::vector<std::string> warnings = log.Texts(LogLevel::Warning);
    // The two ignored rows share one warning that carries their count.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("Ignored 2 preferences"));

    ASSERT_TRUE(store.SetInt("Wide", 2)) << "a set replaces such a row";
    // Drops the first opening's warning, so the list below holds just that of the next one. Wide
    // is now a valid row and the blob remains, hence a count of 1.
    log.Clear();
    EXPECT_EQ(Open().GetInt("Wide"), 2);
    EXPECT_THAT(log.Texts(LogLevel::Warning), ::testing::ElementsAre(HasSubstr("Ignored 1 preferences")));
}

TEST_F(PreferencesStoreTest, OpeningCreatesMissingFoldersAndFailsClearlyWhenItCannot)
{
    // Neither folder exists yet, so opening has to create both levels.
    const std::filesystem::path nested = m_Folder / "a" / "b";
    {
        PreferencesStore store = PreferencesStore::OpenInFolder(nested);
        EXPECT_EQ(store.FilePath(), nested / PreferencesStore::FileName);
        ASSERT_TRUE(store.SetInt("Level", 4));
    }
    EXPECT_EQ(PreferencesStore::OpenInFolder(nested).GetInt("Level"), 4);

    // A folder where the file should be is no damaged file: it is reported, and left alone.
    std::filesystem::create_directories(m_Folder / "taken" / PreferencesStore::FileName);
    // EXPECT_THROW also accepts derived types, and std::filesystem::filesystem_error derives from
    // std::runtime_error.
    EXPECT_THROW(PreferencesStore::OpenInFolder(m_Folder / "taken"), std::runtime_error);
    EXPECT_TRUE(std::filesystem::is_directory(m_Folder / "taken" / PreferencesStore::FileName));
    // A file where a folder should be.
    WriteBytes(m_Folder / "plain", "x");
    EXPECT_THROW(PreferencesStore::OpenInFolder(m_Folder / "plain" / "sub"), std::runtime_error);
}

} // namespace
} // namespace Lumo::Engine::Tests
