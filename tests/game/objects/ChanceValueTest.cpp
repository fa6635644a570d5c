#include "game/objects/ChanceValue.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace Lumo::Game::Testing
{
namespace
{

using Objects::ChanceValue;

// Certain chances never miss, impossible ones never hit, and one in between does both.
TEST(ChanceValueTest, DrawsSucceedWithTheChance)
{
    Engine::Random::InitState(7);
    struct Case
    {
        float Chance;
        int MinHits;
        int MaxHits;
    };
    const Case cases[] = {{1.0f, 400, 400}, {-1.0f, 0, 0}, {0.5f, 150, 250}, {0.1f, 10, 80}};
    for (const Case& c : cases)
    {
        const ChanceValue chance(c.Chance);
        int hits = 0;
        for (int draw = 0; draw < 400; ++draw)
            hits += chance.Value() ? 1 : 0;
        EXPECT_GE(hits, c.MinHits) << c.Chance;
        EXPECT_LE(hits, c.MaxHits) << c.Chance;
    }
}

} // namespace
} // namespace Lumo::Game::Testing
