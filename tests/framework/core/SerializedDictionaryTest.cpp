/*
 * Checks how a SerializedDictionary moves between its JSON form, two parallel lists of keys and
 * values, and the dictionary that callers query. ReadRecord fills a Counts from text and returns
 * the problems it met; WriteRecord goes the other way.
 */
#include "framework/core/SerializedDictionary.h"

#include "engine/assets/JsonFields.h"
#include "framework/core/ePoolType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace OrvaneSDKSlim::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

using Counts = SerializedDictionary<ePoolType, std::int32_t>;

TEST(SerializedDictionaryTest, FilesStoreTwoListsAndARepeatedKeyKeepsTheLaterValue)
{
    Counts counts;
    const auto problems = Lumo::Engine::JsonFields::ReadRecord(
        counts, R"({"keys": ["CoinUI", "CollectableUI", "CoinUI"], "values": [1, 2, 3]})");
    // The repeated key is no problem: CoinUI gets 1 first and 3 last, so two entries remain from
    // three pairs.
    ASSERT_TRUE(problems.empty());
    EXPECT_THAT(counts.Dictionary(),
                ElementsAre(Pair(ePoolType::CoinUI, 3), Pair(ePoolType::CollectableUI, 2)));
}

TEST(SerializedDictionaryTest, ListsOfDifferentLengthsFailAndLeaveTheDictionaryAsItWas)
{
    Counts counts;
    // An entry from before the read shows that a failed read applies nothing, not even the one
    // complete pair.
    counts.Set(ePoolType::CoinUI, 7);
    const auto problems = Lumo::Engine::JsonFields::ReadRecord(
        counts, R"({"keys": ["CoinUI", "CollectableUI"], "values": [1]})");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_THAT(problems[0].ToString(), HasSubstr("expected as many values as keys"));
    EXPECT_THAT(counts.Dictionary(), ElementsAre(Pair(ePoolType::CoinUI, 7)));
}

TEST(SerializedDictionaryTest, WritingRebuildsTheListsFromTheDictionary)
{
    Counts counts;
    counts.Set(ePoolType::CollectableEarnMessage, 5);
    counts.Set(ePoolType::CoinUI, 4);
    const std::string json = Lumo::Engine::JsonFields::WriteRecord(counts);
    // Entries do not follow insertion order: CoinUI was set second, yet it and its 4 lead both
    // lists.
    EXPECT_THAT(counts.keyData, ElementsAre(ePoolType::CoinUI, ePoolType::CollectableEarnMessage));
    EXPECT_THAT(counts.valueData, ElementsAre(4, 5));

    Counts copy;
    ASSERT_TRUE(Lumo::Engine::JsonFields::ReadRecord(copy, json).empty());
    EXPECT_EQ(copy.Dictionary(), counts.Dictionary());
}

TEST(SerializedDictionaryTest, AtAMissingKeyThrows)
{
    Counts counts;
    EXPECT_THROW(counts.At(ePoolType::CoinUI), std::out_of_range);
    // Find reports the same absent key with null instead of throwing.
    EXPECT_EQ(counts.Find(ePoolType::CoinUI), nullptr);
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
