#pragma once
// A list of localised texts, one per language code, kept for the design tools
// (config/UTUDLocalizationSettings.json). The running game does not read it.

#include "engine/assets/Reflector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::UI
{

struct UTUDLocalization
{
    std::string Code; // a language code ("en", "pt-BR")
    std::string LocalizedText;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("Code", Code);
        io_Reflector.Field("LocalizedText", LocalizedText);
    }
};

struct UTUDLocalizationSettings
{
    static constexpr std::string_view ConfigPath = "config/UTUDLocalizationSettings.json";

    bool UseCustomLocalization = false;
    std::vector<UTUDLocalization> Localization;

    void Reflect(Engine::Reflector& io_Reflector)
    {
        io_Reflector.Field("_useCustomLocalization", UseCustomLocalization);
        io_Reflector.Field("_localizations", Localization);
    }
};

} // namespace Lumo::Game::UI
