// Runs the fuzz target once over each file given (folders: every file below them), so that any
// build - with or without libFuzzer - checks that the corpus loads without a crash or a sanitizer
// finding.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* io_Argc, char*** io_Argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size);

namespace
{
void Run(const std::filesystem::path& i_File)
{
    std::ifstream file(i_File, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i)
    {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path))
        {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                {
                    Run(entry.path());
                    ++count;
                }
        }
        else if (std::filesystem::is_regular_file(path))
        {
            Run(path);
            ++count;
        }
        else
        {
            std::fprintf(stderr, "fuzz replay: '%s' is neither a file nor a folder.\n", argv[i]);
            return 2;
        }
    }
    std::printf("Replayed %zu inputs without a crash.\n", count);
    return count > 0 ? 0 : 1;
}
