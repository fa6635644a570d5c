// Cost of copying templates: a 200-object template instantiated into a running scene (the level
// rebuild must stay invisible, so well under a millisecond), the same tree built from nested
// instances, a clone of a live tree, and reading the template file once.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/engine/assets/TestComponents.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <string>

namespace
{
using namespace Lumo::Engine;

// 1 root, 19 group leaders with 9 pieces each, and 9 extras: 1 + 19 * 10 + 9 = 200 objects. Every
// piece has a Mover that points at its leader and at its neighbour (references to remap).
std::string Group(int i_Group)
{
    // Doubled braces are fmt's escape for a literal brace. The neighbour index wraps, so piece 0
    // targets piece 1 and piece 8 targets piece 0, which makes the references of a group a closed
    // ring.
    std::string pieces;
    for (int piece = 0; piece < 9; ++piece)
        pieces +=
            fmt::format(R"({}{{"name": "Piece {}", "position": [{}, 0, 0], "components": [
            {{"type": "Mover", "fields": {{"m_Speed": {}, "m_Next": "Group {}", "m_Target": "Group {}/Piece {}"}}}}]}})",
                        piece > 0 ? ", " : "", piece, piece, piece + 1, i_Group, i_Group, (piece + 1) % 9);
    return fmt::format(R"({{"name": "Group {}", "tag": "Target", "layer": "Target", "rotation": [0, {}, 0],
        "components": [{{"type": "Mover"}}, {{"type": "Witness", "fields": {{"m_Name": "g{}"}}}}], "children": [{}]}})",
                       i_Group, i_Group * 10, i_Group, pieces);
}

std::string Level()
{
    std::string groups;
    for (int group = 0; group < 19; ++group)
        groups += (group > 0 ? ", " : "") + Group(group);
    // Each extra starts with a comma because it always follows the groups in the same array. Its
    // references name Group 0, Group 1/Piece 2 and Group 3, so the level needs at least four
    // groups.
    std::string extras;
    for (int extra = 0; extra < 9; ++extra)
        extras += fmt::format(R"(, {{"name": "Extra {}", "components": [{{"type": "AllKinds", "fields": {{
            "m_Movers": ["Group 0", "Group 1/Piece 2"], "m_Numbers": [1, 2, 3], "m_Object": "Group 3"}}}}]}})",
                              extra);
    // This string is joined with + and does not go through fmt, so its braces are single.
    return R"({"name": "Level", "components": [{"type": "Mover"}], "children": [)" + groups + extras + "]}";
}

std::string Nested()
{
    // Each entry refers to Group.json and overrides its name and position. That file describes
    // eleven objects (G, Group 0 and nine pieces) and there are no extras here, so compare the
    // object counters before comparing times with Level.json.
    std::string groups;
    for (int group = 0; group < 19; ++group)
        groups += fmt::format(
            R"({}{{"template": "templates/Group.json", "name": "Group {}", "position": [{}, 0, 0]}})",
            group > 0 ? ", " : "", group, group);
    return R"({"name": "Nested Level", "children": [)" + groups + "]}";
}

// A throwaway project on disk with an AssetDatabase opened on it. Each instance makes its own
// directory and removes it at the end, so benchmarks share no files.
class Fixture
{
public:
    Fixture()
    {
        Log::SetEnabled(false);
        Tests::RegisterTestComponents();
        // mkdtemp replaces the X characters in place, so the pattern must be a writable string and
        // holds the real directory name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "lumo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        m_Root = pattern;
        Write("project/TagsAndLayers.json", Tests::TestTagsAndLayers);
        Write("templates/Level.json", Level());
        // The wrapper G keeps Group 0 a direct child of the template's root, as it is in
        // Level.json, so the paths written by Group still name the same objects.
        Write("templates/Group.json", fmt::format(R"({{"name": "G", "children": [{}]}})", Group(0)));
        Write("templates/Nested.json", Nested());
        // Opened last, once the component types are registered and the project files are written.
        m_Assets = std::make_unique<AssetDatabase>(m_Root);
    }
    ~Fixture()
    {
        // The database is closed before its directory goes away. The error_code form of remove_all
        // reports failure without a filesystem exception, which must not leave a destructor.
        m_Assets.reset();
        std::error_code error;
        std::filesystem::remove_all(m_Root, error);
    }
    // A copy would delete the same directory a second time.
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    AssetDatabase& Assets() { return *m_Assets; }
    const std::filesystem::path& Root() const { return m_Root; }

private:
    void Write(const char* i_Path, std::string_view i_Text)
    {
        std::filesystem::create_directories((m_Root / i_Path).parent_path());
        std::ofstream(m_Root / i_Path) << i_Text;
    }

    std::filesystem::path m_Root;
    std::unique_ptr<AssetDatabase> m_Assets;
};

// Counts the object itself plus all its descendants by recursion; an object without children gives
// 1.
std::size_t TreeSize(const GameObject& i_Object)
{
    std::size_t size = 1;
    for (const Transform* child : i_Object.GetTransform().Children())
        size += TreeSize(child->GetGameObject());
    return size;
}

// SkipWithError marks the run as failed but does not leave the calling function, so callers have
// to return right after it.
void SkipWithProblem(benchmark::State& io_State, const AssetDatabase& i_Assets)
{
    const std::string problem =
        i_Assets.Problems().empty() ? "no problem reported" : i_Assets.Problems()[0].ToString();
    io_State.SkipWithError(("the benchmark template does not load: " + problem).c_str());
}

// Copies i_Original into a scene of its own engine. The original is only borrowed, so the caller
// must keep its template or engine alive during the call.
void InstantiateAndDestroy(benchmark::State& io_State, const GameObject& i_Original)
{
    Engine engine;
    Scene& scene = engine.GetScene();
    Transform& levelRoot = scene.CreateGameObject("Level Root").GetTransform();
    io_State.counters["objects"] = static_cast<double>(TreeSize(i_Original));
    for (auto _ : io_State)
    {
        GameObject* const copy =
            Instantiate(i_Original, scene, {glm::vec3(0.0f), glm::quat(1, 0, 0, 0), &levelRoot});
        benchmark::DoNotOptimize(copy);
        // The copy is destroyed with the clock stopped, so only Instantiate is timed, and each
        // iteration starts from a scene that holds just the level root.
        io_State.PauseTiming();
        scene.DestroyImmediate(*copy);
        io_State.ResumeTiming();
    }
}

void BM_InstantiateTemplate200(benchmark::State& io_State)
{
    Fixture fixture;
    const std::shared_ptr<Template> level = fixture.Assets().LoadTemplate("templates/Level.json");
    if (level == nullptr)
    {
        SkipWithProblem(io_State, fixture.Assets());
        return;
    }
    InstantiateAndDestroy(io_State, *level->Root());
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_InstantiateNestedTemplate(benchmark::State& io_State)
{
    Fixture fixture;
    const std::shared_ptr<Template> level = fixture.Assets().LoadTemplate("templates/Nested.json");
    if (level == nullptr)
    {
        SkipWithProblem(io_State, fixture.Assets());
        return;
    }
    InstantiateAndDestroy(io_State, *level->Root());
}
BENCHMARK(BM_InstantiateNestedTemplate)->Unit(benchmark::kMicrosecond);

void BM_CloneLiveTree200(benchmark::State& io_State)
{
    Fixture fixture;
    const std::shared_ptr<Template> level = fixture.Assets().LoadTemplate("templates/Level.json");
    Engine engine;
    // The one copy that serves as the live original is made before the timed loop. A template that
    // failed to load and a failed Instantiate both end as null here.
    GameObject* const live = level != nullptr ? Instantiate(*level, engine.GetScene()) : nullptr;
    if (live == nullptr)
    {
        SkipWithProblem(io_State, fixture.Assets());
        return;
    }
    InstantiateAndDestroy(io_State, *live);
}
BENCHMARK(BM_CloneLiveTree200)->Unit(benchmark::kMicrosecond);

void BM_LoadTemplate200(benchmark::State& io_State)
{
    Fixture fixture;
    for (auto _ : io_State)
    {
        // A new database in each iteration keeps a template loaded by an earlier one from being
        // reused. Its construction and destruction are therefore part of the measured time.
        AssetDatabase assets(fixture.Root());
        benchmark::DoNotOptimize(assets.LoadTemplate("templates/Level.json"));
    }
}
BENCHMARK(BM_LoadTemplate200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
