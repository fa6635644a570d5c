#pragma once
// HUD settings of the root configuration: whether coin payouts go through the collectable system,
// each collectable type's settings, the collectable animations and the older coin sender's settings.

#include "engine/assets/Reflector.h"
#include "framework/core/CollectableAnimationData.h"
#include "framework/core/CollectableData.h"
#include "framework/core/EarnObjectData.h"
#include "framework/core/SerializedDictionary.h"
#include "framework/core/eCollectableType.h"

namespace OrvaneSDKSlim
{

struct HUDVariablesEditor
{
    HUDVariablesEditor() { CollectableData.Set(eCollectableType::Coin, ::OrvaneSDKSlim::CollectableData{}); }

    bool IsUseCollectables = false;
    SerializedDictionary<eCollectableType, ::OrvaneSDKSlim::CollectableData> CollectableData;
    ::OrvaneSDKSlim::AnimationData AnimationData;
    EarnObjectData EarnObject;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("IsUseCollectables", IsUseCollectables);
        io_Reflector.Field("CollectableData", CollectableData);
        io_Reflector.Field("AnimationData", AnimationData);
        io_Reflector.Field("EarnObject", EarnObject);
        // The configuration tool keeps each entry's type equal to its key; files may not.
        if (io_Reflector.Writes())
            for (auto& [type, data] : CollectableData)
                data.Type = type;
    }
};

} // namespace OrvaneSDKSlim
