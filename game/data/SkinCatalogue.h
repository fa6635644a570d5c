#pragma once
// The part the player and gun skin catalogues share: the ordered entries (shop order and tie-break
// order everywhere), look-ups by index and name, and the worn entry kept under one preference key.
// The worn name resolves on every read and is never written back by reading: the stored name when
// an entry has it, else the first open entry, else the first entry.

#include "engine/assets/Reflector.h"
#include "framework/core/Prefs.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::Data
{

template <typename Entry> class SkinCatalogue
{
public:
    std::vector<Entry> m_Skins;

    int Count() const { return static_cast<int>(m_Skins.size()); }
    // The index is held to the list; the list must not be empty.
    Entry& GetSkinData(int i_Index) { return m_Skins[static_cast<std::size_t>(clampIndex(i_Index))]; }
    const Entry& GetSkinData(int i_Index) const
    {
        return m_Skins[static_cast<std::size_t>(clampIndex(i_Index))];
    }
    // The first entry of that name; null when there is none.
    Entry* GetSkinData(std::string_view i_Name)
    {
        const auto found = std::find_if(m_Skins.begin(), m_Skins.end(),
                                        [i_Name](const Entry& i_Entry) { return i_Entry.Name == i_Name; });
        return found == m_Skins.end() ? nullptr : &*found;
    }
    const Entry* GetSkinData(std::string_view i_Name) const
    {
        return const_cast<SkinCatalogue*>(this)->GetSkinData(i_Name);
    }

    void Reflect(Engine::Reflector& io_Reflector) { io_Reflector.Field("m_Skins", m_Skins); }

protected:
    std::string wornName(std::string_view i_Key) const
    {
        const std::string stored = OrvaneSDKSlim::Prefs::GetString(i_Key);
        if (GetSkinData(stored) != nullptr)
            return stored;
        for (const Entry& entry : m_Skins)
            if (entry.IsOpen())
                return entry.Name;
        return m_Skins.empty() ? std::string{} : m_Skins.front().Name;
    }

private:
    int clampIndex(int i_Index) const { return std::clamp(i_Index, 0, std::max(Count() - 1, 0)); }
};

} // namespace Lumo::Game::Data
