// Cost of the mesh work that happens during play rather than at load: baking a posed body into a
// piece when an enemy bursts (several bodies can burst in one frame), and building primitives.

#include "engine/core/Engine.h"
#include "engine/render/MeshBaker.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Lumo::Engine;

// A humanoid-sized hierarchy: 20 parts of boxes, capsules and a sphere, nested four deep.
void BM_BakeTwentyPartBody(benchmark::State& state)
{
    Engine engine;
    Scene& scene = engine.GetScene();
    const auto box = std::make_shared<Mesh>(Primitives::Box());
    const auto limb = std::make_shared<Mesh>(Primitives::Capsule(0.5f, 2.0f, 12, 4));
    const auto head = std::make_shared<Mesh>(Primitives::Sphere(0.5f, 16, 10));
    Transform& root = scene.CreateGameObject("Body").GetTransform();
    Transform* chainParent = &root;
    std::size_t vertices = 0;
    for (int part = 0; part < 20; ++part)
    {
        const std::shared_ptr<Mesh>& mesh = part == 0 ? head : (part % 3 == 0 ? box : limb);
        GameObject& object = scene.CreateGameObject("Part", part % 4 == 0 ? &root : chainParent);
        object.GetTransform().SetLocalPosition({0.1f * static_cast<float>(part), 0.3f, 0.0f});
        object.GetTransform().SetLocalEulerAngles({5.0f * static_cast<float>(part), 10.0f, 0.0f});
        object.GetTransform().SetLocalScale({0.3f, 0.5f, 0.3f});
        object.AddComponent<MeshFilter>().SetSharedMesh(mesh);
        object.AddComponent<MeshRenderer>();
        chainParent = &object.GetTransform();
        vertices += mesh->VertexCount();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BakeMeshHierarchy(root));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(vertices));
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_BakeTwentyPartBody)->Unit(benchmark::kMicrosecond);

void BM_Primitive(benchmark::State& state)
{
    const auto type = static_cast<PrimitiveType>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Primitives::Create(type));
}
BENCHMARK(BM_Primitive)
    ->ArgName("type")
    ->DenseRange(static_cast<int>(PrimitiveType::Box), static_cast<int>(PrimitiveType::Quad))
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
