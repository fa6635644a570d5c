/*
 * Turns the JSON of a template or scene into game objects in the database's prototype scene and
 * hands their roots to the Template. The work runs in two passes: the first walks the tree,
 * creating objects, components and instances and collecting ids, and the second fills component
 * fields, so a reference can name something written further down. Problems are recorded on the
 * load context while the walk goes on, and only the end of the build decides between completing
 * the Template and destroying what was made. Nested templates are loaded through the database in
 * the middle of the walk, and its instance chain is what stops a cycle.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadContext.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/JsonParse.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/ObjectCloner.h"
#include "engine/assets/TagsAndLayers.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeNames.h"
#include "engine/math/Rotation.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Lumo::Engine
{

using nlohmann::json;

namespace
{
// Deeper trees are refused rather than risking the stack on a malformed file.
constexpr int MaximumDepth = 128;

// A key missing from these tables is reported by CheckKeys and fails the load, so a new key has to
// be added here as well as in the code that reads it.
constexpr std::array s_NodeKeys = {"name",     "id",    "tag",        "layer",    "active",   "position",
                                   "rotation", "scale", "components", "children", "template", "overrides"};
constexpr std::array s_ComponentKeys = {"type", "id", "enabled", "fields"};
constexpr std::array s_OverrideKeys = {"path",     "name",     "tag",   "layer",     "active",
                                       "position", "rotation", "scale", "component", "fields"};
constexpr std::array s_SceneKeys = {"scene", "objects"};

// Joins the keys for a message: {"scene", "objects"} becomes "scene, objects".
template <std::size_t N> std::string KeyList(const std::array<const char*, N>& i_Keys)
{
    std::string list;
    for (const char* key : i_Keys)
        list += (list.empty() ? "" : ", ") + std::string(key);
    return list;
}

// Builds one document and is then thrown away. It keeps plain pointers to the context and the
// parsed document, so both must outlive it. It is also the resolver the JsonReader calls back for
// references in fields.
class Builder final : public ReferenceResolver
{
public:
    Builder(AssetLoadContext& io_Context, const json& i_Document)
        : m_Context(&io_Context), m_Database(&io_Context.Database()), m_Document(&i_Document)
    {
    }

    bool Build(Template& io_Template);
    std::string Resolve(std::string_view i_Text, ReferenceAccess& io_Reference) override;

private:
    // A "fields" value whose reading waits until the whole tree exists. Fields points into the
    // document and Target at a live component, so neither the document nor the built objects may
    // go away before RunFieldJobs.
    struct FieldJob
    {
        Component* Target;
        const ComponentType* Type;
        const json* Fields;
        std::string Path;
    };

    // Only records the problem; it does not leave the caller, which must itself return, continue
    // or go on.
    void Problem(const std::string& i_Path, std::string i_Message) { m_Context->Fail(i_Path, i_Message); }
    template <std::size_t N>
    void CheckKeys(const json& i_Object, const std::string& i_Path, const std::array<const char*, N>& i_Keys,
                   std::string_view i_What);
    GameObject* BuildNode(const json& i_Node, const std::string& i_Path, Transform& io_Parent, int i_Depth);
    GameObject* BuildInstance(const json& i_Node, const std::string& i_Path, Transform& io_Parent);
    void ApplyObjectKeys(const json& i_Node, const std::string& i_Path, GameObject& io_Object);
    void AddComponents(const json& i_List, const std::string& i_Path, GameObject& io_Object);
    void AddChildren(const json& i_List, const std::string& i_Path, GameObject& io_Object, int i_Depth);
    void ApplyOverrides(const json& i_List, const std::string& i_Path, GameObject& io_Instance);
    void AddId(const json& i_Node, const std::string& i_Path, Object& i_Target);
    void RunFieldJobs();

    const std::string* StringAt(const json& i_Object, const char* i_Key, const std::string& i_Path);
    template <std::size_t N>
    bool FloatsAt(const json& i_Object, const char* i_Key, const std::string& i_Path, float* o_Values);

    GameObject* FindPath(std::string_view i_Path) const;

    AssetLoadContext* m_Context;
    AssetDatabase* m_Database;
    const json* m_Document;
    // Null when the project's table could not be loaded; tag and layer names then go unchecked.
    const TagsAndLayers* m_Tags = nullptr;
    // Parent of every root of this file, so destroying it removes the whole build at once.
    GameObject* m_Holder = nullptr;
    // Set before the first node is built; it decides how FindPath reads the first part of a path.
    bool m_IsScene = false;
    std::vector<GameObject*> m_Roots;
    // Objects and components share this one table, so a component cannot reuse an object's id. Ids
    // of a nested template never get in here, because its finished objects are copied without
    // reading its JSON again.
    std::unordered_map<std::string, Object*> m_Ids;
    std::vector<FieldJob> m_FieldJobs;
};

// Needs i_Object to be a JSON object, which callers check first. An unknown key does not stop the
// known ones from being read: "nmae" in the top node is reported at "$.nmae" and the node is still
// built.
template <std::size_t N>
void Builder::CheckKeys(const json& i_Object, const std::string& i_Path,
                        const std::array<const char*, N>& i_Keys, std::string_view i_What)
{
    for (const auto& member : i_Object.items())
    {
        const std::string& key = member.key();
        if (std::none_of(i_Keys.begin(), i_Keys.end(), [&key](const char* i_Key) { return key == i_Key; }))
            Problem(i_Path + "." + key,
                    fmt::format("unknown key '{}' in {} (expected one of {})", key, i_What, KeyList(i_Keys)));
    }
}

// Null means either that the key is absent, which is no problem here, or that its value is not a
// string, which is reported. A caller that requires the key has to tell the two apart itself. The
// pointer leads into the document and is not a copy.
const std::string* Builder::StringAt(const json& i_Object, const char* i_Key, const std::string& i_Path)
{
    const auto found = i_Object.find(i_Key);
    if (found == i_Object.end())
        return nullptr;
    const std::string* const text = found->get_ptr<const std::string*>();
    if (text == nullptr)
        Problem(i_Path + "." + i_Key, fmt::format("expected a string, not {}", JsonReader::Describe(*found)));
    return text;
}

// True only when the key is there and holds N readable numbers. After false the contents of
// o_Values must not be used.
template <std::size_t N>
bool Builder::FloatsAt(const json& i_Object, const char* i_Key, const std::string& i_Path, float* o_Values)
{
    const auto found = i_Object.find(i_Key);
    if (found == i_Object.end())
        return false;
    // An empty text from ReadFloats means success.
    if (std::string problem = JsonReader::ReadFloats(*found, o_Values, N); !problem.empty())
    {
        Problem(i_Path + "." + i_Key, std::move(problem));
        return false;
    }
    return true;
}

// The id is optional. On a duplicate, emplace keeps the first owner and the second is reported, so
// later references still resolve to the first while the remaining problems are gathered.
void Builder::AddId(const json& i_Node, const std::string& i_Path, Object& i_Target)
{
    const std::string* const id = StringAt(i_Node, "id", i_Path);
    if (id == nullptr)
        return;
    if (id->empty())
        Problem(i_Path + ".id", "expected a non-empty id");
    else if (!m_Ids.emplace(*id, &i_Target).second)
        Problem(i_Path + ".id",
                fmt::format("expected ids to be unique in the file, but '{}' is used twice", *id));
}

// Shared by plain nodes, instances and overrides. A key that is absent leaves the object's present
// value alone, which is how an instance keeps what its template set. Each bad value is reported by
// itself and the other keys are still applied.
void Builder::ApplyObjectKeys(const json& i_Node, const std::string& i_Path, GameObject& io_Object)
{
    if (const std::string* const name = StringAt(i_Node, "name", i_Path))
        io_Object.SetName(*name);
    // Without the table the name is passed over silently: Build has already reported the missing
    // table, and one message per object would bury it.
    if (const std::string* const tag = StringAt(i_Node, "tag", i_Path); tag != nullptr && m_Tags != nullptr)
    {
        if (m_Tags->HasTag(*tag))
            io_Object.SetTag(*tag);
        else
            Problem(i_Path + ".tag", fmt::format("expected a tag of the project table, not '{}'", *tag));
    }
    if (const std::string* const layer = StringAt(i_Node, "layer", i_Path);
        layer != nullptr && m_Tags != nullptr)
    {
        if (const std::optional<int> index = m_Tags->LayerIndex(*layer))
            io_Object.SetLayer(*index);
        else
            Problem(i_Path + ".layer",
                    fmt::format("expected a layer of the project table, not '{}'", *layer));
    }
    if (const auto active = i_Node.find("active"); active != i_Node.end())
    {
        if (!active->is_boolean())
            Problem(i_Path + ".active",
                    fmt::format("expected true or false, not {}", JsonReader::Describe(*active)));
        else
            io_Object.SetActive(active->get<bool>());
    }
    Transform& transform = io_Object.GetTransform();
    // Left unset on purpose; each use below is guarded by FloatsAt returning true.
    float values[3];
    if (FloatsAt<3>(i_Node, "position", i_Path, values))
        transform.SetLocalPosition({values[0], values[1], values[2]});
    if (FloatsAt<3>(i_Node, "rotation", i_Path, values))
        transform.SetLocalRotation(Math::Euler(values[0], values[1], values[2]));
    if (FloatsAt<3>(i_Node, "scale", i_Path, values))
        transform.SetLocalScale({values[0], values[1], values[2]});
}

// Adds the components in list order. A bad entry is reported and skipped, so the entries after it
// are still checked.
void Builder::AddComponents(const json& i_List, const std::string& i_Path, GameObject& io_Object)
{
    if (!i_List.is_array())
    {
        Problem(i_Path, fmt::format("expected a list of components, not {}", JsonReader::Describe(i_List)));
        return;
    }
    for (std::size_t i = 0; i < i_List.size(); ++i)
    {
        const json& entry = i_List[i];
        const std::string path = fmt::format("{}[{}]", i_Path, i);
        if (!entry.is_object())
        {
            Problem(path, fmt::format("expected a component object, not {}", JsonReader::Describe(entry)));
            continue;
        }
        CheckKeys(entry, path, s_ComponentKeys, "a component");
        const std::string* const typeName = StringAt(entry, "type", path);
        if (typeName == nullptr)
        {
            // StringAt has already reported a "type" that is not a string, so only the absent key
            // needs a message here.
            if (!entry.contains("type"))
                Problem(path, "expected the component's \"type\"");
            continue;
        }
        const ComponentType* const type = ComponentRegistry::Find(*typeName);
        if (type == nullptr)
        {
            // An object has its Transform from the start, so listing one is answered with a hint
            // at the right keys instead of "unknown component type".
            Problem(
                path + ".type",
                *typeName == "Transform"
                    ? std::string(
                          "expected a component type; the Transform is set by position, rotation and scale")
                    : fmt::format("unknown component type '{}'", *typeName));
            continue;
        }
        // The component is created and given its id now, although its fields are read later, so
        // that fields anywhere in the file can refer to it.
        Component& component = type->Add(io_Object);
        AddId(entry, path, component);
        if (const auto enabled = entry.find("enabled"); enabled != entry.end())
        {
            if (enabled->is_boolean())
                component.SetEnabled(enabled->get<bool>());
            else
                Problem(path + ".enabled",
                        fmt::format("expected true or false, not {}", JsonReader::Describe(*enabled)));
        }
        // The address of the element inside the document is stored, not a copy of the JSON.
        if (const auto fields = entry.find("fields"); fields != entry.end())
            m_FieldJobs.push_back({&component, type, &*fields, path + ".fields"});
    }
}

// Builds each child one level deeper than io_Object. The result of BuildNode is not needed: a
// child that could not be built has already been reported, and its siblings go on.
void Builder::AddChildren(const json& i_List, const std::string& i_Path, GameObject& io_Object, int i_Depth)
{
    if (!i_List.is_array())
    {
        Problem(i_Path, fmt::format("expected a list of objects, not {}", JsonReader::Describe(i_List)));
        return;
    }
    for (std::size_t i = 0; i < i_List.size(); ++i)
        BuildNode(i_List[i], fmt::format("{}[{}]", i_Path, i), io_Object.GetTransform(), i_Depth + 1);
}

// Creates the object for one node, then everything below it, recursing through AddChildren. Null
// means that no object was made and that the reason was recorded; the node's components and
// children are then not visited.
GameObject* Builder::BuildNode(const json& i_Node, const std::string& i_Path, Transform& io_Parent,
                               int i_Depth)
{
    if (!i_Node.is_object())
    {
        Problem(i_Path, fmt::format("expected an object node, not {}", JsonReader::Describe(i_Node)));
        return nullptr;
    }
    // Roots start at depth 1, so 128 levels pass and the 129th is refused. The count covers the
    // nodes written in this file; objects copied from a nested template do not add to it.
    if (i_Depth > MaximumDepth)
    {
        Problem(i_Path, fmt::format("expected objects nested at most {} deep", MaximumDepth));
        return nullptr;
    }
    // This runs before the choice between a plain node and an instance, so both kinds accept the
    // same keys; the one key tied to instances, "overrides", is checked separately below.
    CheckKeys(i_Node, i_Path, s_NodeKeys, "an object");
    GameObject* object = nullptr;
    if (i_Node.contains("template"))
        object = BuildInstance(i_Node, i_Path, io_Parent);
    else
    {
        if (i_Node.contains("overrides"))
            Problem(i_Path + ".overrides", "expected overrides only on an instance of a template");
        // The name given here is the default that stays when the node has no "name".
        object = &m_Database->Prototypes().CreateGameObject("GameObject", &io_Parent);
        ApplyObjectKeys(i_Node, i_Path, *object);
    }
    if (object == nullptr)
        return nullptr;
    // From here on a plain object and an instance are treated alike, so an instance can have an
    // id, extra components and extra children. These are added after the overrides were applied,
    // so an override of the same node cannot reach them.
    AddId(i_Node, i_Path, *object);
    if (const auto components = i_Node.find("components"); components != i_Node.end())
        AddComponents(*components, i_Path + ".components", *object);
    if (const auto children = i_Node.find("children"); children != i_Node.end())
        AddChildren(*children, i_Path + ".children", *object, i_Depth);
    return object;
}

// Loads the named template through the database, copies its root below io_Parent, then lays this
// node's own keys and its overrides over the copy. The template's prototype itself stays
// unchanged. Null means failure, already recorded.
GameObject* Builder::BuildInstance(const json& i_Node, const std::string& i_Path, Transform& io_Parent)
{
    const std::string* const text = StringAt(i_Node, "template", i_Path);
    if (text == nullptr)
        return nullptr;
    // An empty result stands for a path that is not accepted. The normalised form is also what
    // gets compared with the chain, so different spellings of one file count as the same.
    const std::string path = AssetDatabase::NormalisePath(*text);
    if (path.empty())
    {
        Problem(i_Path + ".template",
                fmt::format("expected a relative path inside the assets folder, not '{}'", *text));
        return nullptr;
    }
    // The chain holds the files now being built, outermost first, with this file last, so a
    // template that instances itself is found too. The check has to come before LoadTemplate,
    // which would otherwise go round the cycle without end.
    std::vector<std::string>& chain = m_Database->InstanceChain();
    if (std::find(chain.begin(), chain.end(), path) != chain.end())
    {
        // The message starts where the cycle does, not at the outermost file: with a chain of
        // Main, A, B and B asking for A, it reads "A -> B -> A".
        std::string cycle;
        for (auto step = std::find(chain.begin(), chain.end(), path); step != chain.end(); ++step)
            cycle += *step + " -> ";
        Problem(i_Path + ".template",
                fmt::format("expected no cycle of nested templates: {}{}", cycle, path));
        return nullptr;
    }
    const std::shared_ptr<Template> nested = m_Database->LoadTemplate(path);
    if (nested == nullptr || !nested->IsLoaded())
    {
        Problem(i_Path + ".template", fmt::format("the template '{}' could not be loaded", path));
        return nullptr;
    }
    // An instance needs exactly one root to copy, while a scene may have several or none.
    if (nested->IsScene() || nested->Root() == nullptr)
    {
        Problem(i_Path + ".template", fmt::format("expected a template, but '{}' is a scene", path));
        return nullptr;
    }
    ObjectRemap remap;
    std::string problem; // prototypes hold registered components only, but a type may be missing
    GameObject* const original = nested->Root();
    // An empty result means that the copy failed and that problem says why.
    const std::vector<GameObject*> copies = ObjectCloner::CopyInactive(
        std::span<GameObject* const>(&original, 1), m_Database->Prototypes(), &io_Parent, remap, problem);
    if (copies.empty())
    {
        Problem(i_Path + ".template", problem);
        return nullptr;
    }
    GameObject* const copy = copies.front();
    // The copy starts inactive, so it takes over the flag of the template's root. This comes
    // before ApplyObjectKeys so that an "active" on the node has the last word.
    copy->SetActive(original->ActiveSelf());
    ApplyObjectKeys(i_Node, i_Path, *copy);
    // Overrides come after the node's own keys, so an entry for the root wins where both set the
    // same thing.
    if (const auto overrides = i_Node.find("overrides"); overrides != i_Node.end())
        ApplyOverrides(*overrides, i_Path + ".overrides", *copy);
    return copy;
}

// Applies the entries in list order. Object keys take effect at once, so an entry that renames an
// object changes the path that later entries have to use; component fields are only queued for
// RunFieldJobs.
void Builder::ApplyOverrides(const json& i_List, const std::string& i_Path, GameObject& io_Instance)
{
    if (!i_List.is_array())
    {
        Problem(i_Path, fmt::format("expected a list of overrides, not {}", JsonReader::Describe(i_List)));
        return;
    }
    for (std::size_t i = 0; i < i_List.size(); ++i)
    {
        const json& entry = i_List[i];
        const std::string path = fmt::format("{}[{}]", i_Path, i);
        if (!entry.is_object())
        {
            Problem(path, fmt::format("expected an override object, not {}", JsonReader::Describe(entry)));
            continue;
        }
        CheckKeys(entry, path, s_OverrideKeys, "an override");
        // The root stays the target when "path" is absent or ".". It does so too when "path" is
        // not a string; that is already recorded, and going on lets the rest of the entry be
        // checked.
        GameObject* target = &io_Instance;
        if (const std::string* const below = StringAt(entry, "path", path); below != nullptr && *below != ".")
        {
            Transform* const found = io_Instance.GetTransform().Find(*below);
            if (found == nullptr)
            {
                Problem(path + ".path", fmt::format("no object at the path '{}' in the instance", *below));
                continue;
            }
            target = &found->GetGameObject();
        }
        ApplyObjectKeys(entry, path, *target);
        const std::string* const typeName = StringAt(entry, "component", path);
        const auto fields = entry.find("fields");
        // An entry may change only the object and name no component; fields without a component,
        // however, have nothing to go to.
        if (typeName == nullptr)
        {
            if (fields != entry.end())
                Problem(path, "expected the \"component\" whose fields are overridden");
            continue;
        }
        const ComponentType* const type = ComponentRegistry::Find(*typeName);
        Component* component = nullptr;
        // The match is on the exact dynamic type, so a component of a derived class does not
        // count. An unregistered type name leaves component null and ends in the same message as a
        // component the object lacks.
        if (type != nullptr)
            for (Component* candidate : target->Components())
                if (std::type_index(typeid(*candidate)) == type->Type)
                {
                    component = candidate;
                    break;
                }
        if (component == nullptr)
        {
            Problem(path + ".component",
                    fmt::format("the object '{}' has no {} component", target->Name(), *typeName));
            continue;
        }
        if (fields != entry.end())
            m_FieldJobs.push_back({component, type, &*fields, path + ".fields"});
    }
}

// Must run after all nodes are built, since Resolve looks in m_Ids and m_Roots. Each reader gets
// this builder as its resolver, so references in an override are looked up in the file that wrote
// the override, not in the nested template.
void Builder::RunFieldJobs()
{
    std::vector<AssetProblem> problems;
    for (const FieldJob& job : m_FieldJobs)
    {
        JsonReader reader(*job.Fields, job.Path, m_Context->AssetPath(), problems, m_Database, this);
        // The component type's Reflect presents the fields of the target to the reader, which
        // fills them from the JSON.
        reader.Record([&job](Reflector& io_Reflector) { job.Type->Reflect(*job.Target, io_Reflector); });
    }
    // Passing the problems on makes Failed true in Build when a field could not be read.
    m_Context->Adopt(problems);
}

// In a template the path starts below the single root, whose name is not part of it. In a scene
// the first part names a root: "Level/Door" picks the root "Level" and looks for "Door" below it.
// Null when nothing matches.
GameObject* Builder::FindPath(std::string_view i_Path) const
{
    if (!m_IsScene)
    {
        if (m_Roots.empty())
            return nullptr;
        if (i_Path == ".")
            return m_Roots.front();
        Transform* const found = m_Roots.front()->GetTransform().Find(i_Path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    const std::size_t slash = i_Path.find('/');
    // Without a slash the position is npos, and substr then takes the whole text as the root's
    // name.
    const std::string_view rootName = i_Path.substr(0, slash);
    // The first root with the name decides. If the rest of the path is not below it, later roots
    // of the same name are not tried.
    for (GameObject* root : m_Roots)
    {
        if (root->Name() != rootName)
            continue;
        if (slash == std::string_view::npos)
            return root;
        Transform* const found = root->GetTransform().Find(i_Path.substr(slash + 1));
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Called by the reader for a reference in a field. An empty result means that the reference was
// set; other results are the message to report. Text starting with '#' is an id, as in "#gun", and
// other text is a path.
std::string Builder::Resolve(std::string_view i_Text, ReferenceAccess& io_Reference)
{
    const std::string wanted = TypeNameOf(io_Reference.Type());
    if (i_Text.starts_with('#'))
    {
        const auto found = m_Ids.find(std::string(i_Text.substr(1)));
        if (found == m_Ids.end())
            return fmt::format("expected a reference to a {}, but nothing in this file has the id '{}'",
                               wanted, i_Text.substr(1));
        // An id on an object can also serve a reference to one of its components: PointAt picks
        // what fits the wanted type and fails when the object has none.
        if (auto* const object = dynamic_cast<GameObject*>(found->second))
            return io_Reference.PointAt(*object)
                       ? std::string()
                       : fmt::format("expected a reference to a {}, but the object '{}' has none", wanted,
                                     i_Text);
        // The id belongs to a component, so that very component has to fit; no other one on its
        // object is tried. The typeid of the reference gives the component's actual class for the
        // message.
        const Object& target = *found->second;
        return io_Reference.Set(found->second) ? std::string()
                                               : fmt::format("expected a reference to a {}, but '{}' is a {}",
                                                             wanted, i_Text, TypeNameOf(typeid(target)));
    }
    // Empty text is refused here instead of being handed to FindPath, so it can never come to mean
    // the root.
    GameObject* const object = i_Text.empty() ? nullptr : FindPath(i_Text);
    if (object == nullptr)
        return fmt::format(
            "expected a reference to a {}, but there is no object at the path '{}' in this file", wanted,
            i_Text);
    return io_Reference.PointAt(*object)
               ? std::string()
               : fmt::format("expected a reference to a {}, but the object at '{}' has none", wanted, i_Text);
}

// Runs both passes and settles the outcome. On true the Template has its roots, which stay below
// the holder; on false the holder is destroyed and the Template is not completed.
bool Builder::Build(Template& io_Template)
{
    // A missing table fails the load, but the build goes on so that other problems in the file are
    // reported with it.
    m_Tags = m_Database->Tags();
    if (m_Tags == nullptr)
        Problem("$", fmt::format("the project's table of tags and layers ({}) could not be loaded",
                                 TagsAndLayers::AssetPath));
    m_Holder = &m_Database->Prototypes().CreateGameObject("[Template] " + m_Context->AssetPath());
    // Switched off before the first child exists, so nothing built below it is ever active in the
    // hierarchy.
    m_Holder->SetActive(false);

    const json& document = *m_Document;
    // The key "objects" alone makes a file a scene. A file with only "scene" is read as an object
    // node, and "scene" is then reported as an unknown key.
    m_IsScene = document.is_object() && document.contains("objects");
    if (m_IsScene)
    {
        CheckKeys(document, "$", s_SceneKeys, "a scene");
        // Called only for its type check; the scene's name is optional and is not used further.
        StringAt(document, "scene", "$");
        const json& objects = *document.find("objects");
        if (!objects.is_array())
            Problem("$.objects",
                    fmt::format("expected a list of objects, not {}", JsonReader::Describe(objects)));
        else
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (GameObject* const root =
                        BuildNode(objects[i], fmt::format("$.objects[{}]", i), m_Holder->GetTransform(), 1))
                    m_Roots.push_back(root);
    }
    else if (GameObject* const root = BuildNode(document, "$", m_Holder->GetTransform(), 1))
        m_Roots.push_back(root);
    // Fields are read even after a problem in the structure, so one run reports them all.
    RunFieldJobs();

    // Covers problems from both passes. The objects are destroyed only now because the field jobs
    // still pointed at their components.
    if (m_Context->Failed())
    {
        m_Database->Prototypes().DestroyImmediate(*m_Holder);
        return false;
    }
    std::vector<Ref<GameObject>> roots(m_Roots.begin(), m_Roots.end());
    io_Template.Complete(std::move(roots), m_IsScene);
    return true;
}
} // namespace

// Reads and parses the file, then builds it with its path on the instance chain. False means that
// nothing was built or that Build took it down again.
bool TemplateLoader::Load(AssetLoadContext& io_Context, Template& io_Template)
{
    const std::optional<std::string> text = io_Context.ReadText();
    if (!text)
        return false;
    json document;
    std::vector<AssetProblem> problems;
    if (!ParseJson(*text, io_Context.AssetPath(), document, problems))
    {
        io_Context.Adopt(problems);
        return false;
    }
    // This refers to the vector itself and not to an element, so it stays valid when nested loads
    // push their own paths and make the vector grow.
    std::vector<std::string>& chain = io_Context.Database().InstanceChain();
    chain.push_back(io_Context.AssetPath());
    Builder builder(io_Context, document);
    const bool built = builder.Build(io_Template);
    // Build comes back here on success and on failure alike, and the two early returns lie before
    // the push, so pushes and pops stay paired.
    chain.pop_back();
    return built;
}

} // namespace Lumo::Engine
