/*
 * Attaches the group to the rectangle on its object, and decides whether groups permit interaction
 * by walking from an object up to the root. Alpha is clamped both in the setter and after
 * reflected data is written.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtils.h"
#include "engine/ui/RectTransform.h"

namespace Lumo::Engine
{

void CanvasGroup::Awake()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        rect->Attach(*this);
}

void CanvasGroup::SetAlpha(float i_Alpha)
{
    m_Alpha = Math::Clamp01(i_Alpha);
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& i_Object)
{
    for (const Transform* t = &i_Object.GetTransform(); t != nullptr; t = t->Parent())
    {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        // A group that is switched off is skipped entirely, so its ignore flag does not end the
        // walk either.
        if (group == nullptr || !group->IsActiveAndEnabled())
            continue;
        if (!group->m_Interactable)
            return false;
        // Tested after the interactable flag: a group that ignores its parents can still refuse by
        // its own setting.
        if (group->m_IgnoreParentGroups)
            return true;
    }
    return true;
}

void CanvasGroup::Reflect(Reflector& io_Reflector)
{
    io_Reflector.Field("m_Alpha", m_Alpha);
    io_Reflector.Field("m_Interactable", m_Interactable);
    io_Reflector.Field("m_BlocksPointer", m_BlocksPointer);
    io_Reflector.Field("m_IgnoreParentGroups", m_IgnoreParentGroups);
    if (io_Reflector.Writes())
        m_Alpha = Math::Clamp01(m_Alpha);
}

} // namespace Lumo::Engine
