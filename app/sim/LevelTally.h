#pragma once
// Counts what the player does while one level is open (shots, hits, kills, deaths, coins) from the
// game's static events, into the level's result line. The level runs hold one per level played.

#include "app/sim/SimLevelRun.h"

namespace Lumo::App::Sim
{

class LevelTally
{
public:
    explicit LevelTally(SimLevelResult& io_Result);
    LevelTally(const LevelTally&) = delete;
    LevelTally& operator=(const LevelTally&) = delete;
    ~LevelTally();

private:
    SimLevelResult& m_Result;
};

} // namespace Lumo::App::Sim
