/*
 * Hands out reusable scene objects by type and takes them back, moving each one between the parked
 * and the active list of its type. On awake the lists are either rebuilt from holder nodes already
 * in place or baked anew from the definitions. A dequeue takes a parked copy, or makes one when
 * none is left, and records it as active; Queue() reverses that, and a game reset runs Queue()
 * over everything still active. Holder nodes are matched to types by name, so baking and
 * re-listing must agree on those names.
 */
#include "framework/core/PoolManagerBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "framework/core/GameManagerBase.h"
#include "framework/core/PoolManager.h"
#include "framework/core/eExecutionOrderBase.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace OrvaneSDKSlim
{

using Lumo::Engine::GameObject;
using Lumo::Engine::Ref;
using Lumo::Engine::Transform;

namespace
{
// The trailing space lets the bake append a pass number: a type named X gives "X Pool 0", "X Pool
// 1". Holder nodes carry the bare type name instead, which is what RebuildLists() searches for.
std::string PoolName(ePoolType i_Type)
{
    return fmt::format("{} Pool ", PoolTypeName(i_Type));
}

// The first node of that name below the root (the root itself excluded), depth first.
Transform* FindBelow(const Transform& i_Root, std::string_view i_Name)
{
    for (Transform* const child : i_Root.Children())
    {
        if (child->GetGameObject().Name() == i_Name)
            return child;
        // A child's whole subtree is searched before its next sibling, so a deep match in an
        // earlier branch wins over a direct child further on.
        if (Transform* const found = FindBelow(*child, i_Name))
            return found;
    }
    return nullptr;
}

void DropGone(ObjectList& io_List)
{
    std::erase_if(io_List.List, [](const Ref<GameObject>& i_Object) { return i_Object.IsNull(); });
}
} // namespace

int PoolManagerBase::ExecutionOrder() const
{
    return ToOrder(eExecutionOrderBase::PoolManager);
}

void PoolManagerBase::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    Singleton::Reflect(io_Reflector);
    io_Reflector.Field("PoolItemsDefinition", PoolItemsDefinition);
    io_Reflector.Field("PoolHolder", PoolHolder);
}

void PoolManagerBase::OnAwakeEvent()
{
    Singleton::OnAwakeEvent();
    const std::size_t definitions = PoolItemsDefinition.Count();
    // Only the counts are compared: with 3 definitions, a holder with 3 children is re-listed and
    // one with 2 leads to a new bake. Without definitions there is nothing to bake, and the lists
    // just end up empty.
    if (definitions == 0 || (PoolHolder && definitions == PoolHolder->ChildCount()))
    {
        ClearLists();
        RebuildLists();
    }
    else
        Prebake();
}

void PoolManagerBase::OnEnable()
{
    Singleton::OnEnable();
    // Paired with the removal in OnDisable(), so a disabled manager does not react to a game
    // reset.
    GameManagerV1::GameManagerBase::OnGameReset.Add(this, &PoolManagerBase::OnCoreLoop_Reset);
}

void PoolManagerBase::OnDisable()
{
    Singleton::OnDisable();
    GameManagerV1::GameManagerBase::OnGameReset.Remove(this, &PoolManagerBase::OnCoreLoop_Reset);
}

const PoolConfig* PoolManagerBase::Definition(ePoolType i_Type) const
{
    const PoolConfig* const config = PoolItemsDefinition.Find(i_Type);
    if (config == nullptr)
        Lumo::Engine::Log::Error("PoolManager: no pool is defined for '{}' (PoolItemsDefinition)",
                                 PoolTypeName(i_Type));
    return config;
}

GameObject* PoolManagerBase::Dequeue(ePoolType i_Type)
{
    GameObject* const object = DequeueObject(i_Type);
    if (object != nullptr)
        object->SetActive(true);
    return object;
}

GameObject* PoolManagerBase::Dequeue(ePoolType i_Type, const glm::vec3& i_Position)
{
    GameObject* const object = DequeueObject(i_Type);
    if (object != nullptr)
    {
        // Moved while still inactive, so whatever runs on activation already sees the final
        // position.
        object->GetTransform().SetPosition(i_Position);
        object->SetActive(true);
    }
    return object;
}

GameObject* PoolManagerBase::DequeueObject(ePoolType i_Type)
{
    const PoolConfig* const config = Definition(i_Type);
    if (config == nullptr)
        return nullptr;
    ObjectList& available = AvailableObjects[i_Type];
    // A parked copy destroyed from outside (for example with its parent) is no longer in the pool.
    DropGone(available);
    GameObject* object = nullptr;
    if (!available.List.empty())
    {
        const auto count = static_cast<int>(available.List.size());
        // A single-template pool takes the last entry, the one parked most recently: with 5
        // parked, index 4, and erasing it shifts nothing. With UseList the copies differ, so a
        // random one is taken to keep the variety.
        const int index = config->UseList ? Lumo::Engine::Random::Range(0, count) : count - 1;
        object = available.List[static_cast<std::size_t>(index)].Get();
        available.List.erase(available.List.begin() + index);
    }
    else
    {
        object = CreateCopy(i_Type, *config);
        if (object == nullptr)
            return nullptr;
    }
    // Parked and newly made objects both pass through here; an object missing from this list would
    // not be found by the game reset.
    ActiveObjects[i_Type].List.emplace_back(object);
    return object;
}

GameObject* PoolManagerBase::CreateCopy(ePoolType i_Type, const PoolConfig& i_Config)
{
    const Lumo::Engine::TemplateRef<>* source = &i_Config.ItemTemplate;
    if (i_Config.UseList)
    {
        if (i_Config.ItemTemplates.empty())
            return nullptr;
        const auto count = static_cast<int>(i_Config.ItemTemplates.size());
        source = &i_Config.ItemTemplates[static_cast<std::size_t>(Lumo::Engine::Random::Range(0, count))];
    }
    // The holder can be absent or a null reference, when no node of that name was found; the copy
    // is then given a null parent.
    const Ref<Transform>* const holder = PoolHolderType.Find(i_Type);
    GameObject* const copy = Copy(*source, holder != nullptr ? holder->Get() : nullptr);
    if (copy != nullptr)
        copy->SetName(PoolName(i_Type));
    return copy;
}

GameObject* PoolManagerBase::Copy(const Lumo::Engine::TemplateRef<>& i_Template, Transform* i_Parent)
{
    if (i_Template.Get() == nullptr)
        return nullptr;
    GameObject* const copy =
        Lumo::Engine::Instantiate(i_Template, GetScene(), Lumo::Engine::Placement(i_Parent));
    if (copy != nullptr)
        copy->SetActive(false);
    return copy;
}

// The type must be the one the object was dequeued with, because only that type's active list is
// searched.
void PoolManagerBase::Queue(ePoolType i_Type, GameObject& io_Object)
{
    if (Definition(i_Type) == nullptr)
        return;
    const Ref<GameObject> object(io_Object);
    std::vector<Ref<GameObject>>& active = ActiveObjects[i_Type].List;
    if (const auto found = std::find(active.begin(), active.end(), object); found != active.end())
        active.erase(found);
    std::vector<Ref<GameObject>>& available = AvailableObjects[i_Type].List;
    // Checked after the removal from the active list and before any change to the object, so a
    // second call leaves the parked object as it is and cannot list it twice, which would hand it
    // to two users.
    if (std::find(available.begin(), available.end(), object) != available.end())
        return;
    available.push_back(object);
    Transform& transform = io_Object.GetTransform();
    const Ref<Transform>* const holder = PoolHolderType.Find(i_Type);
    transform.SetParent(holder != nullptr ? holder->Get() : nullptr);
    // Set after the new parent, so the change of parent cannot disturb the final pose. The
    // quaternion takes w first, so this is the identity rotation.
    transform.SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    io_Object.SetName(PoolName(i_Type));
    io_Object.SetActive(false);
}

void PoolManagerBase::OnCoreLoop_Reset()
{
    for (auto& [type, list] : ActiveObjects)
    {
        // A copy of the list: parking takes each object out of it.
        const std::vector<Ref<GameObject>> active = list.List;
        // Walking backwards parks the oldest active object last. With A, B, C dequeued in that
        // order, the parked list ends in C, B, A, and a single-template pool hands out A first
        // again. Queue() looks up a type already present in ActiveObjects, so the outer loop's
        // dictionary gains no entry.
        for (auto it = active.rbegin(); it != active.rend(); ++it)
            if (GameObject* const object = it->Get())
                Queue(type, *object);
        // Objects destroyed while active were skipped above; their empty references go here.
        DropGone(list);
    }
}

void PoolManagerBase::Prebake()
{
    // The removal must come first, as it would destroy the new holder too. It takes all children
    // of this object, so nothing else placed below the manager survives a bake.
    RemoveTransforms();
    CreateTransforms();
}

void PoolManagerBase::RemoveTransforms()
{
    // A copy: destroying a child changes the list.
    const std::vector<Transform*> children = GetTransform().Children();
    for (Transform* const child : children)
        GetScene().DestroyImmediate(child->GetGameObject());
}

void PoolManagerBase::CreateTransforms()
{
    Lumo::Engine::Scene& scene = GetScene();
    Transform& holder = scene.CreateGameObject("Pool Holder", &GetTransform()).GetTransform();
    PoolHolder = &holder;
    for (const auto& [type, config] : PoolItemsDefinition)
    {
        // One node per definition, named by the bare type name: the awake check relies on the
        // count and RebuildLists() on the name.
        Transform& node = scene.CreateGameObject(std::string(PoolTypeName(type)), &holder).GetTransform();
        PoolHolderType.Set(type, Ref<Transform>(node));
        ObjectList available;
        // With InitialQuantity 3 and two listed templates this makes 6 copies, numbered 0, 0, 1,
        // 1, 2, 2. A quantity of zero or less makes none, and the first dequeue then creates a
        // copy.
        for (std::int32_t pass = 0; pass < config.InitialQuantity; ++pass)
        {
            std::vector<const Lumo::Engine::TemplateRef<>*> sources;
            if (config.UseList)
                for (const Lumo::Engine::TemplateRef<>& item : config.ItemTemplates)
                    sources.push_back(&item);
            else
                sources.push_back(&config.ItemTemplate);
            for (const Lumo::Engine::TemplateRef<>* const source : sources)
            {
                GameObject* const copy = Copy(*source, &node);
                // An empty template reference is skipped and the remaining ones are still copied.
                if (copy == nullptr)
                    continue;
                copy->SetName(fmt::format("{}{}", PoolName(type), pass));
                available.List.emplace_back(copy);
            }
        }
        AvailableObjects.Set(type, std::move(available));
        ActiveObjects.Set(type, ObjectList{});
    }
}

void PoolManagerBase::CreateFromExistingTransforms()
{
    ClearLists();
    RebuildLists();
}

void PoolManagerBase::RebuildLists()
{
    for (const auto& [type, config] : PoolItemsDefinition)
    {
        // The search starts at the manager itself, so it does not depend on the PoolHolder
        // reference. A missing node leaves a null holder and an empty parked list.
        Transform* const node = FindBelow(GetTransform(), PoolTypeName(type));
        PoolHolderType.Set(type, Ref<Transform>(node));
        ObjectList available;
        if (node != nullptr)
            for (Transform* const child : node->Children())
                available.List.emplace_back(&child->GetGameObject());
        AvailableObjects.Set(type, std::move(available));
        // Every child of the node was counted as parked, so nothing can be active at this point.
        ActiveObjects.Set(type, ObjectList{});
    }
}

void PoolManagerBase::ClearLists()
{
    // Only the references are dropped; the objects stay in the scene. Rebuilding sets entries for
    // defined types alone, so without this step those of a removed type would remain.
    PoolHolderType.Clear();
    ActiveObjects.Clear();
    AvailableObjects.Clear();
}

} // namespace OrvaneSDKSlim
