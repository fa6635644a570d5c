/*
 * Turns the crosshair's place on the screen into a camera ray, the ray into the nearest hit that
 * may be aimed at, and that hit into a picture and an aim point. LateUpdate casts to choose the
 * look, and GetHitPoint casts again on demand, so its answer fits the crosshair's position at the
 * moment of the call. The two judge a hit differently: a hit not tagged Ground gives its own aim
 * point, while only enemies and targets change the picture. Show and Hide work apart from this, on
 * the icon's alpha and active state.
 */
#include "game/ui/Crosshair.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CameraShake.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eLayers.h"
#include "game/characters/eTags.h"
#include "game/data/GameConfig.h"

#include <glm/geometric.hpp>

namespace Lumo::Game::UI
{

using Characters::CharacterBase;

void Crosshair::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("Self", Self);
    io_Reflector.Field("m_Icon", m_Icon);
    io_Reflector.Field("m_HaveTarget", m_HaveTarget);
    io_Reflector.Field("m_NoTarget", m_NoTarget);
    io_Reflector.Field("m_NoTargetColor", m_NoTargetColor);
}

void Crosshair::OnEnable()
{
    Component::OnEnable();
    // The mask starts as None, so the ray has no layer to hit until this line has run. It stands
    // before the icon check, so aiming does not depend on an icon.
    m_LayerMaskTarget = Engine::Layers::MaskOf(eLayers::Character, eLayers::Ground, eLayers::Target);
    if (Engine::Image* const icon = m_Icon.Get())
    {
        const Data::GameConfig* const config = Data::GameConfig::Instance();
        const float size = config != nullptr ? config->InputData.CrosshairData.CrosshairSize
                                             : Data::ButtonInputCrosshairData{}.CrosshairSize;
        if (Engine::RectTransform* const rect = icon->Rect())
            rect->SetSize(glm::vec2(size));
        icon->SetSprite(m_NoTarget);
    }
}

std::optional<Engine::Ray> Crosshair::CameraRay() const
{
    // Held between frames: the ray is cast twice a frame.
    const Engine::Camera* const camera = Engine::Camera::Main(GetScene(), m_MainCamera);
    const Engine::RectTransform* const self = Self.Get();
    const glm::vec2 screen = Engine::Screen::Size();
    if (camera == nullptr || self == nullptr || screen.x <= 0.0f || screen.y <= 0.0f)
        return std::nullopt;
    // Interface canvases are screen overlays: a world point's x and y are its screen pixels.
    const glm::vec3 world = self->GetTransform().Position();
    // Viewport coordinates run from 0 to 1: on a 1080 x 1920 screen a crosshair at (540, 480)
    // becomes (0.5, 0.25). The check above keeps a zero screen size out of the division.
    Engine::Ray ray = camera->ViewportPointToRay(glm::vec2(world.x / screen.x, world.y / screen.y));
    // A shake only moves the camera, so the unshaken ray is the same ray moved back.
    if (const auto* const shake = camera->GetGameObject().GetComponent<Cameras::CameraShake>())
        ray.Origin -= shake->WorldOffset();
    return ray;
}

glm::vec3 Crosshair::GroundAimPoint(const Engine::Ray& i_Ray)
{
    // Solves Origin.y + t * Direction.y = 0.9 for t and goes that far along the ray. From a height
    // of 10.9 with Direction.y at -0.5, t is (0.9 - 10.9) / -0.5 = 20.
    return i_Ray.Origin + i_Ray.Direction * ((k_GroundAimHeight - i_Ray.Origin.y) / i_Ray.Direction.y);
}

bool Crosshair::isMainPlayerBody(const Engine::RaycastHit& i_Hit)
{
    // The tag and the character are read from the rigidbody's object, so a collider on a child
    // object still counts as its character.
    const Engine::Rigidbody* const body = i_Hit.Collider->AttachedRigidbody();
    if (body == nullptr || !CompareTag(body->GetGameObject(), eTags::Character))
        return false;
    const CharacterBase* const character = body->GetGameObject().GetComponent<CharacterBase>();
    return character != nullptr && character->IsMainPlayer();
}

std::optional<Crosshair::Hit> Crosshair::getHit(const Engine::Ray& i_Ray) const
{
    const Engine::PhysicsWorld* const world = Engine::PhysicsWorld::Of(GetScene());
    if (world == nullptr)
        return std::nullopt;
    std::optional<Hit> nearest;
    float nearestDistance = 0.0f;
    for (const Engine::RaycastHit& hit :
         world->RaycastAll(i_Ray.Origin, i_Ray.Direction, k_RayLength, m_LayerMaskTarget))
    {
        // The tags come first, so a collider tagged Ground or Target counts even on the main
        // player's body.
        const bool counts = CompareTag(*hit.Collider, eTags::Ground) ||
                            CompareTag(*hit.Collider, eTags::Target) || !isMainPlayerBody(hit);
        if (!counts)
            continue;
        const glm::vec3 offset = hit.Point - i_Ray.Origin;
        // Squared lengths sort like lengths: hits 3 and 4 units away compare as 9 and 16. Keeping
        // the smallest means RaycastAll's order does not matter.
        const float distance = glm::dot(offset, offset);
        if (!nearest || distance < nearestDistance)
        {
            nearest = Hit{hit.Point, hit.Collider};
            nearestDistance = distance;
        }
    }
    return nearest;
}

glm::vec3 Crosshair::GetHitPoint() const
{
    const std::optional<Engine::Ray> ray = CameraRay();
    if (!ray)
        return glm::vec3(0.0f);
    const std::optional<Hit> hit = getHit(*ray);
    if (hit && !hit->Collider.IsNull() && !CompareTag(*hit->Collider, eTags::Ground))
        return hit->Point;
    return GroundAimPoint(*ray);
}

void Crosshair::setLook(const bool i_HaveTarget)
{
    // Stored before the icon check, so HasTargetLook follows the ray even without an icon.
    m_HasTargetLook = i_HaveTarget;
    Engine::Image* const icon = m_Icon.Get();
    if (icon == nullptr)
        return;
    icon->SetSprite(i_HaveTarget ? m_HaveTarget : m_NoTarget);
    // The tint, not the colour: the colour's alpha belongs to the show and hide fades.
    icon->SetTint(i_HaveTarget ? Engine::Color::White() : m_NoTargetColor);
}

void Crosshair::updateLook()
{
    // Starting from the plain look lets the early returns below simply leave it.
    setLook(false);
    const std::optional<Engine::Ray> ray = CameraRay();
    const std::optional<Hit> hit = ray ? getHit(*ray) : std::nullopt;
    if (!hit || hit->Collider.IsNull())
        return;
    const Engine::Collider& collider = *hit->Collider;
    if (const Engine::Rigidbody* const body = collider.AttachedRigidbody();
        body != nullptr && CompareTag(body->GetGameObject(), eTags::Character))
    {
        const CharacterBase* const character = body->GetGameObject().GetComponent<CharacterBase>();
        if (character != nullptr && character->TypeCharacter() == CharacterBase::eTypeCharacter::Enemy)
            setLook(true);
        // A character's body settles the look here: a collider tagged Target on a character that
        // is not an enemy keeps the plain picture.
        return;
    }
    if (CompareTag(collider, eTags::Target))
        setLook(true);
}

void Crosshair::LateUpdate()
{
    updateLook();
}

void Crosshair::Show(const bool i_IsAnimation)
{
    Engine::Image* const icon = m_Icon.Get();
    if (icon == nullptr)
        return;
    // A hide still fading would switch the icon off on completion, so it is stopped before the
    // icon is shown.
    Engine::Tweens().KillTarget(icon->Handle());
    icon->GetGameObject().SetActive(true);
    if (i_IsAnimation)
        Engine::TweenAlpha(*icon, 1.0f, k_FadeTime).SetEase(Engine::Ease::OutSine);
    else
        icon->SetAlpha(1.0f);
}

void Crosshair::Hide(const bool i_IsAnimation)
{
    Engine::Image* const icon = m_Icon.Get();
    if (icon == nullptr)
        return;
    Engine::Tweens().KillTarget(icon->Handle());
    if (!i_IsAnimation)
    {
        icon->SetAlpha(0.0f);
        icon->GetGameObject().SetActive(false);
        return;
    }
    // The fade completes after this call has returned, and the icon may be destroyed by then, so
    // the callback holds a Ref and checks it.
    const Engine::Ref<Engine::Image> target(icon);
    Engine::TweenAlpha(*icon, 0.0f, k_FadeTime)
        .SetEase(Engine::Ease::OutSine)
        .OnComplete(
            [target]
            {
                if (Engine::Image* const faded = target.Get())
                    faded->GetGameObject().SetActive(false);
            });
}

} // namespace Lumo::Game::UI
