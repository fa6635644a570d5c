/*
 * Supplies texture names for asset images, for bitmaps made at run time and for two built-in
 * textures, a white texel and a soft disc. Images are loaded once per path, and a failed load is
 * remembered as an empty texture that is answered with white. Bitmaps are found by serial number
 * and uploaded again when their version or size calls for it. Each use stamps the entry with the
 * current frame, and EndFrame advances that frame and drops bitmaps left unused too long, while
 * images stay.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/AlphaBitmap.h"
#include "engine/ui/ColorBitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace Lumo::Engine
{

namespace
{

// Counted in calls of EndFrame and used for pictures as well as coverage: about ten seconds at 60
// frames a second.
constexpr std::uint64_t CoverageIdleFrames = 600;
constexpr int SoftDiscSize = 64;

// Leaves the new texture bound, and callers rely on that to upload straight away. The minifying
// filter has to be set, since OpenGL's default expects mipmaps and a texture with a single level
// would be incomplete.
GlTexture MakeTexture(GLenum i_Wrap)
{
    GlTexture texture = MakeGlTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(i_Wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(i_Wrap));
    return texture;
}

void UploadCoverage(GLuint i_Texture, int i_Width, int i_Height, const std::uint8_t* i_Pixels)
{
    glBindTexture(GL_TEXTURE_2D, i_Texture);
#ifdef __EMSCRIPTEN__
    // WebGL2 has no texture swizzle: the coverage goes up as white with that alpha, four times the
    // memory of one channel but read the same by the shaders.
    const std::size_t count = static_cast<std::size_t>(i_Width) * static_cast<std::size_t>(i_Height);
    // All bytes start at 255, so only every fourth needs writing: pixel 2 puts its coverage in
    // byte 11.
    std::vector<std::uint8_t> white(count * 4, 255);
    for (std::size_t pixel = 0; pixel < count; ++pixel)
        white[pixel * 4 + 3] = i_Pixels[pixel];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, i_Width, i_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
#else
    // Rows are tightly packed single bytes. Under the default alignment of 4, a row 5 wide would
    // be read as if it took 8. The default is put back for later uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, i_Width, i_Height, 0, GL_RED, GL_UNSIGNED_BYTE, i_Pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The shader reads white with the coverage as alpha, the same as from the four-channel upload.
    const std::array<GLint, 4> swizzle{GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
#endif
}

} // namespace

GlTextureCache::GlTextureCache(std::filesystem::path i_AssetsRoot) : m_AssetsRoot(std::move(i_AssetsRoot))
{
    m_White = MakeTexture(GL_REPEAT);
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());

    // Full in the middle, falling off smoothly to nothing at the rim.
    std::vector<std::uint8_t> disc(static_cast<std::size_t>(SoftDiscSize * SoftDiscSize));
    for (int y = 0; y < SoftDiscSize; ++y)
        for (int x = 0; x < SoftDiscSize; ++x)
        {
            // Texel centres map to -1..1, so x = 0 gives -0.984 and x = 63 gives 0.984, which
            // keeps the disc symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / SoftDiscSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / SoftDiscSize * 2.0f - 1.0f;
            const float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smoothstep, flat at both ends: t = 0.25 gives 0.156, stored as 40, and t = 0.5 gives
            // 0.5, stored as 128. Corners lie further than 1 from the middle, so their t is
            // clamped to 0.
            const float value = t * t * (3.0f - 2.0f * t);
            disc[static_cast<std::size_t>(y * SoftDiscSize + x)] =
                static_cast<std::uint8_t>(std::lround(value * 255.0f));
        }
    m_SoftDisc = MakeTexture(GL_CLAMP_TO_EDGE);
    UploadCoverage(m_SoftDisc.Name(), SoftDiscSize, SoftDiscSize, disc.data());
}

GLuint GlTextureCache::Image(const std::string& i_AssetPath)
{
    auto found = m_Images.find(i_AssetPath);
    // Failed loads are stored too, so a bad path is logged once and not read from disk for each
    // draw.
    if (found == m_Images.end())
        found = m_Images.emplace(i_AssetPath, LoadImage(i_AssetPath)).first;
    return found->second ? found->second.Name() : White();
}

GlTexture GlTextureCache::LoadImage(const std::string& i_AssetPath) const
{
    const std::string normal = AssetDatabase::NormalisePath(i_AssetPath);
    if (normal.empty())
    {
        Log::Error("Texture '{}': expected a relative path inside the assets folder; drawing untextured",
                   i_AssetPath);
        return {};
    }
    const std::filesystem::path file = m_AssetsRoot / normal;
    std::string problem;
    const std::optional<RgbaImage> image = PngFile::Read(file, problem);
    if (!image)
    {
        Log::Error("Texture '{}' ({}): {}; drawing untextured", i_AssetPath, file.string(), problem);
        return {};
    }
    GlTexture texture = MakeTexture(GL_REPEAT);
    // Replaces the plain linear filter from MakeTexture; the texture is complete only once
    // glGenerateMipmap has filled the smaller levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->Width, image->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->Pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

GLuint GlTextureCache::Coverage(const AlphaBitmap& i_Bitmap)
{
    UploadedBitmap& entry = m_Coverage[i_Bitmap.Serial()];
    entry.LastUsedFrame = m_Frame;
    if (!entry.Texture)
        entry.Texture = MakeTexture(GL_CLAMP_TO_EDGE);
    // The size is compared along with the version, and a mismatch in any of the three uploads the
    // whole bitmap again.
    if (entry.Version != i_Bitmap.Version() || entry.Width != i_Bitmap.Width() ||
        entry.Height != i_Bitmap.Height())
    {
        UploadCoverage(entry.Texture.Name(), i_Bitmap.Width(), i_Bitmap.Height(), i_Bitmap.Pixels().data());
        entry.Version = i_Bitmap.Version();
        entry.Width = i_Bitmap.Width();
        entry.Height = i_Bitmap.Height();
    }
    return entry.Texture.Name();
}

// A picture of the size already uploaded replaces the texels in place, without a new allocation.
GLuint GlTextureCache::Picture(const ColorBitmap& i_Bitmap)
{
    // Tested before the map is touched, so an empty picture leaves no entry behind.
    if (i_Bitmap.Width() <= 0 || i_Bitmap.Height() <= 0)
        return White();
    UploadedBitmap& entry = m_Pictures[i_Bitmap.Serial()];
    // Stamped ahead of the early return below; otherwise an unchanged picture would look idle
    // while it is still being drawn.
    entry.LastUsedFrame = m_Frame;
    if (!entry.Texture)
        entry.Texture = MakeTexture(GL_CLAMP_TO_EDGE);
    if (entry.Version == i_Bitmap.Version())
        return entry.Texture.Name();
    glBindTexture(GL_TEXTURE_2D, entry.Texture.Name());
    // glTexSubImage2D can only write into storage that already exists, which the recorded size
    // confirms.
    if (entry.Width == i_Bitmap.Width() && entry.Height == i_Bitmap.Height())
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, i_Bitmap.Width(), i_Bitmap.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, i_Bitmap.Pixels().data());
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, i_Bitmap.Width(), i_Bitmap.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, i_Bitmap.Pixels().data());
    entry.Version = i_Bitmap.Version();
    entry.Width = i_Bitmap.Width();
    entry.Height = i_Bitmap.Height();
    return entry.Texture.Name();
}

// An entry last used in frame 100 survives while the counter is at 700 and goes when it reaches
// 701. Erasing it deletes the texture, so names handed out earlier should not be kept across
// frames.
void GlTextureCache::EndFrame()
{
    ++m_Frame;
    const auto idle = [this](const auto& i_Entry)
    { return m_Frame - i_Entry.second.LastUsedFrame > CoverageIdleFrames; };
    std::erase_if(m_Coverage, idle);
    std::erase_if(m_Pictures, idle);
}

} // namespace Lumo::Engine
