/*
 * Fits the rectangle on this object to the screen's shape. Enabling applies the insets at once,
 * and Update compares the screen's size with m_AppliedFor so that the layout is redone after a
 * change and not in each frame.
 */
#include "game/ui/screens/SafeArea.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Lumo::Game::UI
{

void SafeArea::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_MaxAspect", m_MaxAspect);
    io_Reflector.Field("m_Top", m_Top);
    io_Reflector.Field("m_Bottom", m_Bottom);
}

glm::vec2 SafeArea::InsetsFor(const glm::vec2 i_ScreenSize) const
{
    // The height test avoids a division by zero. With the default limit of 0.5, a 1080 by 2400
    // screen gives 0.45 and is inset, while 1080 by 1920 gives 0.5625 and is not.
    const bool tall = i_ScreenSize.y > 0.0f && i_ScreenSize.x / i_ScreenSize.y < m_MaxAspect;
    return tall ? glm::vec2(m_Bottom, m_Top) : glm::vec2(0.0f);
}

void SafeArea::OnEnable()
{
    Component::OnEnable();
    apply();
}

void SafeArea::Update()
{
    if (Engine::Screen::Size() != m_AppliedFor)
        apply();
}

void SafeArea::apply()
{
    // Stored before the component check, so an object without a rectangle is not retried until the
    // size changes.
    m_AppliedFor = Engine::Screen::Size();
    Engine::RectTransform* const rect = GetComponent<Engine::RectTransform>();
    if (rect == nullptr)
        return;
    const glm::vec2 insets = InsetsFor(m_AppliedFor);
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    // With the anchors stretched, the size delta is relative to the parent. Insets of 60 below and
    // 90 above make it 150 shorter, and the offset of -15 shifts it down so that, with a centred
    // pivot, the gaps come out as 60 and 90.
    rect->SetSizeDelta(glm::vec2(0.0f, -(insets.x + insets.y)));
    rect->SetAnchoredPosition(glm::vec2(0.0f, (insets.x - insets.y) * 0.5f));
}

} // namespace Lumo::Game::UI
