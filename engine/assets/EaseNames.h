#pragma once
// Easing curves as fields: include this header where a reflected type has an Ease field
// ("Ease": "OutSine" in files). The names are those of EaseName; a test checks the two agree.

#include "engine/assets/EnumNames.h"
#include "engine/tween/Ease.h"

namespace Lumo::Engine
{

static_assert(static_cast<int>(Ease::Count) == 31, "a curve was added to Ease: add its name below");

LUMO_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
                InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
                InOutElastic, InBounce, OutBounce, InOutBounce)

} // namespace Lumo::Engine
