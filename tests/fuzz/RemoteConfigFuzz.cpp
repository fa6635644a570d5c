// Fuzz target of the remote configuration document check: each input is a fetched document's
// text, checked against the game's remote values. Whatever the text, nothing may crash, leak or
// trip the sanitizers; a refused document is the expected answer.

#include "engine/core/Log.h"
#include "framework/analytics/FirebaseRemoteConfig.h"
#include "framework/analytics/RemoteConfigDocument.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Lumo::Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    static OrvaneSDKSlim::FirebaseRemoteConfig s_Config;
    static const OrvaneSDKSlim::RemoteConfigSchema s_Schema = OrvaneSDKSlim::SchemaOf(s_Config);
    const std::string_view text(reinterpret_cast<const char*>(i_Data), i_Size);
    static_cast<void>(OrvaneSDKSlim::ParseRemoteConfigDocument(text, s_Schema));
    return 0;
}
