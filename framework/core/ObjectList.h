#pragma once
// A list of scene objects as one dictionary value (the pool's active and parked copies).

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

struct ObjectList
{
    ObjectList() = default;
    explicit ObjectList(std::vector<Lumo::Engine::Ref<Lumo::Engine::GameObject>> i_List)
        : List(std::move(i_List))
    {
    }

    std::vector<Lumo::Engine::Ref<Lumo::Engine::GameObject>> List;

    void Reflect(Lumo::Engine::Reflector& io_Reflector) { io_Reflector.Field("List", List); }
};

} // namespace OrvaneSDKSlim
