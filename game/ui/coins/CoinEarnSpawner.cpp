/*
 * Turns a gem pick-up into a coin icon in flight. The gem's world position is projected to the
 * screen and then into this element's local space, where the icon is placed as a child. Init()
 * then takes over, and the icon itself credits the coins when it lands.
 */
#include "game/ui/coins/CoinEarnSpawner.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameConfigDev.h"
#include "game/objects/Gem.h"
#include "game/ui/coins/CoinEarnIcon.h"

namespace Lumo::Game::UI
{

void CoinEarnSpawner::Awake()
{
    // The listener stays until OnDestroy(), so pick-ups also arrive while this is inactive; the
    // check in Spawn() drops them.
    Objects::Gem::PickupListeners.Add(this, &CoinEarnSpawner::pickup);
}

void CoinEarnSpawner::OnDestroy()
{
    Objects::Gem::PickupListeners.Remove(this, &CoinEarnSpawner::pickup);
}

void CoinEarnSpawner::pickup(Objects::Gem& i_Gem)
{
    Spawn(i_Gem);
}

CoinEarnIcon* CoinEarnSpawner::Spawn(const Objects::Gem& i_Gem)
{
    const Data::GameConfigDev* const config = Data::GameConfigDev::Instance();
    const Engine::RectTransform* const rect = GetComponent<Engine::RectTransform>();
    const Engine::Camera* const camera = Engine::Camera::Main(GetScene(), m_MainCamera);
    if (!GetGameObject().ActiveInHierarchy() || config == nullptr || rect == nullptr || camera == nullptr)
        return nullptr;
    // Interface canvases are screen overlays, so the screen point goes straight into the HUD.
    const glm::vec3 screen = camera->WorldToScreenPoint(i_Gem.IconSpawnPosition());
    const std::optional<glm::vec2> local = rect->ScreenToLocalPoint(glm::vec2(screen));
    CoinEarnIcon* const icon = CoinEarnIcon::Take(GetTransform(), config->CoinEarn.CoinEarnIconTemplate);
    if (icon == nullptr)
        return nullptr;
    Engine::Transform& transform = icon->GetTransform();
    // If the screen point cannot be converted, the icon starts at its target and still credits
    // after the flight time.
    const glm::vec2 start = local.value_or(glm::vec2(0.0f));
    // Placing comes before Init(), which flies from wherever the icon stands; a reused icon still
    // has its old position.
    transform.SetLocalPositionAndRotation(glm::vec3(start, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The flight time only changes the look, so it comes from the presentation stream.
    const Objects::RangeValue& time = config->CoinEarn.TimePickup;
    icon->Init(i_Gem.Count(), Engine::Random::PresentationRange(time.Min, time.Max));
    return icon;
}

void CoinEarnSpawner::Reflect([[maybe_unused]] Engine::Reflector& io_Reflector) {}

} // namespace Lumo::Game::UI
