/*
 * Checks the names in the GameConstants enums against the animator controllers in the repository's
 * assets, so a parameter, layer or event renamed on one side only fails here. Members turns an
 * enum into a list of expected names, Controller loads the matching asset, and ExpectParameters
 * and Events supply the comparison. The check runs one way: each enum name must exist in its
 * controller, but extra names in a controller go unnoticed.
 */
#include "game/characters/animators/GameConstants.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/CompiledController.h"
#include "engine/assets/AssetDatabase.h"
#include "game/GameTypes.h"
#include "tests/RepositoryAssets.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Game::Testing
{
namespace
{

using Engine::AnimatorParameterType;
using OrvaneSDKSlim::GameConstants;

// One name the game uses: the member's name and, for parameters, the type the game drives it with
// (none where the game leaves the type to the controller).
struct Expected
{
    // A view, so the text it points to must outlive the list.
    std::string_view Name;
    std::optional<AnimatorParameterType> Type;
};

// Types are paired with enum entries by position: {Bool, Float, Bool} gives the second entry
// Float. Adding, removing or moving an enum member therefore means editing the matching list in
// the tests.
template <typename E>
std::vector<Expected> Members(std::initializer_list<std::optional<AnimatorParameterType>> i_Types)
{
    std::vector<Expected> members;
    auto type = i_Types.begin();
    for (const Engine::EnumNames::Entry& entry : Engine::EnumNamesOf<E>().Entries())
    {
        EXPECT_EQ(GameConstants::Name(static_cast<E>(entry.Value)), entry.Name);
        // When the types run out, the remaining entries get no type instead of reading past the
        // end. With 4 entries and 3 types the fourth is unchecked, and the size comparison below
        // then fails with 4 against 3. Surplus types are never read, so only that comparison
        // reveals them.
        members.push_back({entry.Name, type != i_Types.end() ? *type++ : std::nullopt});
    }
    EXPECT_EQ(members.size(), i_Types.size()) << Engine::EnumNamesOf<E>().TypeName();
    return members;
}

// The game's animator controllers, as the game loads them.
class GameConstantsTest : public ::testing::Test
{
protected:
    GameConstantsTest()
    {
        Game::RegisterGameTypes();
        m_Assets.SetLogsProblems(false);
    }

    // Takes the bare name: "gun" loads anim/controllers/gun.controller. Problems become test
    // failures, but the pointer is returned either way, so callers still check it for null.
    std::shared_ptr<Engine::CompiledController> Controller(const std::string& i_Name)
    {
        auto controller =
            m_Assets.Load<Engine::CompiledController>("anim/controllers/" + i_Name + ".controller");
        for (const Engine::AssetProblem& problem : m_Assets.Problems())
            ADD_FAILURE() << problem.ToString();
        return controller;
    }

    static void ExpectParameters(const Engine::CompiledController& i_Controller,
                                 const std::vector<Expected>& i_Names)
    {
        for (const Expected& expected : i_Names)
        {
            const int index = i_Controller.ParameterIndex(expected.Name);
            // This ASSERT leaves only this function, so the first missing name ends the check of
            // one controller while the caller's loop goes on. It also keeps a negative index from
            // reaching the cast below.
            ASSERT_GE(index, 0) << i_Controller.Name() << " has no parameter " << expected.Name;
            if (expected.Type)
            {
                EXPECT_EQ(i_Controller.Parameters()[static_cast<std::size_t>(index)].Type, *expected.Type)
                    << i_Controller.Name() << ": " << expected.Name;
            }
        }
    }

    // Every animation event any clip of the controller can raise.
    static std::set<std::string, std::less<>> Events(const Engine::CompiledController& i_Controller)
    {
        // Clips that share an event name collapse into one entry. The transparent std::less<> lets
        // contains take a string_view without building a string.
        std::set<std::string, std::less<>> events;
        for (const Engine::CompiledController::Layer& layer : i_Controller.Layers())
            for (const Engine::CompiledController::State& state : layer.States)
                for (const Engine::CompiledController::Motion& motion : state.Motions)
                    for (const Engine::AnimationClip::EventKey& key : motion.Clip->Events())
                        events.insert(key.Name);
        return events;
    }

    // gtest creates a new fixture for each test, so each starts with its own database.
    Engine::AssetDatabase m_Assets{Lumo::Testing::RepositoryAssets()};
};

constexpr std::optional<AnimatorParameterType> Float = AnimatorParameterType::Float;
constexpr std::optional<AnimatorParameterType> Int = AnimatorParameterType::Int;
constexpr std::optional<AnimatorParameterType> Bool = AnimatorParameterType::Bool;
constexpr std::optional<AnimatorParameterType> Trigger = AnimatorParameterType::Trigger;
// An empty type: the name must exist, but its type is not compared.
constexpr std::optional<AnimatorParameterType> Any = std::nullopt;

TEST_F(GameConstantsTest, EveryParameterNameExistsInItsControllerWithItsType)
{
    using C = GameConstants;
    // The expectations inside Members run while this table is built, before any controller is
    // loaded or any trace is set; their size failures name the enum instead.
    const struct
    {
        std::string Controller;
        std::vector<Expected> Names;
    } cases[] = {
        {"shooter",
         Members<C::eAnimatorShooterParameters>({Bool, Trigger, Int, Trigger, Int, Bool, Float, Any, Any})},
        {"gun", Members<C::eAnimatorGunParameters>({Bool, Float, Bool})},
        {"axe", Members<C::eAnimatorAxeParameters>({Bool, Float, Int, Trigger, Bool})},
        {"preview", Members<C::eAnimatorPlayerPreviewParametters>({Bool, Int})},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.Controller);
        const auto controller = Controller(entry.Controller);
        // A controller that fails to load ends the whole test, leaving those after it unchecked.
        ASSERT_NE(controller, nullptr);
        ExpectParameters(*controller, entry.Names);
    }
}

// The layer members are also the layers' indexes, which the weight fades address.
TEST_F(GameConstantsTest, ShooterLayersExistAtTheirMembersIndexes)
{
    const auto controller = Controller("shooter");
    ASSERT_NE(controller, nullptr);
    using Layers = GameConstants::eAnimatorShooterLayers;
    // An entry with value 1 must be the controller's layer 1, so inserting or reordering layers in
    // the asset fails here even when the names all remain.
    for (const Engine::EnumNames::Entry& entry : Engine::EnumNamesOf<Layers>().Entries())
        EXPECT_EQ(controller->LayerIndex(entry.Name), entry.Value) << entry.Name;
}

// Events have no type, and the Type field is not read here. Each Any only counts one enum member
// for the size check in Members.
TEST_F(GameConstantsTest, EveryEventNameIsRaisedByAClipOfItsController)
{
    const struct
    {
        std::string Controller;
        std::vector<Expected> Names;
    } cases[] = {
        {"shooter", Members<GameConstants::eAnimatorShooterEvents>({Any})},
        {"axe", Members<GameConstants::eAnimatorAxeEvents>({Any})},
    };
    for (const auto& entry : cases)
    {
        const auto controller = Controller(entry.Controller);
        ASSERT_NE(controller, nullptr);
        // Gathered over all layers and states, so one clip raising the event is enough; which
        // state it belongs to is not checked.
        const auto events = Events(*controller);
        for (const Expected& expected : entry.Names)
            EXPECT_TRUE(events.contains(expected.Name)) << entry.Controller << " raises no " << expected.Name;
    }
}

} // namespace
} // namespace Lumo::Game::Testing
