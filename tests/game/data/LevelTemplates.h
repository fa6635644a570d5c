#pragma once
// An assets folder with a few level templates (simple ones and a boss) for the level catalogue
// tests, and the loading of catalogue records that name them.

#include "engine/assets/JsonFields.h"
#include "game/managers/GameManagerTypes.h"
#include "tests/engine/assets/AssetFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace Lumo::Game::Data::Tests
{

class LevelTemplates
{
public:
    LevelTemplates()
    {
        Managers::RegisterGameManagerTypes();
        for (const char* name : {"A", "B", "C"})
            m_Folder.Write(std::string("levels/") + name + ".json", Level(name, false));
        m_Folder.Write("levels/Boss.json", Level("Boss", true));
        m_Folder.Write("levels/Boss2.json", Level("Boss2", true));
    }

    // Fills the record from JSON text whose template paths name the levels above.
    template <typename T> void Read(T& io_Record, std::string_view i_Json)
    {
        const auto problems = Engine::JsonFields::ReadRecord(io_Record, i_Json, "<test>", &m_Folder.Assets());
        for (const Engine::AssetProblem& problem : problems)
            ADD_FAILURE() << problem.ToString();
    }

    Engine::Tests::AssetFolder& Folder() { return m_Folder; }

private:
    static std::string Level(std::string_view i_Name, bool i_IsBoss)
    {
        return std::string(R"({"name": ")") + std::string(i_Name) +
               R"(", "components": [{"type": "LevelObject", "fields": {"m_IsBoss": )" +
               (i_IsBoss ? "true" : "false") + "}}]}";
    }

    Engine::Tests::AssetFolder m_Folder;
};

// The template's file name without folder and extension ("A" for levels/A.json); "" when empty.
inline std::string LevelName(const LevelObjectData* i_Slot)
{
    if (i_Slot == nullptr || i_Slot->LevelObject().IsEmpty())
        return {};
    const std::string& path = i_Slot->LevelObject().Path();
    const std::size_t slash = path.rfind('/');
    return path.substr(slash + 1, path.size() - slash - 1 - std::string_view(".json").size());
}

} // namespace Lumo::Game::Data::Tests
