#pragma once
// Owns the world's records of one kind (bodies, colliders, joints) in numbered slots. A slot's
// generation changes when its record goes, so a number and generation kept across a notice
// handler tell whether the record is still the same one.

#include <cstdint>
#include <memory>
#include <vector>

namespace Lumo::Engine::PhysicsInternal
{

template <typename T> class ProxyTable
{
public:
    T& Add()
    {
        std::uint32_t id = 0;
        if (m_Free.empty())
        {
            id = static_cast<std::uint32_t>(m_Slots.size());
            m_Slots.emplace_back();
            m_Generations.push_back(1);
        }
        else
        {
            id = m_Free.back();
            m_Free.pop_back();
        }
        m_Slots[id] = std::make_unique<T>();
        m_Slots[id]->Id = id;
        m_Slots[id]->Generation = m_Generations[id];
        ++m_Count;
        return *m_Slots[id];
    }

    void Remove(const T& i_Record)
    {
        const std::uint32_t id = i_Record.Id;
        m_Slots[id].reset();
        ++m_Generations[id];
        m_Free.push_back(id);
        --m_Count;
    }

    T* Find(std::uint32_t i_Id, std::uint32_t i_Generation) const
    {
        return i_Id < m_Slots.size() && m_Generations[i_Id] == i_Generation ? m_Slots[i_Id].get() : nullptr;
    }

    // The record in a slot, whatever its generation; null for an empty slot.
    T* At(std::uint32_t i_Id) const { return i_Id < m_Slots.size() ? m_Slots[i_Id].get() : nullptr; }

    std::size_t Count() const { return m_Count; }

    // Records added during the visit may or may not be visited; removed ones are not.
    template <typename Visit> void ForEach(Visit&& i_Visit) const
    {
        for (std::size_t i = 0; i < m_Slots.size(); ++i)
            if (T* const record = m_Slots[i].get())
                i_Visit(*record);
    }

private:
    std::vector<std::unique_ptr<T>> m_Slots;
    std::vector<std::uint32_t> m_Generations;
    std::vector<std::uint32_t> m_Free;
    std::size_t m_Count = 0;
};

} // namespace Lumo::Engine::PhysicsInternal
