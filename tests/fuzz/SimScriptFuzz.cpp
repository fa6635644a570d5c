// Fuzz target of the sim script reader: each input is a script file's text. Whatever the text,
// nothing may crash, leak or trip the sanitizers; problems are the expected answer.

#include "app/harness/SimScript.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Lumo::Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    const std::string_view text(reinterpret_cast<const char*>(i_Data), i_Size);
    static_cast<void>(Lumo::App::Sim::ReadSimScript(text, "script.json"));
    return 0;
}
