/*
 * Checks the kv parameter record and the JSON built from it. A record holds one kind of value at a
 * time, EventJson turns a list of records into an object, and CollectorBody places such objects in
 * a batch with one line per event.
 */
#include "framework/analytics/kv.h"

#include "framework/analytics/EventUploader.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace OrvaneSDKSlim::Tests
{
namespace
{

TEST(kvTest, EachSetterClearsTheOtherValues)
{
    kv record = kv::String("key", "text");
    record.SetValueLong(7);
    EXPECT_FALSE(record.IsString);
    EXPECT_EQ(record.valueString, "");
    EXPECT_TRUE(record.IsLong);
    record.SetValueDouble(0.5);
    EXPECT_FALSE(record.IsLong);
    // The old number is reset along with its flag, so no stale value stays behind.
    EXPECT_EQ(record.valueLong, 0);
    EXPECT_TRUE(record.IsDouble);
}

TEST(kvTest, EventJsonKeepsOrderAndEscapesWhatJsonMust)
{
    const std::vector<kv> parameters = {
        kv::String("quote\"key", "line\nbreak\t\x01"), kv::Long("n", -3), kv::Double("d", 0.25),
        kv::Double("nan", std::numeric_limits<double>::quiet_NaN()), kv::String("path", "C:\\games")};
    EXPECT_EQ(EventJson(parameters),
              R"({"quote\"key":"line\nbreak\t\u0001","n":-3,"d":0.25,"nan":null,"path":"C:\\games"})");
    EXPECT_EQ(EventJson({}), "{}");
}

TEST(kvTest, ABatchBodyIsOneJsonObjectPerEvent)
{
    // Empty parameters come out as {}, while others are inserted as the JSON they already are,
    // without being escaped again. Sequence does not appear in the body.
    const std::vector<Lumo::Engine::OutboxEvent> events = {
        {.Sequence = 1, .Id = "a-0", .Service = "S", .Name = "n\"1", .Parameters = "", .TimeMilliseconds = 5},
        {.Sequence = 2,
         .Id = "a-1",
         .Service = "S",
         .Name = "n2",
         .Parameters = R"({"x":1})",
         .TimeMilliseconds = 6}};
    EXPECT_EQ(CollectorBody(events),
              "{\"id\":\"a-0\",\"service\":\"S\",\"name\":\"n\\\"1\",\"time\":5,\"params\":{}}\n"
              "{\"id\":\"a-1\",\"service\":\"S\",\"name\":\"n2\",\"time\":6,\"params\":{\"x\":1}}\n");
}

} // namespace
} // namespace OrvaneSDKSlim::Tests
