#pragma once
// An interface picture: a sprite (or, without one, a plain rectangle of its colour) drawn as a
// simple rectangle, a sliced panel, or filled part-way (horizontal, vertical or radial fill, the
// countdown ring of the revive popup). Preserve aspect keeps a simple or filled sprite's
// proportions inside the rectangle.

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"
#include "engine/ui/Sprite.h"

namespace Lumo::Engine
{

enum class ImageType
{
    Simple,
    Sliced,
    Filled
};
LUMO_ENUM_NAMES(ImageType, Simple, Sliced, Filled)

class Image final : public Graphic
{
public:
    const AssetRef<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(AssetRef<Sprite> i_Sprite);

    ImageType Type() const { return m_Type; }
    void SetType(ImageType i_Type);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod i_Method);
    // See FillMethod for the meaning of each origin number.
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int i_Origin);
    float FillAmount() const { return m_FillAmount; }
    // Kept within [0, 1].
    void SetFillAmount(float i_Amount);
    bool IsFillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool i_Clockwise);
    bool PreservesAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool i_Preserve);

    // Resizes the rectangle to the sprite's pixel size (nothing without a sprite).
    void SetNativeSize();
    glm::vec2 PreferredSize() const override;

    void Reflect(Reflector& io_Reflector);

private:
    void BuildGeometry(const UiRect& i_Rect, float i_PixelScale, GraphicGeometry& o_Geometry) override;

    AssetRef<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

} // namespace Lumo::Engine
