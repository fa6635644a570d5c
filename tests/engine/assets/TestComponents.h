/*
 * Gives the tests a set of components and records whose fields are passed by name to a Reflector.
 * The name given to Field() is the key used in JSON, and the name given to the registry is the
 * component's "type", so renaming either one changes the format the tests expect. Witness differs
 * from the rest in that its hooks leave entries in a journal shared by all its instances.
 */
#pragma once
// Component and record types that use every kind of field, and the project table, for the asset
// tests, the fuzz target and the benchmark. RegisterTestComponents() registers them (it may be called many
// times).

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflector.h"
#include "engine/assets/Template.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Lumo::Engine::Tests
{

// The project table of the test folders.
inline constexpr std::string_view TestTagsAndLayers =
    R"({"Tags": ["Untagged", "Character", "Ground", "Bullet", "Target"],
        "Layers": ["Default", "Character", "Ground", "Target", "UI"]})";

// The gap before 5 matters: a name cannot be turned into a value by its position in the list.
enum class eMove
{
    Run = 0,
    Jump = 1,
    Fly = 5
};
// The order here is the order in which a problem text lists the names, as in "expected one of Run,
// Jump, Fly (eMove)".
LUMO_ENUM_NAMES(eMove, Run, Jump, Fly)

struct Holder
{
    // Nested in a struct so that a qualified enum name is covered, and with no enumerator for 0.
    enum class eSide
    {
        Left = 2,
        Right = 4
    };
};
LUMO_ENUM_NAMES(Holder::eSide, Left, Right)

struct Range
{
    float Min = 0.0f;
    float Max = 1.0f;
    void Reflect(Reflector& io_Reflector)
    {
        io_Reflector.Field("Min", Min);
        io_Reflector.Field("Max", Max);
        // Comes after both fields, as the check needs their final values. It applies only while
        // Writes() is true, and equal bounds are accepted.
        if (io_Reflector.Writes() && Min > Max)
            io_Reflector.Fail("expected Min <= Max");
    }
    friend bool operator==(const Range&, const Range&) = default;
};

// A configuration asset.
struct Settings
{
    static constexpr std::string_view ConfigPath = "config/Settings.json";
    std::string Name = "default";
    float Speed = 3.0f;
    std::int32_t Lives = 2;
    Range Delay;
    std::map<std::string, std::int32_t> Prices;
    // The keys are the plain names without a prefix. Delay is a record in its own right and brings
    // the keys Min and Max.
    void Reflect(Reflector& io_Reflector)
    {
        io_Reflector.Field("Name", Name);
        io_Reflector.Field("Speed", Speed);
        io_Reflector.Field("Lives", Lives);
        io_Reflector.Field("Delay", Delay);
        io_Reflector.Field("Prices", Prices);
    }
};

// Follows another mover; the simplest component with a reference.
class Mover : public Component
{
public:
    float m_Speed = 1.0f;
    Ref<Mover> m_Next;
    Ref<GameObject> m_Target;
    // A test expects the problem text for an unknown field to list these names in this order.
    void Reflect(Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Speed", m_Speed);
        io_Reflector.Field("m_Next", m_Next);
        io_Reflector.Field("m_Target", m_Target);
    }
};

class FastMover : public Mover
{
public:
    bool m_Boost = false;
    void Reflect(Reflector& io_Reflector)
    {
        // Without this call the three inherited fields would be unknown on a FastMover, and
        // templates that set its m_Next or m_Speed would fail.
        Mover::Reflect(io_Reflector);
        io_Reflector.Field("m_Boost", m_Boost);
    }
};

// Every kind of field at once.
class AllKinds : public Component
{
public:
    bool m_Flag = false;
    std::int32_t m_Count = 7;
    float m_Ratio = 0.25f;
    std::string m_Label = "label";
    glm::vec2 m_V2{1.0f, 2.0f};
    glm::vec3 m_V3{1.0f, 2.0f, 3.0f};
    glm::vec4 m_V4{1.0f, 2.0f, 3.0f, 4.0f};
    // glm takes w first, so this is the identity rotation. In JSON the field is a list of three
    // angles, such as [10, 20, 30].
    glm::quat m_Turn{1.0f, 0.0f, 0.0f, 0.0f};
    Color m_Tint = Color::White();
    eMove m_Move = eMove::Jump;
    Holder::eSide m_Side = Holder::eSide::Left;
    Range m_Range;
    std::vector<std::int32_t> m_Numbers;
    std::array<float, 3> m_Weights{0.1f, 0.2f, 0.3f};
    // std::vector<bool> hands out proxy objects and not bool&, so it cannot be treated like the
    // other lists.
    std::vector<bool> m_Switches;
    std::vector<Range> m_Ranges;
    std::map<std::string, std::int32_t> m_ByName;
    // Has no fixed iteration order, unlike the two std::map fields beside it.
    std::unordered_map<eMove, float> m_ByMove;
    std::map<std::int32_t, std::string> m_ByNumber;
    Ref<GameObject> m_Object;
    Ref<Transform> m_Node;
    Ref<Mover> m_Mover;
    std::vector<Ref<Mover>> m_Movers;
    AssetRef<Settings> m_Settings;
    // Accepts only templates whose root has a Mover; the field below takes any root.
    TemplateRef<Mover> m_MoverTemplate;
    TemplateRef<> m_AnyTemplate;

    // A new field must be added here as well. Otherwise it is neither read nor written, and its
    // key counts as unknown.
    void Reflect(Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Flag", m_Flag);
        io_Reflector.Field("m_Count", m_Count);
        io_Reflector.Field("m_Ratio", m_Ratio);
        io_Reflector.Field("m_Label", m_Label);
        io_Reflector.Field("m_V2", m_V2);
        io_Reflector.Field("m_V3", m_V3);
        io_Reflector.Field("m_V4", m_V4);
        io_Reflector.Field("m_Turn", m_Turn);
        io_Reflector.Field("m_Tint", m_Tint);
        io_Reflector.Field("m_Move", m_Move);
        io_Reflector.Field("m_Side", m_Side);
        io_Reflector.Field("m_Range", m_Range);
        io_Reflector.Field("m_Numbers", m_Numbers);
        io_Reflector.Field("m_Weights", m_Weights);
        io_Reflector.Field("m_Switches", m_Switches);
        io_Reflector.Field("m_Ranges", m_Ranges);
        io_Reflector.Field("m_ByName", m_ByName);
        io_Reflector.Field("m_ByMove", m_ByMove);
        io_Reflector.Field("m_ByNumber", m_ByNumber);
        io_Reflector.Field("m_Object", m_Object);
        io_Reflector.Field("m_Node", m_Node);
        io_Reflector.Field("m_Mover", m_Mover);
        io_Reflector.Field("m_Movers", m_Movers);
        io_Reflector.Field("m_Settings", m_Settings);
        io_Reflector.Field("m_MoverTemplate", m_MoverTemplate);
        io_Reflector.Field("m_AnyTemplate", m_AnyTemplate);
    }
};

// Writes its hooks, and whether its reference was set at Awake, into a journal.
class Witness : public Component
{
public:
    // Not owned. While it is null the hooks record nothing, and a test that sets it must reset it
    // before its vector goes away.
    static inline std::vector<std::string>* s_Journal = nullptr;
    std::string m_Name;
    Ref<Mover> m_Seen;

    void Reflect(Reflector& io_Reflector)
    {
        io_Reflector.Field("m_Name", m_Name);
        io_Reflector.Field("m_Seen", m_Seen);
    }

protected:
    // Looks at m_Seen here because references must already be set when Awake runs.
    void Awake() override { Write("Awake" + std::string(m_Seen ? "(sees mover)" : "")); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }

private:
    // Puts the name in front to tell several witnesses apart: "w" and "Start" give "w.Start".
    void Write(const std::string& i_Hook)
    {
        if (s_Journal != nullptr)
            s_Journal->push_back(m_Name + "." + i_Hook);
    }
};

// Runs before the other components (a manager, say).
class EarlyWitness : public Witness
{
public:
    int ExecutionOrder() const override { return -50; }
};

// A component type nobody registers.
class Unregistered : public Component
{
};

// Derived types need their own entry, as each name stands for one exact class. Unregistered must
// stay out of this list.
inline void RegisterTestComponents()
{
    ComponentRegistry::Register<Mover>("Mover");
    ComponentRegistry::Register<FastMover>("FastMover");
    ComponentRegistry::Register<AllKinds>("AllKinds");
    ComponentRegistry::Register<Witness>("Witness");
    ComponentRegistry::Register<EarlyWitness>("EarlyWitness");
}

} // namespace Lumo::Engine::Tests
