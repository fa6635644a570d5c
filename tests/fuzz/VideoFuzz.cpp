// Fuzz target of the promo video reader: each input is a whole downloaded file's bytes, read once
// as the video itself and once as the Base64 text a download carries. Whatever the bytes, nothing
// may crash, hang or read outside them; "not a video" is the expected answer. The decoder reads
// files, so each input is written to a temporary folder of the process first.

#include "engine/core/Base64.h"
#include "engine/video/VideoDecoder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace
{

// Pictures decoded per input at most: enough to pass the first few frames of any stream.
constexpr int k_PictureLimit = 8;

// The input's file, in a folder of its own that goes when the process ends.
struct InputFolder
{
    std::filesystem::path Folder;
    InputFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumo-fuzz-video-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            Folder = pattern;
    }
    ~InputFolder()
    {
        std::error_code ignored;
        if (!Folder.empty())
            std::filesystem::remove_all(Folder, ignored);
    }
};

std::filesystem::path VideoFile()
{
    static const InputFolder s_Input;
    return s_Input.Folder / "input.mp4";
}

void Decode(std::string_view i_Bytes)
{
    std::ofstream(VideoFile(), std::ios::binary | std::ios::trunc)
        .write(i_Bytes.data(), static_cast<std::streamsize>(i_Bytes.size()));
    std::string problem;
    const std::unique_ptr<Lumo::Engine::VideoDecoder> decoder =
        Lumo::Engine::VideoDecoder::Open(VideoFile(), problem, 32, 32);
    if (decoder == nullptr)
        return;
    Lumo::Engine::VideoFrame frame;
    for (int i = 0; i < k_PictureLimit; ++i)
        if (decoder->Decode(frame, problem) != Lumo::Engine::VideoDecoder::Result::Frame)
            break;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_Data, std::size_t i_Size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(i_Data), i_Size);
    Decode(bytes);
    std::string problem;
    if (const std::optional<std::string> decoded = Lumo::Engine::Base64::Decode(bytes, problem))
        Decode(*decoded);
    return 0;
}
