/*
 * Owns the scene's objects and runs the lifecycle of their components. m_Objects holds ownership,
 * m_Roots and the transforms' child lists hold the hierarchy, and m_Behaviours lists the
 * registered components that the frame passes walk in sorted order. Activation changes are worked
 * out for whole subtrees first and hooks run afterwards, disabling before waking. Destroy only
 * marks and queues, and FlushDestroyed does the teardown later, while DestroyImmediate does it at
 * once. Since hooks may destroy or change things, the code around them keeps handles and checks
 * them again.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Lumo::Engine
{

namespace
{
// Depth first, parents before children, in child order.
void CollectSubtree(GameObject& i_Root, std::vector<GameObject*>& io_Objects)
{
    io_Objects.push_back(&i_Root);
    for (Transform* child : i_Root.GetTransform().Children())
        CollectSubtree(child->GetGameObject(), io_Objects);
}

std::vector<GameObject*> Subtree(GameObject& i_Root)
{
    std::vector<GameObject*> objects;
    CollectSubtree(i_Root, objects);
    return objects;
}
} // namespace

Scene::Scene() = default;

Scene::~Scene()
{
    // Coroutine frames may refer to components, so they go while the objects still exist.
    m_Routines.StopEverything();
    while (!m_Roots.empty())
        DestroyObjectNow(m_Roots.back()->GetGameObject());
}

GameObject& Scene::CreateGameObject(std::string i_Name, Transform* i_Parent)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(i_Name)));
    GameObject& created = *object;
    created.m_SceneIndex = m_Objects.size();
    m_Objects.push_back(std::move(object));

    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->m_GameObject = &created;
    // Marked as awoken from the start, since a Transform is left out of the waking step.
    transform->m_Awoken = true;
    created.m_Transform = transform.get();
    created.m_Components.push_back(std::move(transform));

    if (i_Parent != nullptr)
    {
        created.m_Transform->m_Parent = i_Parent;
        i_Parent->m_Children.push_back(created.m_Transform);
        // Set directly, without hooks, because the new object holds only its Transform.
        created.m_ActiveInHierarchy = i_Parent->GetGameObject().ActiveInHierarchy();
    }
    else
    {
        m_Roots.push_back(created.m_Transform);
        created.m_ActiveInHierarchy = true;
    }
    return created;
}

void Scene::Register(Component& i_Component)
{
    i_Component.m_Sequence = m_NextSequence++;
    m_Behaviours.push_back(
        {&i_Component, i_Component.Handle(), i_Component.ExecutionOrder(), i_Component.m_Sequence});
    // Sorting waits until the next pass starts, so a hook can register components without moving
    // entries under a running pass.
    m_BehavioursDirty = true;
}

void Scene::Enable(Component& i_Component)
{
    if (i_Component.m_Live || !i_Component.m_Enabled || i_Component.m_Destroyed)
        return;
    // Set before the hook, so a nested Enable returns at once and a Disable from inside OnEnable
    // takes effect.
    i_Component.m_Live = true;
    i_Component.OnEnable();
}

void Scene::Disable(Component& i_Component)
{
    if (!i_Component.m_Live)
        return;
    i_Component.m_Live = false;
    // Stopped before the hook runs. A routine that disables its own component is only marked here
    // and is freed once it suspends.
    m_Routines.StopAll(i_Component.Handle());
    i_Component.OnDisable();
}

void Scene::RefreshActivation(std::span<GameObject* const> i_Subtrees)
{
    std::vector<GameObject*> objects;
    for (GameObject* root : i_Subtrees)
        CollectSubtree(*root, objects);

    std::vector<GameObject*> activated;
    std::vector<ObjectHandle> deactivated;
    for (GameObject* object : objects)
    {
        // Parents come first within a subtree, so the parent's flag is already the new one. With
        // the parent off, a child whose own flag is on still gets false.
        const Transform* parent = object->GetTransform().Parent();
        const bool active =
            object->m_ActiveSelf && (parent == nullptr || parent->GetGameObject().m_ActiveInHierarchy);
        if (active == object->m_ActiveInHierarchy)
            continue;
        object->m_ActiveInHierarchy = active;
        if (active)
            activated.push_back(object);
        else
            for (const auto& component : object->m_Components)
                deactivated.push_back(component->Handle());
    }

    // A hook may change the hierarchy again; each step checks the target is still there and
    // still in the state the step assumes.
    for (const ObjectHandle handle : deactivated)
        if (auto* component = static_cast<Component*>(Object::Resolve(handle)))
            if (!component->IsActiveAndEnabled())
                Disable(*component);

    struct Waking
    {
        ObjectHandle Handle;
        int Order;
        std::size_t Position;
    };
    std::vector<Waking> waking;
    for (GameObject* object : activated)
        for (const auto& component : object->m_Components)
            if (component.get() != object->m_Transform)
                waking.push_back({component->Handle(), component->ExecutionOrder(), waking.size()});
    // Sorted across all activated objects, so execution order holds for the whole group and not
    // just within one object. The stable sort keeps the collected order among equals: orders 0,
    // -5, 0 become -5, 0, 0 with the two zeros as they were.
    std::stable_sort(waking.begin(), waking.end(),
                     [](const Waking& i_A, const Waking& i_B) { return i_A.Order < i_B.Order; });
    for (const Waking& entry : waking)
    {
        auto* component = static_cast<Component*>(Object::Resolve(entry.Handle));
        // An earlier hook may have destroyed this one or switched its object off again, so each
        // target is checked when its turn comes.
        if (component == nullptr || component->m_Destroyed || !component->GetGameObject().m_ActiveInHierarchy)
            continue;
        if (!component->m_Awoken)
        {
            component->m_Awoken = true;
            component->Awake();
            // Awake can deactivate or destroy its own object; OnEnable must not follow then.
            if (Object::Resolve(entry.Handle) == nullptr || !component->GetGameObject().m_ActiveInHierarchy)
                continue;
        }
        Enable(*component);
    }
}

void Scene::SetActiveTogether(std::span<GameObject* const> i_Objects, bool i_Active)
{
    // All the flags are set before the first hook runs, so Awake and OnEnable see the whole group
    // in its new state.
    for (GameObject* object : i_Objects)
        object->m_ActiveSelf = i_Active;
    RefreshActivation(i_Objects);
}

void Scene::Destroy(GameObject& i_Object)
{
    if (i_Object.m_Destroyed)
        return;
    // The whole subtree is marked, so a later Destroy on a child returns early, but only the top
    // is queued.
    for (GameObject* object : Subtree(i_Object))
        object->m_Destroyed = true;
    m_PendingDestroy.push_back(i_Object.Handle());
}

void Scene::Destroy(Component& i_Component)
{
    if (&i_Component == &i_Component.GetTransform())
    {
        Log::Error("A Transform cannot be destroyed on its own; destroy the object '{}' instead.",
                   i_Component.GetGameObject().Name());
        return;
    }
    if (i_Component.m_Destroyed)
        return;
    i_Component.m_Destroyed = true;
    m_PendingDestroy.push_back(i_Component.Handle());
}

void Scene::DestroyImmediate(GameObject& i_Object)
{
    DestroyObjectNow(i_Object);
}

void Scene::DestroyImmediate(Component& i_Component)
{
    if (&i_Component == &i_Component.GetTransform())
    {
        Log::Error("A Transform cannot be destroyed on its own; destroy the object '{}' instead.",
                   i_Component.GetGameObject().Name());
        return;
    }
    DestroyComponentNow(i_Component);
}

void Scene::DestroyObjectNow(GameObject& i_Object)
{
    const std::vector<GameObject*> objects = Subtree(i_Object);
    std::vector<ObjectHandle> handles;
    for (GameObject* object : objects)
    {
        object->m_Destroyed = true;
        handles.push_back(object->Handle());
    }

    // Disable, then destroy hooks, parents before children; hooks may not bring anything back.
    for (GameObject* object : objects)
        object->m_ActiveInHierarchy = false;
    // The components of the whole subtree are disabled before the first OnDestroy below. Looping
    // by index tolerates components that a hook adds.
    for (const ObjectHandle handle : handles)
        if (auto* object = static_cast<GameObject*>(Object::Resolve(handle)))
            for (std::size_t i = 0; i < object->m_Components.size(); ++i)
                Disable(*object->m_Components[i]);
    for (const ObjectHandle handle : handles)
        if (auto* object = static_cast<GameObject*>(Object::Resolve(handle)))
            for (std::size_t i = 0; i < object->m_Components.size(); ++i)
            {
                Component& component = *object->m_Components[i];
                component.m_Destroyed = true;
                // Disable stops routines only for a live component, and OnDisable or another hook
                // may have started more.
                m_Routines.StopAll(component.Handle());
                if (component.m_Awoken && &component != object->m_Transform)
                {
                    // Cleared first so that OnDestroy cannot run twice. A component that never had
                    // Awake gets no OnDestroy.
                    component.m_Awoken = false;
                    component.OnDestroy();
                }
            }

    auto* root = static_cast<GameObject*>(Object::Resolve(handles.front()));
    if (root == nullptr)
        return;
    std::vector<Transform*>& siblings = root->m_Transform->SiblingList();
    std::erase(siblings, root->m_Transform);
    root->m_Transform->m_Parent = nullptr;

    for (const ObjectHandle handle : handles)
    {
        auto* object = static_cast<GameObject*>(Object::Resolve(handle));
        if (object == nullptr)
            continue;
        const std::size_t index = object->m_SceneIndex;
        // Swapping with the last and popping avoids shifting the rest. Removing slot 1 of 5 moves
        // the object in slot 4 to slot 1 and updates its index; the last slot needs no swap.
        if (index + 1 != m_Objects.size())
        {
            std::swap(m_Objects[index], m_Objects.back());
            m_Objects[index]->m_SceneIndex = index;
        }
        m_Objects.pop_back(); // frees the object and its components
    }
    // Entries for freed components stay in m_Behaviours until the next sort; until then RunPass
    // skips them by handle.
    m_BehavioursDirty = true;
}

void Scene::DestroyComponentNow(Component& i_Component)
{
    GameObject& object = i_Component.GetGameObject();
    // Copied out because the hooks below may free the component, after which only the handle can
    // be asked.
    const ObjectHandle handle = i_Component.Handle();
    i_Component.m_Destroyed = true;
    Disable(i_Component);
    m_Routines.StopAll(handle);
    if (Object::Resolve(handle) != nullptr && i_Component.m_Awoken)
    {
        i_Component.m_Awoken = false;
        i_Component.OnDestroy();
    }
    if (Object::Resolve(handle) == nullptr)
        return;
    // Dropping the owning pointer frees the component, so nothing may touch i_Component
    // afterwards.
    std::erase_if(object.m_Components, [&i_Component](const auto& i_C) { return i_C.get() == &i_Component; });
    m_BehavioursDirty = true;
}

void Scene::FlushDestroyed()
{
    // Destroy hooks may ask for more destruction; that happens in this same flush.
    while (!m_PendingDestroy.empty())
    {
        const ObjectHandle handle = m_PendingDestroy.front();
        m_PendingDestroy.erase(m_PendingDestroy.begin());
        Object* target = Object::Resolve(handle);
        // A stale handle resolves to null and both casts give null, so a component whose object
        // went first is skipped.
        if (auto* object = dynamic_cast<GameObject*>(target))
            DestroyObjectNow(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            DestroyComponentNow(*component);
    }
}

void Scene::KeepAcrossLoads(GameObject& i_Object)
{
    // ClearForLoad looks only at roots, so marking the root keeps the whole tree, and asking for a
    // child keeps its parents too.
    i_Object.GetTransform().Root().GetGameObject().m_KeepAcrossLoads = true;
}

void Scene::ClearForLoad()
{
    std::vector<ObjectHandle> doomed;
    for (const Transform* root : m_Roots)
        if (!root->GetGameObject().m_KeepAcrossLoads)
            doomed.push_back(root->GetGameObject().Handle());
    for (const ObjectHandle handle : doomed)
        if (auto* object = static_cast<GameObject*>(Object::Resolve(handle)))
            DestroyObjectNow(*object);
}

GameObject* Scene::Find(std::string_view i_NameOrPath) const
{
    const std::size_t slash = i_NameOrPath.find('/');
    if (slash != std::string_view::npos)
    {
        // For A/B/C the root must be named A, and B/C is looked up below it. If that fails, the
        // next root with the same name is tried.
        const std::string_view rootName = i_NameOrPath.substr(0, slash);
        for (Transform* root : m_Roots)
        {
            GameObject& object = root->GetGameObject();
            if (object.Name() != rootName || !object.ActiveInHierarchy() || object.IsDestroyed())
                continue;
            Transform* found = root->Find(i_NameOrPath.substr(slash + 1));
            if (found != nullptr && found->GetGameObject().ActiveInHierarchy())
                return &found->GetGameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    for (const Transform* root : m_Roots)
    {
        root->GetGameObject().VisitSubtree(false,
                                           [&](const GameObject& i_Object)
                                           {
                                               if (i_Object.Name() == i_NameOrPath && !i_Object.IsDestroyed())
                                                   found = const_cast<GameObject*>(&i_Object);
                                               return found == nullptr;
                                           });
        if (found != nullptr)
            break;
    }
    return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view i_Tag) const
{
    std::vector<GameObject*> found;
    for (const Transform* root : m_Roots)
        root->GetGameObject().VisitSubtree(false,
                                           [&](const GameObject& i_Object)
                                           {
                                               if (i_Object.CompareTag(i_Tag) && !i_Object.IsDestroyed())
                                                   found.push_back(const_cast<GameObject*>(&i_Object));
                                               return true;
                                           });
    return found;
}

GameObject* Scene::FindWithTag(std::string_view i_Tag) const
{
    const std::vector<GameObject*> found = FindGameObjectsWithTag(i_Tag);
    return found.empty() ? nullptr : found.front();
}

void Scene::SortBehaviours()
{
    if (!m_BehavioursDirty)
        return;
    std::erase_if(m_Behaviours, [](const Behaviour& i_B) { return !Object::IsAlive(i_B.Handle); });
    // Lower order runs first, and registration order breaks ties. Entries with (order, sequence)
    // of (0, 5), (-10, 9) and (0, 2) end up with sequences 9, 2, 5.
    std::sort(m_Behaviours.begin(), m_Behaviours.end(),
              [](const Behaviour& i_A, const Behaviour& i_B)
              { return i_A.Order != i_B.Order ? i_A.Order < i_B.Order : i_A.Sequence < i_B.Sequence; });
    m_BehavioursDirty = false;
}

template <typename Hook> void Scene::RunPass(Hook i_Hook)
{
    SortBehaviours();
    // Components added during the pass wait for the next one; destroyed ones are skipped.
    const std::size_t count = m_Behaviours.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Copied, because a hook that registers a component can make the vector reallocate. The
        // handle is tested before Target is followed, as that pointer may dangle.
        const Behaviour entry = m_Behaviours[i];
        if (Object::IsAlive(entry.Handle) && entry.Target->m_Live)
            i_Hook(*entry.Target);
    }
}

void Scene::RunStarts()
{
    RunPass(
        [](Component& i_Component)
        {
            if (!i_Component.m_Started)
            {
                // Set before the call, so a pass entered from within Start does not call it again.
                // A component that is not live yet is left for a later pass.
                i_Component.m_Started = true;
                i_Component.Start();
            }
        });
}

void Scene::RunFixedUpdates()
{
    RunPass(
        [](Component& i_Component)
        {
            // Skips a component that went live after the last RunStarts, so no update hook comes
            // before Start.
            if (i_Component.m_Started)
                i_Component.FixedUpdate();
        });
}

void Scene::RunUpdates()
{
    RunPass(
        [](Component& i_Component)
        {
            if (i_Component.m_Started)
                i_Component.Update();
        });
}

void Scene::RunLateUpdates()
{
    RunPass(
        [](Component& i_Component)
        {
            if (i_Component.m_Started)
                i_Component.LateUpdate();
        });
}

} // namespace Lumo::Engine
