/*
 * Keeps one list of enabled canvases for all scenes and fits a root canvas to the screen. The
 * enable and disable hooks maintain the list. ApplyScreen picks the scale factor, sizes the
 * rectangle in canvas units and then cancels the position, rotation and scale inherited from
 * above. ScreenToCanvasPoint depends on the size and factor ApplyScreen stored last.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

namespace Lumo::Engine
{

namespace
{
// Kept by the enable hooks so the passes never search the scene for canvases.
std::vector<Canvas*>& Enabled()
{
    static std::vector<Canvas*> s_Enabled;
    return s_Enabled;
}
} // namespace

std::span<Canvas* const> Canvas::EnabledCanvases()
{
    return Enabled();
}

void Canvas::OnEnable()
{
    Enabled().push_back(this);
}

void Canvas::OnDisable()
{
    std::erase(Enabled(), this);
}

bool Canvas::IsRootCanvas() const
{
    // Starts at the parent, so the canvas does not find itself; a disabled canvas above does not
    // count.
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent())
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>();
            canvas != nullptr && canvas->IsEnabled())
            return false;
    return true;
}

RectTransform* Canvas::Rect() const
{
    return GetComponent<RectTransform>();
}

glm::vec2 Canvas::ScreenToCanvasPoint(glm::vec2 i_Screen) const
{
    // On a 1080 x 1920 screen at factor 2, pixel (1080, 1920) becomes (540, 960) / 2 = (270, 480).
    return (i_Screen - m_ScreenSize * 0.5f) / m_ScaleFactor;
}

void Canvas::ApplyScreen(glm::vec2 i_ScreenSize)
{
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    m_ScaleFactor = scaler != nullptr && scaler->IsEnabled() ? scaler->ScaleFor(i_ScreenSize) : 1.0f;
    m_ScreenSize = i_ScreenSize;

    RectTransform* rect = Rect();
    if (rect == nullptr)
    {
        // This runs on every canvas pass, so the flag limits the error to one per canvas.
        if (!m_ReportedNoRect)
            Log::Error("interface: canvas '{}' has no RectTransform and is not drawn",
                       GetGameObject().Name());
        m_ReportedNoRect = true;
        return;
    }
    rect->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(i_ScreenSize / m_ScaleFactor);

    // Its world space is the screen whatever lies above it in the scene.
    Transform& transform = GetTransform();
    // The pivot is the rectangle's middle, so placing it at half the screen size puts the lower
    // left corner at (0, 0).
    const glm::vec3 centre(i_ScreenSize * 0.5f, 0.0f);
    if (transform.Position() != centre)
        transform.SetPosition(centre);
    if (transform.Rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const Transform* parent = transform.Parent();
    glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
    if (parentScale.x == 0.0f || parentScale.y == 0.0f || parentScale.z == 0.0f)
        parentScale = glm::vec3(1.0f); // a collapsed parent cannot be undone by scaling
    // The parent's scale multiplies the local one: factor 2 under a parent scaled by 4 needs a
    // local scale of 0.5.
    const glm::vec3 scale = glm::vec3(m_ScaleFactor) / parentScale;
    if (transform.LocalScale() != scale)
        transform.SetLocalScale(scale);
}

void Canvas::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_SortingOrder", m_SortingOrder);
    io_Reflector.Field("m_ReceivesPointer", m_ReceivesPointer);
}

} // namespace Lumo::Engine
