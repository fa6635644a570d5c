/*
 * Checks button clicks bound by data, where a call names a target object, an operation and an
 * optional argument. The fixture registers FlowProbe's methods under names and builds a canvas
 * with a Managers object that carries the probe, and a button. The tests bind calls through JSON
 * or directly, tap the button and read what the probe recorded. Bad bindings must fail when they
 * are read, while a target that lacks the component or is destroyed is reported at the click.
 */
#include "engine/assets/JsonFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/OperationRegistry.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace Lumo::Engine::Tests
{
namespace
{

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Stands in for a game manager whose operations buttons are bound to.
class FlowProbe final : public Component
{
public:
    // Each operation adds its name and converted argument as text, so one comparison covers order,
    // number of calls and values.
    std::vector<std::string> Calls;

    void ResetGame() { Calls.push_back("ResetGame"); }
    void OpenScreen(const std::string& i_Name) { Calls.push_back("OpenScreen " + i_Name); }
    void AddLevels(std::int32_t i_Count) { Calls.push_back("AddLevels " + std::to_string(i_Count)); }
    void SetMuted(bool i_Muted) { Calls.push_back(i_Muted ? "SetMuted true" : "SetMuted false"); }
    // std::to_string writes six decimals, so 0.5 is recorded as 0.500000.
    void SetVolume(float i_Volume) { Calls.push_back("SetVolume " + std::to_string(i_Volume)); }
    void Reflect(Reflector&) {}
};

class PersistentCallTest : public UiFixture
{
protected:
    PersistentCallTest()
    {
        // The method is a template argument, and the two names form the key used in the data, such
        // as FlowProbe.ResetGame. The fixture is built anew for each test, so tests sharing a
        // process register the same names again.
        OperationRegistry::Register<&FlowProbe::ResetGame>("FlowProbe", "ResetGame");
        OperationRegistry::Register<&FlowProbe::OpenScreen>("FlowProbe", "OpenScreen");
        OperationRegistry::Register<&FlowProbe::AddLevels>("FlowProbe", "AddLevels");
        OperationRegistry::Register<&FlowProbe::SetMuted>("FlowProbe", "SetMuted");
        OperationRegistry::Register<&FlowProbe::SetVolume>("FlowProbe", "SetVolume");
        // The name matters: the last test looks for 'Ui' in an error text.
        m_Canvas = &MakeCanvas(0, "Ui");
        m_Managers = &CreateUiObject(m_Scene, "Managers", &m_Canvas->GetTransform());
        m_Probe = &m_Managers->GetGameObject().AddComponent<FlowProbe>();
        // The button sits on a 300 x 100 image at the canvas centre, which is why the tests tap at
        // (540, 960).
        m_Button =
            &MakeImage(*m_Canvas, "Restart", {0, 0}, {300, 100}).GetGameObject().AddComponent<Button>();
    }

    RectTransform* m_Canvas = nullptr;
    RectTransform* m_Managers = nullptr;
    FlowProbe* m_Probe = nullptr;
    Button* m_Button = nullptr;
};

TEST_F(PersistentCallTest, SceneDataBindsAClickToNamedOperations)
{
    // Arguments are written as strings whatever the operation takes, and are converted to its
    // parameter type: "-2" to an integer, "true" to a bool and "0.5" to a float. ResetGame takes
    // none and leaves the field out.
    ASSERT_THAT(JsonFields::ReadComponent(*m_Button, R"({"m_OnClick": {"m_PersistentCalls": [
        {"m_Target": "Managers", "m_Operation": "FlowProbe.ResetGame"},
        {"m_Target": "Managers", "m_Operation": "FlowProbe.OpenScreen", "m_Argument": "Screen_Shop"},
        {"m_Target": "Managers", "m_Operation": "FlowProbe.AddLevels", "m_Argument": "-2"},
        {"m_Target": "Managers", "m_Operation": "FlowProbe.SetMuted", "m_Argument": "true"},
        {"m_Target": "Managers", "m_Operation": "FlowProbe.SetVolume", "m_Argument": "0.5"}]}})"),
                IsEmpty());
    int fromCode = 0;
    // This listener runs within the same click, so finding five recorded calls shows that the
    // bound operations have already finished.
    m_Button->OnClick().Listeners().Add(m_Button,
                                        [this, &fromCode]
                                        {
                                            EXPECT_THAT(m_Probe->Calls, SizeIs(5))
                                                << "data bindings run first";
                                            ++fromCode;
                                        });

    Tap({540, 960});
    EXPECT_THAT(m_Probe->Calls, ElementsAre("ResetGame", "OpenScreen Screen_Shop", "AddLevels -2",
                                            "SetMuted true", "SetVolume 0.500000"));
    EXPECT_EQ(fromCode, 1);

    // Writing the button back must keep the bindings by name, so that saved data can be read
    // again.
    const std::string written = JsonFields::WriteComponent(*m_Button);
    EXPECT_THAT(written, HasSubstr("FlowProbe.OpenScreen"));
}

TEST_F(PersistentCallTest, BadBindingsFailTheLoadWithTheReason)
{
    struct Case
    {
        const char* Call;
        const char* Expected;
    };
    // One row has a misspelt operation, and the others an argument that does not suit the
    // parameter. 1e99 is a valid number but too large for a float, and ResetGame refuses any
    // argument.
    const Case cases[] = {
        {R"({"m_Target": "Managers", "m_Operation": "FlowProbe.ResetGam"})",
         "unknown operation 'FlowProbe.ResetGam'"},
        {R"({"m_Target": "Managers", "m_Operation": "FlowProbe.AddLevels", "m_Argument": "two"})",
         "a whole number"},
        {R"({"m_Target": "Managers", "m_Operation": "FlowProbe.SetMuted", "m_Argument": "yes"})",
         "true or false"},
        {R"({"m_Target": "Managers", "m_Operation": "FlowProbe.SetVolume", "m_Argument": "1e99"})",
         "a number"},
        {R"({"m_Target": "Managers", "m_Operation": "FlowProbe.ResetGame", "m_Argument": "now"})",
         "no argument"},
    };
    for (const Case& c : cases)
    {
        // Wraps the single call in the same structure that scene data uses, so the error comes
        // from the call and not from its surroundings.
        const std::string json = std::string(R"({"m_OnClick": {"m_PersistentCalls": [)") + c.Call + "]}}";
        const auto problems = JsonFields::ReadComponent(*m_Button, json, "screens/end.json");
        ASSERT_THAT(problems, SizeIs(1)) << c.Call;
        EXPECT_THAT(problems[0].ToString(), HasSubstr(c.Expected));
        EXPECT_THAT(problems[0].ToString(), HasSubstr("m_PersistentCalls"));
        EXPECT_THAT(m_Button->OnClick().Calls(), IsEmpty()) << "nothing half-loaded";
    }
}

TEST_F(PersistentCallTest, CallsWhoseTargetIsGoneOnlyReportIt)
{
    // The first call targets the canvas, which has no FlowProbe. The second targets Managers,
    // which has one until it is destroyed between the taps.
    m_Button->OnClick().Calls().emplace_back(Ref<GameObject>(&m_Canvas->GetGameObject()),
                                             "FlowProbe.ResetGame");
    m_Button->OnClick().Calls().emplace_back(Ref<GameObject>(&m_Managers->GetGameObject()),
                                             "FlowProbe.ResetGame");
    std::vector<std::string> errors;
    // The sink ignores the level, so any extra message would also upset the count below. It holds
    // a reference to the local errors and has to be replaced before the test returns.
    Log::SetSink([&errors](LogLevel, std::string_view i_Text) { errors.emplace_back(i_Text); });
    Tap({540, 960});
    // From here on m_Managers and m_Probe point to destroyed objects and must not be used.
    m_Scene.DestroyImmediate(m_Managers->GetGameObject());
    Tap({540, 960});
    Log::SetSink({});
    // The first tap reports only the canvas call, as the other succeeds. The second tap reports
    // the canvas again and then the destroyed target, which makes three.
    ASSERT_THAT(errors, SizeIs(3));
    EXPECT_THAT(errors[0], HasSubstr("'Ui' has no component for 'FlowProbe.ResetGame'"));
    EXPECT_THAT(errors[2], HasSubstr("destroyed"));
}

} // namespace
} // namespace Lumo::Engine::Tests
