#pragma once
// One icon on a slot machine reel: its rectangle, which the reel moves and bends, its symbol image,
// and an optional pop animation the machine plays on the symbol a reel has stopped on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Lumo::Engine
{
class Image;
class RectTransform;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{
class AnimatorScaler;
}

namespace Lumo::Game::UI
{

class SlotPrizeIcon : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    Engine::Ref<Engine::RectTransform> Self;
    Engine::Ref<Engine::Image> Image;
    Engine::Ref<OrvaneSDKSlim::AnimatorScaler> Scaler; // the pop (optional)
};

} // namespace Lumo::Game::UI
