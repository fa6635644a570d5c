// `lumo validate` refuses what loads but cannot be played or shown.

#include "app/validate/GameAssetValidation.h"

#include "game/GameTypes.h"
#include "tests/RepositoryAssets.h"
#include "tests/TemporaryFolder.h"
#include "tests/app/LinkedAssets.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Lumo::App::Sim::Tests
{
namespace
{
using ::testing::HasSubstr;

// Keeps the order in which the problems were found, which the ElementsAre matchers below compare,
// and gives them strings that a failed expectation can print.
std::vector<std::string> ProblemTexts(const Engine::AssetValidation& i_Validation)
{
    std::vector<std::string> texts;
    for (const Engine::AssetProblem& problem : i_Validation.Problems)
        texts.push_back(problem.ToString());
    return texts;
}

// The shipped first level with every component of the type changed by the edit.
std::string EditedLevel(const std::string& i_Type, const std::function<void(nlohmann::json&)>& i_Edit)
{
    // Read afresh on each call, so an edit touches neither the shipped file nor another case. If
    // the file cannot be read, parse throws and the test fails instead of going on with an empty
    // level.
    std::ifstream file(Testing::RepositoryAssets() / "levels/world1/Level1.json");
    nlohmann::json level = nlohmann::json::parse(file);
    // A std::function because the lambda calls itself by name, which a plain auto variable does
    // not allow in its own initializer.
    const std::function<void(nlohmann::json&)> visit = [&](nlohmann::json& io_Object)
    {
        // The contains checks matter: operator[] on a missing key would add a null entry to the
        // object and so change the level that is written out.
        if (io_Object.contains("components"))
            for (nlohmann::json& component : io_Object["components"])
                if (component.value("type", "") == i_Type)
                    i_Edit(component["fields"]);
        if (io_Object.contains("children"))
            for (nlohmann::json& child : io_Object["children"])
                visit(child);
    };
    // If no component has the type, the level comes back unedited and its case fails for want of
    // the expected problem.
    visit(level);
    return level.dump(2);
}

TEST(GameAssetValidationTest, WhatCannotBePlayedOrShownIsAProblem)
{
    // Levels name their component types by string, so the game's types are registered before any
    // level is validated.
    Game::RegisterGameTypes();
    struct Case
    {
        std::string File;
        std::string Text;
        // A part of the expected text, so a case may leave out the file and path in front of it.
        std::string Problem;
    };
    const Case cases[] = {
        {"levels/world1/Level1.json",
         EditedLevel("Path",
                     [](nlohmann::json& io_Fields) { io_Fields["m_PathPoints"] = nlohmann::json::array(); }),
         "levels/world1/Level1.json: $: the level cannot be played: its path has no points"},
        {"levels/world1/Level1.json",
         EditedLevel("PathPoint", [](nlohmann::json& io_Fields) { io_Fields["IsControlPoint"] = false; }),
         "levels/world1/Level1.json: $: the level cannot be played: its path has no control point"},
        {"levels/world1/Level1.json",
         EditedLevel("PathPoint",
                     [](nlohmann::json& io_Fields) { io_Fields["m_Enemies"] = nlohmann::json::array(); }),
         "belongs to no path point, so nothing wakes it"},
        {"levels/world1/Level1.json", R"({"name": "Level1", "components": [{"type": "LevelObject"}]})",
         "levels/world1/Level1.json: $: the level cannot be played: it has no player character"},
        {"anim/clips/axe/idle.clip", "# nothing yet\n", "anim/clips/axe/idle.clip: $: expected a clip"},
        {"anim/avatars/humanoid.avatar", "", "anim/avatars/humanoid.avatar: $: expected at least one bone"},
        {"textures/ui.png", "not a picture", "textures/ui.png: $: the picture cannot be decoded"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Problem);
        // Built anew for each case, so a file broken by one case is not still broken in the next.
        const LinkedAssets assets;
        assets.Write(test.File, test.Text);
        // Contains lets other problems stand beside the expected one, since a single edit can
        // break more than one rule.
        EXPECT_THAT(ProblemTexts(ValidateGameAssets(assets.Root())),
                    testing::Contains(HasSubstr(test.Problem)));
    }
}

// The shipped first level with one more object placed in its Objects group: at Enemy 1's feet
// (moved by the offset) or inside the first gem.
std::string LevelWithObjectAt(const std::string& i_Template, const std::string& i_Near, const float i_Offset)
{
    std::ifstream file(Testing::RepositoryAssets() / "levels/world1/Level1.json");
    nlohmann::json level = nlohmann::json::parse(file);
    // Filled from the direct children of the top-level groups, the one depth searched here. The
    // level must hold an object named i_Near there, and a top-level group named Objects.
    nlohmann::json at;
    nlohmann::json* objects = nullptr;
    for (nlohmann::json& group : level["children"])
    {
        // The pointer stays good because nothing is added to the level's own children afterwards;
        // the new object goes into this group's list.
        if (group.value("name", "") == "Objects")
            objects = &group;
        for (const nlohmann::json& placed : group.value("children", nlohmann::json::array()))
            if (placed.value("name", "") == i_Near)
                at = placed["position"];
    }
    // Moves the first coordinate alone: with an offset of 0.5 a position of [2, 0, 7] becomes
    // [2.5, 0, 7].
    at[0] = at[0].get<float>() + i_Offset;
    (*objects)["children"].push_back({{"template", i_Template}, {"name", "Placed"}, {"position", at}});
    return level.dump(2);
}

// A barrel placed on an enemy's spot, or a cover wall over a gem, is reported with the level's file,
// the two objects' paths and where the first is written; the same barrel two metres aside is not.
TEST(GameAssetValidationTest, ObjectsPlacedInsideEachOtherAreReported)
{
    Game::RegisterGameTypes();
    struct Case
    {
        std::string Template;
        std::string Near;
        float Offset;
        std::string Reported; // empty: nothing is
    };
    // The new object is appended after the three already in Objects, hence children[3] of group 5.
    // A pair is named in level order: an enemy in group 4 comes before it, a gem in group 6 after
    // it.
    const Case cases[] = {
        {"templates/objects/Barrel.json", "Enemy 1", 0.0f,
         "levels/world1/Level1.json: $.children[4].children[0]: 'Enemies/Enemy 1' "
         "($.children[4].children[0]) "
         "and 'Objects/Placed' ($.children[5].children[3]) overlap where the level places them"},
        {"templates/objects/Barrel.json", "Enemy 1", 0.5f,
         "'Enemies/Enemy 1' ($.children[4].children[0]) and 'Objects/Placed'"},
        {"templates/objects/CoverWallLow.json", "Gem 1", 0.0f,
         "and 'Pickups/Gem 1' ($.children[6].children[0]) overlap"},
        {"templates/objects/Barrel.json", "Enemy 1", 2.0f, ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Template + " at " + test.Near + " + " + std::to_string(test.Offset));
        const LinkedAssets assets;
        assets.Write("levels/world1/Level1.json", LevelWithObjectAt(test.Template, test.Near, test.Offset));
        const std::vector<std::string> problems = ProblemTexts(ValidateGameAssets(assets.Root()));
        // ElementsAre asks for exactly one problem, so the added object may cause no second one.
        // The empty case needs its own branch, because a list without problems has no element to
        // match.
        if (test.Reported.empty())
            EXPECT_THAT(problems, testing::IsEmpty());
        else
            EXPECT_THAT(problems, testing::ElementsAre(HasSubstr(test.Reported)));
    }
}

// The first half is also the baseline for the tests above: with no problem in the shipped assets,
// whatever they find comes from their edit.
TEST(GameAssetValidationTest, TheShippedAssetsPassAndAFolderWithoutAssetsDoesNot)
{
    Game::RegisterGameTypes();
    EXPECT_THAT(ProblemTexts(ValidateGameAssets(Testing::RepositoryAssets())), testing::IsEmpty());

    const Lumo::Testing::TemporaryFolder empty("lumo-no-assets");
    // The unnamed stream closes at the end of the statement, so the text is on disk before
    // validation. The folder then has a file but no asset, which must count as a problem and not
    // as a pass.
    std::ofstream(empty.Path() / "notes.txt") << "not an asset";
    const Engine::AssetValidation validation = ValidateGameAssets(empty.Path());
    EXPECT_THAT(ProblemTexts(validation), testing::ElementsAre(HasSubstr("the folder holds none")));
}

} // namespace
} // namespace Lumo::App::Sim::Tests
