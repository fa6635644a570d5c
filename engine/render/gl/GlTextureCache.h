#pragma once
// The textures the renderer samples: a white texel, a soft round disc made once, PNG images by
// asset path (read once, rows from the top, a file that cannot be read logged once by name and
// answered with the white texel from then on), and coverage and colour bitmaps by serial, uploaded
// again when their version moves. Single-channel textures are swizzled to (1, 1, 1, c) so every shader reads
// them as ordinary RGBA.

#include "engine/render/gl/GlObject.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace Lumo::Engine
{

class AlphaBitmap;
class ColorBitmap;

class GlTextureCache
{
public:
    explicit GlTextureCache(std::filesystem::path i_AssetsRoot);

    GLuint White() const { return m_White.Name(); }
    GLuint SoftDisc() const { return m_SoftDisc.Name(); }
    // Repeats, for tiled and scrolled materials; the white texel when the image cannot be read.
    GLuint Image(const std::string& i_AssetPath);
    GLuint Coverage(const AlphaBitmap& i_Bitmap);
    // The white texel while the bitmap holds no picture yet.
    GLuint Picture(const ColorBitmap& i_Bitmap);

    // Bitmaps cannot tell us when they die, so one unused for this many frames is dropped.
    void EndFrame();
    std::size_t ImageCount() const { return m_Images.size(); }
    std::size_t CoverageCount() const { return m_Coverage.size(); }
    std::size_t PictureCount() const { return m_Pictures.size(); }

private:
    struct UploadedBitmap
    {
        GlTexture Texture;
        std::uint64_t Version = 0;
        int Width = 0;
        int Height = 0;
        std::uint64_t LastUsedFrame = 0;
    };

    GlTexture LoadImage(const std::string& i_AssetPath) const;

    std::filesystem::path m_AssetsRoot;
    GlTexture m_White;
    GlTexture m_SoftDisc;
    std::unordered_map<std::string, GlTexture> m_Images; // a failed path maps to an empty texture
    std::unordered_map<std::uint64_t, UploadedBitmap> m_Coverage;
    std::unordered_map<std::uint64_t, UploadedBitmap> m_Pictures;
    std::uint64_t m_Frame = 0;
};

} // namespace Lumo::Engine
