#pragma once
// A dictionary that configuration files can hold: besides the dictionary it keeps the two
// parallel lists keyData and valueData that files store ({"keys": [...], "values": [...]}).
// Before its values are read out the lists are rebuilt from the dictionary in its order; after
// they are filled in the dictionary is rebuilt from the lists, so a repeated key keeps the later
// value. Looking up a missing key with At() is a configuration error and throws.

#include "engine/assets/Reflector.h"

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace OrvaneSDKSlim
{

template <typename TKey, typename TValue> class SerializedDictionary
{
public:
    using Map = std::map<TKey, TValue>;

    SerializedDictionary() = default;

    TValue& operator[](const TKey& i_Key) { return m_Dictionary[i_Key]; }
    TValue& At(const TKey& i_Key) { return Lookup(m_Dictionary, i_Key); }
    const TValue& At(const TKey& i_Key) const { return Lookup(m_Dictionary, i_Key); }
    TValue* Find(const TKey& i_Key)
    {
        const auto found = m_Dictionary.find(i_Key);
        return found != m_Dictionary.end() ? &found->second : nullptr;
    }
    const TValue* Find(const TKey& i_Key) const
    {
        const auto found = m_Dictionary.find(i_Key);
        return found != m_Dictionary.end() ? &found->second : nullptr;
    }
    bool ContainsKey(const TKey& i_Key) const { return m_Dictionary.contains(i_Key); }
    void Set(const TKey& i_Key, TValue i_Value) { m_Dictionary.insert_or_assign(i_Key, std::move(i_Value)); }
    bool Remove(const TKey& i_Key) { return m_Dictionary.erase(i_Key) > 0; }
    void Clear() { m_Dictionary.clear(); }
    std::size_t Count() const { return m_Dictionary.size(); }

    auto begin() { return m_Dictionary.begin(); }
    auto end() { return m_Dictionary.end(); }
    auto begin() const { return m_Dictionary.begin(); }
    auto end() const { return m_Dictionary.end(); }

    const Map& Dictionary() const { return m_Dictionary; }

    // Lists <- dictionary, in the dictionary's order.
    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : m_Dictionary)
        {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }
    // Dictionary <- lists; a repeated key keeps the later value. False (dictionary untouched)
    // when the lists differ in length.
    bool OnAfterDeserialize()
    {
        if (keyData.size() != valueData.size())
            return false;
        m_Dictionary.clear();
        for (std::size_t i = 0; i < keyData.size(); ++i)
            m_Dictionary.insert_or_assign(keyData[i], valueData[i]);
        return true;
    }

    void Reflect(Lumo::Engine::Reflector& io_Reflector)
    {
        if (!io_Reflector.Writes())
            OnBeforeSerialize();
        io_Reflector.Field("keys", keyData);
        io_Reflector.Field("values", valueData);
        if (io_Reflector.Writes() && !OnAfterDeserialize())
            io_Reflector.Fail("expected as many values as keys");
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

private:
    template <typename M> static auto& Lookup(M& i_Map, const TKey& i_Key)
    {
        const auto found = i_Map.find(i_Key);
        if (found == i_Map.end())
            throw std::out_of_range("SerializedDictionary: the key is not in the dictionary");
        return found->second;
    }

    Map m_Dictionary;
};

} // namespace OrvaneSDKSlim
