#pragma once
// The game's pool manager (see PoolManagerBase).

#include "framework/core/PoolManagerBase.h"

namespace OrvaneSDKSlim
{

class PoolManager final : public PoolManagerBase
{
};

} // namespace OrvaneSDKSlim
