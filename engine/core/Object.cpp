/*
 * Hands each object a slot on construction and retires that slot's generation on destruction, so
 * Resolve can tell a current handle from a stale one.
 */
#include "engine/core/Object.h"

#include <vector>

namespace Lumo::Engine
{

namespace
{
struct Slot
{
    Object* Target = nullptr;
    std::uint32_t Generation = 1;
};

struct SlotTable
{
    std::vector<Slot> Slots{Slot{}}; // slot 0 is never handed out
    std::vector<std::uint32_t> Free;
    std::size_t Live = 0;
};

SlotTable& Table()
{
    static SlotTable table;
    return table;
}
} // namespace

Object::Object()
{
    SlotTable& table = Table();
    std::uint32_t index = 0;
    if (!table.Free.empty())
    {
        index = table.Free.back();
        table.Free.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(table.Slots.size());
        table.Slots.push_back(Slot{});
    }
    // Taken only after the push_back above, which may move every slot.
    Slot& slot = table.Slots[index];
    slot.Target = this;
    m_Handle = {index, slot.Generation};
    ++table.Live;
}

Object::~Object()
{
    SlotTable& table = Table();
    Slot& slot = table.Slots[m_Handle.Index];
    slot.Target = nullptr;
    // On wrap-around the generation goes from 4294967295 to 1, skipping the reserved 0.
    if (++slot.Generation == 0)
        slot.Generation = 1;
    table.Free.push_back(m_Handle.Index);
    --table.Live;
}

Object* Object::Resolve(ObjectHandle i_Handle)
{
    const SlotTable& table = Table();
    if (i_Handle.Generation == 0 || i_Handle.Index >= table.Slots.size())
        return nullptr;
    const Slot& slot = table.Slots[i_Handle.Index];
    // If slot 5 was freed at generation 1, its next owner has generation 2, and the old handle {5,
    // 1} gives null.
    return slot.Generation == i_Handle.Generation ? slot.Target : nullptr;
}

std::size_t Object::LiveCount()
{
    return Table().Live;
}

} // namespace Lumo::Engine
