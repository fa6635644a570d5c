#pragma once
// An interface picture whose pixels the game supplies at run time (a ColorBitmap: the pictures of
// a video player), stretched over its rectangle or, with preserve aspect, fitted inside it.
// Without a bitmap, or before the bitmap holds a picture, it is a plain rectangle of its colour.

#include "engine/ui/Graphic.h"

#include <memory>

namespace Lumo::Engine
{

class ColorBitmap;

class RawImage final : public Graphic
{
public:
    const std::shared_ptr<ColorBitmap>& Texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<ColorBitmap> i_Texture);
    bool PreservesAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool i_Preserve);
    // Call after the bitmap got a new picture: a picture of another size lays the image out again.
    void TextureUpdated();

    void Reflect(Reflector& io_Reflector);

private:
    void BuildGeometry(const UiRect& i_Rect, float i_PixelScale, GraphicGeometry& o_Geometry) override;

    std::shared_ptr<ColorBitmap> m_Texture;
    // The size the geometry was built for, so a picture of another size rebuilds it.
    int m_BuiltWidth = 0;
    int m_BuiltHeight = 0;
    bool m_PreserveAspect = false;
};

} // namespace Lumo::Engine
