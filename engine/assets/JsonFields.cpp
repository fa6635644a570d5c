/*
 * Turns reflected fields into JSON text and back, for a bare visit, a live component or a whole
 * object tree. Reading parses the text, then lets JsonReader fill the visited fields while
 * problems gather in a list; an empty list means success. Writing runs the same kind of visit
 * through JsonWriter, with a callback that decides how a reference is spelled: TreeWriter uses
 * paths or ids, WriteComponent uses paths. LiveResolver turns paths below the root back into
 * objects when a component is read.
 */
#include "engine/assets/JsonFields.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldSnapshot.h"
#include "engine/assets/JsonParse.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"
#include "engine/assets/TagsAndLayers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Lumo::Engine::JsonFields
{

using nlohmann::json;

namespace
{
constexpr int Indent = 2;

// The object a reference target is or belongs to.
const GameObject* OwnerOf(const Object* i_Target)
{
    // A dynamic_cast of a null pointer is null, so an empty reference falls through both casts and
    // has no owner.
    if (const auto* const object = dynamic_cast<const GameObject*>(i_Target))
        return object;
    if (const auto* const component = dynamic_cast<const Component*>(i_Target))
        return &component->GetGameObject();
    return nullptr;
}

// References of a live component by path from its object's root ("." for the root itself).
class LiveResolver final : public ReferenceResolver
{
public:
    explicit LiveResolver(GameObject& i_Root) : m_Root(&i_Root) {}
    std::string Resolve(std::string_view i_Text, ReferenceAccess& io_Reference) override
    {
        // The answer is an error text, empty on success. An empty path, a '#' id and a path that
        // finds nothing all leave this null and share one message.
        GameObject* object = nullptr;
        if (i_Text == ".")
            object = m_Root;
        else if (!i_Text.empty() && !i_Text.starts_with('#'))
            if (Transform* const found = m_Root->GetTransform().Find(i_Text))
                object = &found->GetGameObject();
        if (object == nullptr)
            return fmt::format("expected a path below '{}', not '{}'", m_Root->Name(), i_Text);
        return io_Reference.PointAt(*object)
                   ? std::string()
                   : fmt::format("the object at '{}' has no fitting component", i_Text);
    }

private:
    GameObject* m_Root;
};

std::vector<AssetProblem> ReadWith(FunctionRef<void(Reflector&)> i_Visit, std::string_view i_Text,
                                   std::string_view i_File, AssetDatabase* i_Assets,
                                   ReferenceResolver* i_References)
{
    std::vector<AssetProblem> problems;
    json document;
    // Text that does not parse returns before the visit, so no field has been touched.
    if (!ParseJson(i_Text, i_File, document, problems))
        return problems;
    JsonReader reader(document, "$", std::string(i_File), problems, i_Assets, i_References);
    i_Visit(reader);
    return problems;
}

// Writes a tree in the template format. References inside the tree become paths from the root
// where a path finds the same target again, ids otherwise.
class TreeWriter
{
public:
    explicit TreeWriter(const GameObject& i_Root) : m_Root(&i_Root)
    {
        // Without a main database the tags stay null, and layers are written as numbers.
        if (AssetDatabase* const assets = AssetDatabase::Main())
            m_Tags = assets->Tags();
        // The whole tree is gathered before writing starts, so a reference to an object written
        // later is already known to be inside.
        Collect(i_Root);
    }

    json Write()
    {
        json node = WriteNode(*m_Root);
        AddIds(*m_Root, node);
        return node;
    }

private:
    void Collect(const GameObject& i_Object)
    {
        m_Inside.emplace(&i_Object, nullptr);
        for (Component* component : i_Object.Components())
            m_Inside.emplace(component, &i_Object);
        for (const Transform* child : i_Object.GetTransform().Children())
            Collect(child->GetGameObject());
    }

    // The path from the root, or empty when names repeat along it (a path finds the first match).
    std::string PathOf(const GameObject& i_Object) const
    {
        // Built from the target upwards, asking each parent whether the name leads back to this
        // very child. For Hand under Arm under the root, the path grows from "Hand" to "Arm/Hand";
        // the root itself gives ".". The object must lie in the tree, or the walk would run past
        // the top. A name containing '/' is refused because it would read as two steps.
        std::string path;
        for (const GameObject* step = &i_Object; step != m_Root;
             step = &step->GetTransform().Parent()->GetGameObject())
        {
            const Transform* const parent = step->GetTransform().Parent();
            if (parent->Find(step->Name()) != &step->GetTransform() ||
                step->Name().find('/') != std::string::npos)
                return {};
            path = path.empty() ? step->Name() : step->Name() + "/" + path;
        }
        return path.empty() ? "." : path;
    }

    static std::string ScenePath(const GameObject& i_Object)
    {
        // Unlike PathOf, this includes the topmost object's name and starts with a slash, as in
        // "/World/Door", which keeps it apart from a path inside the tree.
        std::string path = i_Object.Name();
        for (const Transform* parent = i_Object.GetTransform().Parent(); parent != nullptr;
             parent = parent->Parent())
            path = parent->GetGameObject().Name() + "/" + path;
        return "/" + path;
    }

    json Name(ReferenceAccess& io_Reference)
    {
        Object* const target = io_Reference.Target();
        const auto inside = m_Inside.find(target);
        // An empty reference also lands here, as null is not in the map; it has no owner and is
        // written as JSON null.
        if (inside == m_Inside.end())
        {
            const GameObject* const owner = OwnerOf(target);
            return owner != nullptr ? json(ScenePath(*owner)) : json(nullptr);
        }
        const GameObject& object =
            inside->second != nullptr ? *inside->second : *static_cast<const GameObject*>(target);
        const std::string path = PathOf(object);
        if (!path.empty())
        {
            // The path names the object; it names this target only if the reference would pick it.
            io_Reference.PointAt(const_cast<GameObject&>(object));
            // PointAt has changed the live field, so the target is put back before either outcome.
            // If an object has two fitting components, the one PointAt does not pick fails this
            // test and gets an id.
            const bool same = io_Reference.Target() == target;
            io_Reference.Set(target);
            if (same)
                return path;
        }
        // A target that already has an id keeps it, so repeated references share one. The number
        // comes from the size before insertion: the first target gets "ref1", the next "ref2". The
        // '#' marks the reference and is not part of the stored id.
        auto [id, added] = m_Ids.try_emplace(target, fmt::format("ref{}", m_Ids.size() + 1));
        return "#" + id->second;
    }

    json WriteNode(const GameObject& i_Object)
    {
        json node = json::object();
        node["name"] = i_Object.Name();
        if (i_Object.Tag() != TagsAndLayers::DefaultTag)
            node["tag"] = i_Object.Tag();
        if (i_Object.Layer() != 0)
        {
            // A layer without a name is written as its number, so it is not lost.
            const std::string_view layer =
                m_Tags != nullptr ? m_Tags->LayerName(i_Object.Layer()) : std::string_view{};
            node["layer"] = layer.empty() ? json(i_Object.Layer()) : json(std::string(layer));
        }
        if (!i_Object.ActiveSelf())
            node["active"] = false;
        const Transform& transform = i_Object.GetTransform();
        const glm::vec3 position = transform.LocalPosition();
        const glm::vec3 scale = transform.LocalScale();
        // Position, rotation and scale are left out when they equal zero, identity and one; the
        // glm::quat constructor used below takes w first.
        if (position != glm::vec3(0.0f))
            node["position"] = JsonWriter::Floats(&position.x, 3);
        if (transform.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            node["rotation"] = JsonWriter::Degrees(transform.LocalRotation());
        if (scale != glm::vec3(1.0f))
            node["scale"] = JsonWriter::Floats(&scale.x, 3);

        json components = json::array();
        for (Component* component : i_Object.Components())
        {
            // The transform is already written as the node's own position, rotation and scale.
            if (component == &transform)
                continue;
            const ComponentType* const type = ComponentRegistry::Find(*component);
            json entry = json::object();
            // An unregistered component still gets an entry, without fields, so the array keeps
            // one entry per component other than the transform. AddIds counts on that.
            entry["type"] = type != nullptr ? type->Name : "(unregistered)";
            if (!component->IsEnabled())
                entry["enabled"] = false;
            if (type != nullptr)
            {
                json fields;
                JsonWriter writer(fields,
                                  [this](ReferenceAccess& io_Reference) { return Name(io_Reference); });
                writer.Record([&](Reflector& io_Reflector) { type->Reflect(*component, io_Reflector); });
                // For nlohmann::json, empty() is true for null as well as for an object without
                // members, so either way the key is omitted.
                if (!fields.empty())
                    entry["fields"] = std::move(fields);
            }
            components.push_back(std::move(entry));
        }
        if (!components.empty())
            node["components"] = std::move(components);

        json children = json::array();
        for (const Transform* child : transform.Children())
            children.push_back(WriteNode(child->GetGameObject()));
        if (!children.empty())
            node["children"] = std::move(children);
        return node;
    }

    // Ids are known only once every reference was written, so they go in afterwards.
    void AddIds(const GameObject& i_Object, json& io_Node)
    {
        if (const auto id = m_Ids.find(&i_Object); id != m_Ids.end())
            io_Node["id"] = id->second;
        // Counts entries of the "components" array, not components: the transform is skipped just
        // as in WriteNode. For a transform followed by A and B, B is entry 1.
        std::size_t index = 0;
        for (Component* component : i_Object.Components())
        {
            if (component == &i_Object.GetTransform())
                continue;
            if (const auto id = m_Ids.find(component); id != m_Ids.end())
                io_Node["components"][index]["id"] = id->second;
            ++index;
        }
        const std::vector<Transform*>& children = i_Object.GetTransform().Children();
        // WriteNode pushed the children in this same order, so child i belongs to node i. The tree
        // must not change between the two passes.
        for (std::size_t i = 0; i < children.size(); ++i)
            AddIds(children[i]->GetGameObject(), io_Node["children"][i]);
    }

    const GameObject* m_Root;
    const TagsAndLayers* m_Tags = nullptr;
    std::unordered_map<const Object*, const GameObject*> m_Inside; // target -> its object (null: itself)
    // Target -> its id without the '#'. Name fills it during WriteNode, and AddIds reads it
    // afterwards.
    std::unordered_map<const Object*, std::string> m_Ids;
};
} // namespace

std::vector<AssetProblem> Read(FunctionRef<void(Reflector&)> i_Visit, std::string_view i_Text,
                               std::string_view i_File, AssetDatabase* i_Assets)
{
    return ReadWith(i_Visit, i_Text, i_File, i_Assets, nullptr);
}

std::string Write(FunctionRef<void(Reflector&)> i_Visit)
{
    json document;
    JsonWriter writer(document, nullptr);
    i_Visit(writer);
    return document.dump(Indent);
}

std::vector<AssetProblem> ReadComponent(Component& io_Component, std::string_view i_Text,
                                        std::string_view i_File, AssetDatabase* i_Assets)
{
    const ComponentType* const type = ComponentRegistry::Find(io_Component);
    if (type == nullptr)
        return {{std::string(i_File), "$", "expected a component of a registered type"}};
    // The same visit serves the snapshot, the reading and the restoring, so the entries taken pair
    // up with the fields they are put back into.
    const auto visit = [&](Reflector& io_Reflector)
    { io_Reflector.Record([&](Reflector& io_Fields) { type->Reflect(io_Component, io_Fields); }); };
    // Reading writes as it goes; a failed read puts the values taken before back.
    const FieldSnapshot before = FieldSnapshot::Take(visit);
    // Paths start at the root of the component's tree, not at its own object, so a reference can
    // name an object in another branch.
    LiveResolver resolver(io_Component.GetTransform().Root().GetGameObject());
    std::vector<AssetProblem> problems = ReadWith(visit, i_Text, i_File, i_Assets, &resolver);
    // One problem is enough to undo the whole read. The null remap makes references resolve to the
    // objects they pointed to before.
    if (!problems.empty())
        before.Apply(visit, nullptr);
    return problems;
}

std::string WriteComponent(Component& i_Component)
{
    const ComponentType* const type = ComponentRegistry::Find(i_Component);
    if (type == nullptr)
        return "null";
    json document;
    const GameObject& root = i_Component.GetTransform().Root().GetGameObject();
    JsonWriter writer(document,
                      [&root](ReferenceAccess& io_Reference) -> json
                      {
                          // Climbs from the target's object until it meets this component's root
                          // or runs out of parents. Below the root, Hand under Arm gives
                          // "Arm/Hand", and the root itself gives ".". In another tree the climb
                          // ends at null with the topmost name included, so Door under World gives
                          // "/World/Door".
                          std::string path;
                          const GameObject* step = OwnerOf(io_Reference.Target());
                          if (step == nullptr)
                              return nullptr;
                          for (; step != &root && step != nullptr;
                               step = step->GetTransform().Parent() != nullptr
                                          ? &step->GetTransform().Parent()->GetGameObject()
                                          : nullptr)
                              path = path.empty() ? step->Name() : step->Name() + "/" + path;
                          if (step == nullptr) // in another tree of the scene
                              return "/" + path;
                          return path.empty() ? "." : path;
                      });
    // Record wraps the fields in one JSON object, matching the Record in ReadComponent's visit.
    writer.Record([&](Reflector& io_Reflector) { type->Reflect(i_Component, io_Reflector); });
    return document.dump(Indent);
}

std::string WriteObject(const GameObject& i_Root)
{
    return TreeWriter(i_Root).Write().dump(Indent);
}

} // namespace Lumo::Engine::JsonFields
