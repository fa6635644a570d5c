/*
 * Copies object trees in three passes: it collects the component types, builds objects and
 * components with their poses and flags, then carries the fields over. The first pass changes
 * nothing in the scene, so an unregistered type ends the job before any object is created. Types
 * are matched to components by position alone, so the first two passes must visit the same
 * components in the same order. Fields wait until the remap holds every original, since a
 * reference may point forward into a later tree.
 */
#include "engine/assets/ObjectCloner.h"

#include "engine/assets/ComponentRegistry.h"

#include <fmt/format.h>

namespace Lumo::Engine
{

namespace
{
struct CopiedComponent
{
    Component* Original;
    Component* Copy;
    const ComponentType* Type;
};

// The registered type of every component below the object, depth first in component order (the
// order CopyTree meets them), so each type is looked up once. False at the first unregistered one.
bool CollectTypes(const GameObject& i_Object, std::vector<const ComponentType*>& io_Types,
                  std::string& o_Problem)
{
    for (Component* component : i_Object.Components())
    {
        // The Transform comes with its object and is copied by hand, so it gets no entry here;
        // Copy skips it too.
        if (component == &i_Object.GetTransform())
            continue;
        const ComponentType* const type = ComponentRegistry::Find(*component);
        if (type == nullptr)
        {
            o_Problem = fmt::format("'{}' has a component of a type that is not registered", i_Object.Name());
            return false;
        }
        io_Types.push_back(type);
    }
    for (const Transform* child : i_Object.GetTransform().Children())
        if (!child->GetGameObject().IsDestroyed() &&
            !CollectTypes(child->GetGameObject(), io_Types, o_Problem))
            return false;
    return true;
}

class TreeCopier
{
public:
    TreeCopier(Scene& io_Scene, ObjectRemap& io_Remap, const std::vector<const ComponentType*>& i_Types)
        : m_Scene(&io_Scene), m_Remap(&io_Remap), m_Types(&i_Types)
    {
        m_Components.reserve(i_Types.size());
    }

    void Copy(const GameObject& i_Original, GameObject& io_Copy)
    {
        io_Copy.SetTag(i_Original.Tag());
        io_Copy.SetLayer(i_Original.Layer());
        const Transform& from = i_Original.GetTransform();
        Transform& to = io_Copy.GetTransform();
        to.SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        m_Remap->Add(i_Original.Handle(), &io_Copy);
        m_Remap->Add(from.Handle(), &to);

        for (Component* component : i_Original.Components())
        {
            if (component == &from)
                continue;
            // The number of components copied so far is the index of the next type. With A and B
            // on a root and C on its child, the child's component finds two already copied and
            // takes entry 2, which is C. A skip made here but not in CollectTypes would shift
            // every later pairing.
            const ComponentType* const type = (*m_Types)[m_Components.size()];
            Component& copy = type->Add(io_Copy);
            copy.SetEnabled(component->IsEnabled());
            m_Remap->Add(component->Handle(), &copy);
            m_Components.push_back({component, &copy, type});
        }
        for (const Transform* child : from.Children())
        {
            const GameObject& original = child->GetGameObject();
            // CollectTypes leaves out destroyed children as well; copying one would use up types
            // meant for later components.
            if (original.IsDestroyed())
                continue;
            GameObject& copy = m_Scene->CreateGameObject(original.Name(), &to);
            // Only objects below a root get their flag here; the root's own is set by
            // CopyInactive.
            if (!original.ActiveSelf())
                copy.SetActive(false);
            Copy(original, copy);
        }
    }

    // Fields go last: a reference may point at any object of the trees.
    void CopyFields() const
    {
        FieldSnapshot snapshot;
        for (const CopiedComponent& copied : m_Components)
        {
            // The same Reflect runs on both sides, so the fixed order of declared fields pairs
            // each value with its destination.
            snapshot.Retake([&copied](Reflector& io_Reflector)
                            { copied.Type->Reflect(*copied.Original, io_Reflector); });
            snapshot.Apply([&copied](Reflector& io_Reflector)
                           { copied.Type->Reflect(*copied.Copy, io_Reflector); },
                           m_Remap);
        }
    }

private:
    Scene* m_Scene;
    ObjectRemap* m_Remap;
    const std::vector<const ComponentType*>* m_Types;
    std::vector<CopiedComponent> m_Components;
};
} // namespace

std::vector<GameObject*> ObjectCloner::CopyInactive(std::span<GameObject* const> i_Originals, Scene& io_Scene,
                                                    Transform* i_Parent, ObjectRemap& o_Remap,
                                                    std::string& o_Problem)
{
    std::vector<const ComponentType*> types;
    for (const GameObject* original : i_Originals)
        if (!CollectTypes(*original, types, o_Problem))
            return {};
    // Two entries per object (it and its Transform) and one per component; objects are fewer.
    o_Remap.Reserve(types.size() * 3);

    TreeCopier copier(io_Scene, o_Remap, types);
    std::vector<GameObject*> copies;
    for (const GameObject* original : i_Originals)
    {
        GameObject& copy = io_Scene.CreateGameObject(original->Name(), i_Parent);
        // Set before Copy adds components, so they join an inactive tree while their fields are
        // still uncopied.
        copy.SetActive(false);
        copier.Copy(*original, copy);
        copies.push_back(&copy);
    }
    copier.CopyFields();
    return copies;
}

} // namespace Lumo::Engine
