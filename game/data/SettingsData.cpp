#include "game/data/SettingsData.h"

#include "game/managers/LevelObject.h"
#include "game/managers/LevelSpawner.h"

#include <cmath>

namespace Lumo::Game::Data
{

std::int32_t LevelCompleteSimpleData::CoinCount() const
{
    using Managers::LevelSpawner;
    const LevelSpawner* const spawner = LevelSpawner::IsInstanceNull() ? nullptr : LevelSpawner::Instance();
    const Managers::LevelObject* const level = spawner != nullptr ? spawner->LevelObject() : nullptr;
    return level != nullptr && level->IsBoss() ? m_BossCoin : m_SimpleCoin;
}

std::int32_t TryOnceData::TryPrice(const std::int32_t i_Price) const
{
    // Single precision on purpose: 0.3 x 150 x 0.1 is 4.5 there and goes to 4, where double
    // precision gives 4.500000000000001 and 5.
    const float tenths = Cost * static_cast<float>(i_Price) * 0.1f;
    return static_cast<std::int32_t>(std::nearbyintf(tenths)) * 10;
}

} // namespace Lumo::Game::Data
