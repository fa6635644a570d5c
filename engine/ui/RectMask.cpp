/*
 * Hands the mask to the RectTransform beside it; if there is none yet, RectTransform::Awake
 * attaches it later.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Lumo::Engine
{

void RectMask::Awake()
{
    if (RectTransform* rect = GetComponent<RectTransform>())
        rect->Attach(*this);
}

} // namespace Lumo::Engine
