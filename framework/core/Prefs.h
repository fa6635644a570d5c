#pragma once
// The framework's access to the preferences store of the running application (Application::
// Prefs()). Every write goes to the store at once and is then announced, so the headless
// harness can trace stored keys; nothing is cached here.
//
// Without an open store, reads answer their defaults and writes log an error and answer false:
// a mis-wired run is visible instead of silently losing progress.

#include "engine/core/Event.h"
#include "engine/prefs/PrefValue.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace OrvaneSDKSlim
{

class Prefs
{
public:
    static bool HasKey(std::string_view i_Key);
    static std::int32_t GetInt(std::string_view i_Key, std::int32_t i_Default = 0);
    static float GetFloat(std::string_view i_Key, float i_Default = 0.0f);
    static std::string GetString(std::string_view i_Key, std::string_view i_Default = {});

    // False when nothing was stored (no store, or the store refused the write).
    static bool SetInt(std::string_view i_Key, std::int32_t i_Value);
    static bool SetFloat(std::string_view i_Key, float i_Value);
    static bool SetString(std::string_view i_Key, std::string_view i_Value);

    // Stores every entry in one transaction (all or none), then announces each; false when nothing
    // was stored.
    static bool SetTogether(std::span<const Lumo::Engine::PrefEntry> i_Entries);

    static bool DeleteKey(std::string_view i_Key);
    // Deletes every key of the store (a debug action), announcing each one.
    static bool DeleteAll();

    // After each committed write: the key and its new value.
    static inline Lumo::Engine::Event<const std::string&, const Lumo::Engine::PrefValue&> KeyWrittenListeners;
    // After each deleted key.
    static inline Lumo::Engine::Event<const std::string&> KeyDeletedListeners;

private:
    static bool Write(std::string_view i_Key, const Lumo::Engine::PrefValue& i_Value);
};

} // namespace OrvaneSDKSlim
