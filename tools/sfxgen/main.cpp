// lumo_sfxgen FOLDER: synthesises the game's sounds and writes them as WAV files into FOLDER
// (the repository's assets/audio/ when regenerating the shipped set).

#include "tools/sfxgen/SoundSet.h"

#include <cstdio>
#include <string>

int main(int i_Argc, char** i_Argv)
{
    if (i_Argc != 2)
    {
        std::fprintf(stderr, "usage: %s FOLDER\n", i_Argv[0]);
        return 2;
    }
    std::string error;
    if (!Lumo::Tools::SfxGen::WriteSoundSet(i_Argv[1], error))
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
