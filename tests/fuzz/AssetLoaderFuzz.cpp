// Fuzz target of the asset loaders: each input is one file's text, read as a template (then
// instantiated and written back), as a configuration record and as a component's fields. Whatever
// the text, nothing may crash, leak or trip the sanitizers; problems are the expected answer.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/engine/assets/TestComponents.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace
{
using namespace Lumo::Engine;

// Files the inputs may name: the project table, a template and a configuration asset.
const std::filesystem::path& Root()
{
    static const std::filesystem::path s_Root = []
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumo-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        const std::filesystem::path root = pattern;
        const auto write = [&root](const char* i_Path, std::string_view i_Text)
        {
            std::filesystem::create_directories((root / i_Path).parent_path());
            std::ofstream(root / i_Path, std::ios::binary) << i_Text;
        };
        write("project/TagsAndLayers.json", Tests::TestTagsAndLayers);
        write("templates/Mover.json",
              R"({"name": "M", "components": [{"type": "Mover", "fields": {"m_Next": "."}}]})");
        write("config/Settings.json", R"({"Speed": 2, "Delay": {"Min": 0, "Max": 1}})");
        return root;
    }();
    return s_Root;
}

void RemoveRoot()
{
    std::error_code error;
    std::filesystem::remove_all(Root(), error);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetEnabled(false);
    Tests::RegisterTestComponents();
    Root();
    std::atexit(RemoveRoot);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    const std::string_view text(reinterpret_cast<const char*>(i_Data), i_Size);
    std::ofstream(Root() / "fuzz/Input.json", std::ios::binary | std::ios::trunc) << text;

    AssetDatabase assets(Root());
    assets.SetLogsProblems(false);
    AssetDatabase::SetMain(&assets);
    if (const std::shared_ptr<Template> loaded = assets.LoadTemplate("fuzz/Input.json"))
    {
        Scene scene;
        for (GameObject* copy : InstantiateTogether(loaded->Roots(), scene))
            static_cast<void>(JsonFields::WriteObject(*copy));
    }

    Tests::Settings settings;
    static_cast<void>(JsonFields::ReadRecord(settings, text, "input", &assets));

    Scene scene;
    GameObject& root = scene.CreateGameObject("Root");
    scene.CreateGameObject("Body", &root.GetTransform()).AddComponent<Tests::Mover>();
    auto& all = root.AddComponent<Tests::AllKinds>();
    if (JsonFields::ReadComponent(all, text, "input", &assets).empty())
        static_cast<void>(JsonFields::WriteComponent(all));
    AssetDatabase::SetMain(nullptr);
    return 0;
}
