#pragma once
// One pool's definition: what its copies are made from and how many are made when it is baked.

#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"

#include <cstdint>
#include <vector>

namespace OrvaneSDKSlim
{

struct PoolConfig
{
    // Draw from ItemTemplates (one at random) instead of the single ItemTemplate.
    bool UseList = false;
    Lumo::Engine::TemplateRef<> ItemTemplate;
    std::vector<Lumo::Engine::TemplateRef<>> ItemTemplates;
    // Passes made when the pool is baked: one copy of the template, or of each listed template.
    std::int32_t InitialQuantity = 0;

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("UseList", UseList);
        io_Reflector.Field("ItemTemplate", ItemTemplate);
        io_Reflector.Field("ItemTemplates", ItemTemplates);
        io_Reflector.Field("InitialQuantity", InitialQuantity);
    }
};

} // namespace OrvaneSDKSlim
