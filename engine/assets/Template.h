#pragma once
// A parsed template ("prefab") or scene file: its objects, built once as inactive prototypes in
// the asset database's prototype scene (which never runs, so no hook of theirs is ever called).
// Instantiating clones a prototype; the file is never read again. A template has one root, a
// scene any number. TemplateLoader.h describes the file format.
//
// TemplateRef<T> is the field type for "a template whose root carries a T" (the level template
// is a TemplateRef<LevelObject>); loading checks the root, and Instantiate answers the copy's T.

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflector.h"
#include "engine/assets/TypeNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <type_traits>
#include <vector>

namespace Lumo::Engine
{

class Template
{
public:
    explicit Template(std::string i_Path) : m_Path(std::move(i_Path)) {}

    const std::string& Path() const { return m_Path; }
    // False while the file is still being read (a template may name itself in a field) and
    // after a failed load.
    bool IsLoaded() const { return m_Loaded; }
    bool IsScene() const { return m_Scene; }
    // The prototype roots; empty when not loaded or when the database that built them has gone.
    std::vector<GameObject*> Roots() const;
    GameObject* Root() const { return m_Roots.empty() ? nullptr : m_Roots.front().Get(); }

    // Called once by the loader when the prototypes are complete.
    void Complete(std::vector<Ref<GameObject>> i_Roots, bool i_IsScene);

private:
    std::string m_Path;
    std::vector<Ref<GameObject>> m_Roots;
    bool m_Loaded = false;
    bool m_Scene = false;
};

template <typename T = GameObject> class TemplateRef : public AssetRef<Template>
{
public:
    using AssetRef<Template>::AssetRef;

    static const AssetType& Kind();

    // The root's T of the template's prototype, or null.
    T* Prototype() const
    {
        GameObject* const root = Get() != nullptr ? Get()->Root() : nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return root;
        else
            return root != nullptr ? root->GetComponent<T>() : nullptr;
    }
};

template <typename T> const AssetType& TemplateRef<T>::Kind()
{
    static const AssetType s_Kind = []
    {
        AssetType kind{typeid(Template)};
        if constexpr (!std::is_same_v<T, GameObject>)
            kind.Check = [](const void* i_Asset) -> std::string
            {
                const auto& loaded = *static_cast<const Template*>(i_Asset);
                const GameObject* const root = loaded.Root();
                // A template still being read (one that names itself) is checked by its own load.
                if (!loaded.IsLoaded() || root == nullptr || root->GetComponent<T>() != nullptr)
                    return {};
                return "expected a template whose root has a " + TypeNameOf(typeid(T));
            };
        return kind;
    }();
    return s_Kind;
}

} // namespace Lumo::Engine
