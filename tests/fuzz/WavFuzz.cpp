// Fuzz target of the WAV header reader: each input is a whole file's bytes. Whatever the bytes,
// nothing may crash or read outside them; "cannot be played" is the expected answer.

#include "engine/audio/WavFormat.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(i_Data), i_Size);
    static_cast<void>(Lumo::Engine::ParseWavHeader(bytes));
    return 0;
}
