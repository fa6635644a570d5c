#pragma once
// The game's manager registry (see ManagersBase).

#include "framework/core/ManagersBase.h"

namespace OrvaneSDKSlim
{

class Managers final : public ManagersBase
{
};

} // namespace OrvaneSDKSlim
