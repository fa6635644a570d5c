#pragma once
// The kinds of collectable animation the designers pick from: which send, receive and earn-message
// entry of the animation settings plays, how icons leave a sender and which balance changes a
// counter shows icons for.

#include "engine/assets/EnumNames.h"

namespace OrvaneSDKSlim
{

enum class eCollectableSendAnimType
{
    Default = 0,
    Level_Complete_Claim = 1,
    Level_Complete_No_Thanks = 2
};
LUMO_ENUM_NAMES(eCollectableSendAnimType, Default, Level_Complete_Claim, Level_Complete_No_Thanks)

enum class eCollectableReceiveAnimType
{
    Default = 0
};
LUMO_ENUM_NAMES(eCollectableReceiveAnimType, Default)

enum class eCollectableEarnMessageAnimType
{
    Default = 0
};
LUMO_ENUM_NAMES(eCollectableEarnMessageAnimType, Default)

// How icons leave a sender: sliding out along an offset, or bursting out around it.
enum class eSendAnimMode
{
    Linear = 0,
    Burst = 1
};
LUMO_ENUM_NAMES(eSendAnimMode, Linear, Burst)

enum class eReceiveAnimMode
{
    Burst = 0
};
LUMO_ENUM_NAMES(eReceiveAnimMode, Burst)

// Which balance changes a counter plays its receive icons for.
enum class eShowMode
{
    OnIncreaseAmount = 0,
    OnDecreaseAmount = 1,
    Both = 2,
    None = 3
};
LUMO_ENUM_NAMES(eShowMode, OnIncreaseAmount, OnDecreaseAmount, Both, None)

enum class eEarnMessageAnimMode
{
    SimpleText = 0
};
LUMO_ENUM_NAMES(eEarnMessageAnimMode, SimpleText)

} // namespace OrvaneSDKSlim
