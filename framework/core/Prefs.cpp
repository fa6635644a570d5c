/*
 * Forwards typed reads and writes of preferences to the store that Application::Prefs() answers,
 * asked for anew in each call. The three typed setters wrap their value in a PrefValue and meet in
 * Write, which stores first and announces afterwards. SetTogether does the same for a batch, and
 * the two deletes announce the keys that were there before. Listeners run inside the call, before
 * it returns true, so whatever they do delays the caller.
 */
#include "framework/core/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferencesStore.h"
#include "framework/core/Application.h"

#include <vector>

namespace OrvaneSDKSlim
{

using Lumo::Engine::PrefEntry;
using Lumo::Engine::PreferencesStore;
using Lumo::Engine::PrefValue;

bool Prefs::HasKey(std::string_view i_Key)
{
    const PreferencesStore* const store = Application::Prefs();
    return store != nullptr && store->HasKey(i_Key);
}

std::int32_t Prefs::GetInt(std::string_view i_Key, std::int32_t i_Default)
{
    const PreferencesStore* const store = Application::Prefs();
    return store != nullptr ? store->GetInt(i_Key, i_Default) : i_Default;
}

float Prefs::GetFloat(std::string_view i_Key, float i_Default)
{
    const PreferencesStore* const store = Application::Prefs();
    return store != nullptr ? store->GetFloat(i_Key, i_Default) : i_Default;
}

std::string Prefs::GetString(std::string_view i_Key, std::string_view i_Default)
{
    const PreferencesStore* const store = Application::Prefs();
    return store != nullptr ? store->GetString(i_Key, i_Default) : std::string(i_Default);
}

bool Prefs::SetInt(std::string_view i_Key, std::int32_t i_Value)
{
    return Write(i_Key, PrefValue(i_Value));
}

bool Prefs::SetFloat(std::string_view i_Key, float i_Value)
{
    return Write(i_Key, PrefValue(i_Value));
}

bool Prefs::SetString(std::string_view i_Key, std::string_view i_Value)
{
    // The view is copied into a string of its own, so the value does not depend on the caller's
    // buffer.
    return Write(i_Key, PrefValue(std::string(i_Value)));
}

bool Prefs::Write(std::string_view i_Key, const PrefValue& i_Value)
{
    PreferencesStore* const store = Application::Prefs();
    if (store == nullptr)
    {
        Lumo::Engine::Log::Error("No preferences store is open: '{}' was not stored", i_Key);
        return false;
    }
    if (!store->Set(i_Key, i_Value))
        return false;
    KeyWrittenListeners.Invoke(std::string(i_Key), i_Value);
    return true;
}

bool Prefs::SetTogether(std::span<const PrefEntry> i_Entries)
{
    PreferencesStore* const store = Application::Prefs();
    if (store == nullptr)
    {
        Lumo::Engine::Log::Error("No preferences store is open: {} preferences were not stored",
                                 i_Entries.size());
        return false;
    }
    if (!store->SetTogether(i_Entries))
        return false;
    // Announcing starts once the whole batch is stored, so a listener hearing of the first entry
    // can already read the last one.
    for (const PrefEntry& entry : i_Entries)
        KeyWrittenListeners.Invoke(entry.Key, entry.Value);
    return true;
}

bool Prefs::DeleteKey(std::string_view i_Key)
{
    PreferencesStore* const store = Application::Prefs();
    if (store == nullptr)
        return false;
    // Asked before the delete, since afterwards the store can no longer tell. Deleting an absent
    // key can therefore succeed without an announcement.
    const bool existed = store->HasKey(i_Key);
    if (!store->DeleteKey(i_Key))
        return false;
    if (existed)
        KeyDeletedListeners.Invoke(std::string(i_Key));
    return true;
}

bool Prefs::DeleteAll()
{
    PreferencesStore* const store = Application::Prefs();
    if (store == nullptr)
        return false;
    // The keys are listed before the store is emptied; afterwards nothing would be left to
    // announce.
    const std::vector<Lumo::Engine::PrefEntry> entries = store->Entries();
    if (!store->DeleteAll())
        return false;
    for (const Lumo::Engine::PrefEntry& entry : entries)
        KeyDeletedListeners.Invoke(entry.Key);
    return true;
}

} // namespace OrvaneSDKSlim
