#include "app/tool/BridgeBuilder.h"

#include "app/tool/TemplateFile.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonWriter.h"
#include "engine/core/FileReading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/GameTypes.h"
#include "game/objects/Bridge.h"

#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace Lumo::App::Tool
{

namespace
{
using Ordered = nlohmann::ordered_json;

// The database of one build, standing in as the main one while it lives (nested loads ask it).
class BuildAssets
{
public:
    explicit BuildAssets(const std::filesystem::path& i_Folder)
        : m_Assets(i_Folder), m_Previous(Engine::AssetDatabase::Main())
    {
        m_Assets.SetLogsProblems(false);
        Engine::AssetDatabase::SetMain(&m_Assets);
    }
    BuildAssets(const BuildAssets&) = delete;
    BuildAssets& operator=(const BuildAssets&) = delete;
    ~BuildAssets() { Engine::AssetDatabase::SetMain(m_Previous); }

    Engine::AssetDatabase& Get() { return m_Assets; }

private:
    Engine::AssetDatabase m_Assets;
    Engine::AssetDatabase* m_Previous;
};

// A node the file writes itself, with the live prototype object it became.
struct FileNode
{
    Ordered* Node;
    Engine::GameObject* Object;
    std::string Path; // JSON path in the file
};

// Pairs every node written in the file with its object. An instance's own children come after
// the children of its template, so they pair with the last children of the object.
void collectNodes(Ordered& io_Node, Engine::GameObject& i_Object, const std::string& i_Path,
                  std::vector<FileNode>& io_Nodes)
{
    io_Nodes.push_back({&io_Node, &i_Object, i_Path});
    const auto children = io_Node.find("children");
    if (children == io_Node.end() || !children->is_array())
        return;
    const std::vector<Engine::Transform*>& live = i_Object.GetTransform().Children();
    if (children->size() > live.size())
        return;
    const std::size_t first = live.size() - children->size();
    for (std::size_t i = 0; i < children->size(); ++i)
        collectNodes((*children)[i], live[first + i]->GetGameObject(),
                     fmt::format("{}.children[{}]", i_Path, i), io_Nodes);
}

// The index of the first component entry of the type in a node, or -1.
int componentIndex(const Ordered& i_Node, std::string_view i_Type)
{
    const auto components = i_Node.find("components");
    if (components == i_Node.end() || !components->is_array())
        return -1;
    for (std::size_t i = 0; i < components->size(); ++i)
    {
        const Ordered& entry = (*components)[i];
        if (entry.is_object() && entry.value("type", std::string()) == i_Type)
            return static_cast<int>(i);
    }
    return -1;
}

Ordered number(const float i_Value)
{
    return Ordered(Engine::JsonWriter::Number(i_Value).get<double>());
}

Ordered floats(const glm::vec3& i_Values)
{
    return Ordered::array({number(i_Values.x), number(i_Values.y), number(i_Values.z)});
}

// A built plank as an instance of the step template, in the layout the level files use.
Ordered plankNode(const Engine::Transform& i_Plank, const std::string& i_StepTemplate)
{
    Ordered node = Ordered::object();
    node["template"] = i_StepTemplate;
    node["name"] = i_Plank.GetGameObject().Name();
    node["position"] = floats(i_Plank.LocalPosition());
    if (i_Plank.LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
    {
        const nlohmann::json degrees = Engine::JsonWriter::Degrees(i_Plank.LocalRotation());
        node["rotation"] =
            Ordered::array({degrees[0].get<double>(), degrees[1].get<double>(), degrees[2].get<double>()});
    }
    node["scale"] = floats(i_Plank.LocalScale());
    return node;
}

// The node of the file that wrote the object, or null.
const FileNode* nodeOf(const Engine::GameObject* i_Object, const std::vector<FileNode>& i_Nodes)
{
    for (const FileNode& node : i_Nodes)
        if (i_Object != nullptr && node.Object == i_Object)
            return &node;
    return nullptr;
}

// Builds the bridge of one node and writes its planks and collider into the file's JSON.
bool buildOne(const FileNode& i_Bridge, const std::vector<FileNode>& i_Nodes, const std::string& i_File,
              std::string& o_Problem)
{
    const std::string field = fmt::format("{}: {}.components[{}].fields", i_File, i_Bridge.Path,
                                          componentIndex(*i_Bridge.Node, "Bridge"));
    if (i_Bridge.Node->contains("template"))
    {
        o_Problem = fmt::format("{}: a bridge added to an instance of a template cannot be rebuilt; "
                                "give it an object of its own.",
                                field);
        return false;
    }
    auto* const bridge = i_Bridge.Object->GetComponent<Game::Objects::Bridge>();
    const Engine::Transform* const root = bridge->Root();
    const FileNode* const rootNode = nodeOf(root != nullptr ? &root->GetGameObject() : nullptr, i_Nodes);
    if (rootNode == nullptr || rootNode->Node->contains("template"))
    {
        o_Problem = fmt::format("{}.m_Root: expected an object of this file (not an instance of a template) "
                                "to hold the planks.",
                                field);
        return false;
    }
    const std::string& step = bridge->StepTemplatePath();
    if (step.empty())
    {
        o_Problem = fmt::format("{}.m_TemplatesData.BridgeOneStep: expected the plank template.", field);
        return false;
    }
    const Engine::BoxCollider* const collider = bridge->Collider();
    const FileNode* const colliderNode =
        nodeOf(collider != nullptr ? &collider->GetGameObject() : nullptr, i_Nodes);
    const int colliderIndex =
        colliderNode != nullptr ? componentIndex(*colliderNode->Node, "BoxCollider") : -1;
    if (collider != nullptr && (colliderIndex < 0 || colliderNode->Node->contains("template")))
    {
        o_Problem = fmt::format("{}.m_BoxCollider: expected a BoxCollider written in this file.", field);
        return false;
    }
    if (!bridge->Build())
    {
        o_Problem = fmt::format("{}: the bridge could not lay its planks.", field);
        return false;
    }

    Ordered planks = Ordered::array();
    for (const Engine::Transform* const plank : rootNode->Object->GetTransform().Children())
        planks.push_back(plankNode(*plank, step));
    (*rootNode->Node)["children"] = std::move(planks);
    if (colliderNode != nullptr)
    {
        const auto* const box = colliderNode->Object->GetComponent<Engine::BoxCollider>();
        Ordered& entry = (*colliderNode->Node)["components"][static_cast<std::size_t>(colliderIndex)];
        entry["fields"]["Size"] = floats(box->Size());
        entry["fields"]["Center"] = floats(box->Center());
    }
    return true;
}

// The nodes of the file that define a bridge, in file order.
std::vector<FileNode> bridgeNodes(const std::vector<FileNode>& i_Nodes)
{
    std::vector<FileNode> bridges;
    for (const FileNode& node : i_Nodes)
        if (componentIndex(*node.Node, "Bridge") >= 0)
            bridges.push_back(node);
    return bridges;
}
} // namespace

std::optional<BuiltTemplate> BuildBridges(const std::filesystem::path& i_AssetsFolder,
                                          const std::filesystem::path& i_File, std::string& o_Problem)
{
    const std::optional<std::string> assetPath = AssetPathOf(i_AssetsFolder, i_File, o_Problem);
    if (!assetPath)
        return std::nullopt;
    Game::RegisterGameTypes();
    BuildAssets assets(i_AssetsFolder);
    const std::shared_ptr<Engine::Template> loaded = assets.Get().LoadTemplate(*assetPath);
    if (!assets.Get().Problems().empty() || loaded == nullptr || loaded->Root() == nullptr)
    {
        o_Problem = assets.Get().Problems().empty()
                        ? fmt::format("'{}' cannot be loaded as a template.", i_File.string())
                        : fmt::format("'{}' cannot be loaded: {}.", i_File.string(),
                                      assets.Get().Problems().front().ToString());
        return std::nullopt;
    }
    if (loaded->IsScene())
    {
        o_Problem = fmt::format("'{}' is a scene; the builders work on templates.", i_File.string());
        return std::nullopt;
    }

    // The file was loaded, so it is valid JSON; it is read again to keep its keys in their order.
    std::string readProblem;
    const std::string original = Engine::ReadFileLimited(i_File, readProblem).value_or(std::string());
    Ordered document = Ordered::parse(original, nullptr, false);
    if (document.is_discarded())
    {
        o_Problem = fmt::format("'{}' cannot be read again.", i_File.string());
        return std::nullopt;
    }

    Engine::GameObject& fileRoot = *loaded->Root();
    BuiltTemplate built;
    // Building replaces objects, so the file's nodes are paired anew before each bridge.
    for (std::size_t index = 0;; ++index)
    {
        std::vector<FileNode> nodes;
        collectNodes(document, fileRoot, "$", nodes);
        const std::vector<FileNode> bridges = bridgeNodes(nodes);
        if (index >= bridges.size())
            break;
        if (!buildOne(bridges[index], nodes, *assetPath, o_Problem))
            return std::nullopt;
        ++built.Bridges;
    }
    built.Text = document.dump(2) + "\n";
    built.Unchanged = built.Text == original;
    return built;
}

} // namespace Lumo::App::Tool
