/*
 * Draws one child index at random on Awake and activates that child alone: with three children, a
 * draw of 1 shows the second. Without children it does nothing.
 */
#include "game/ui/coins/CoinEarn3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace Lumo::Game::UI
{

void CoinEarn3D::Awake()
{
    const Engine::Transform& transform = GetTransform();
    const int count = static_cast<int>(transform.ChildCount());
    if (count == 0)
        return;
    const int shown = Engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i)
        transform.Child(static_cast<std::size_t>(i)).GetGameObject().SetActive(i == shown);
}

} // namespace Lumo::Game::UI
