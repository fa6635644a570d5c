/*
 * Turns the main player's fire events into a marker on the canvas. The start of fire runs a
 * delayed routine that shows and fades in the icon. From then on each late-frame callback asks the
 * player for its aim point, picks the sprite and moves the marker, until the end of fire cancels
 * the routine and hides the icon. The subscription hangs on m_Player: findPlayer adds the
 * listeners and dropPlayer removes them, so the two must stay paired on enable, disable and level
 * continue.
 */
#include "game/ui/CrosshairAimDrag.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/GameManagerBase.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/eTags.h"
#include "game/data/GameConfig.h"
#include "game/ui/AimMarkerSource.h"

#include <optional>

namespace Lumo::Game::UI
{

using Characters::CharacterBase;
using OrvaneSDKSlim::GameManagerV1::GameManagerBase;

namespace
{
// Falls back to default-constructed settings when there is no config, so callers need no null
// check. The settings are read anew at each call.
Data::ButtonInputDragData DragSettings()
{
    const Data::GameConfig* const config = Data::GameConfig::Instance();
    return config != nullptr ? config->InputData.DragData : Data::ButtonInputDragData{};
}
} // namespace

void CrosshairAimDrag::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Left", m_Left);
    io_Reflector.Field("m_CrossIcon", m_CrossIcon);
    io_Reflector.Field("m_Self", m_Self);
    io_Reflector.Field("m_Parent", m_Parent);
    io_Reflector.Field("m_HaveTarget", m_HaveTarget);
    io_Reflector.Field("m_NoTarget", m_NoTarget);
    io_Reflector.Field("m_AimDistance", m_AimDistance);
}

// A null player passes through dynamic_cast as null, so one check covers both "no player" and "a
// player without the interface".
AimMarkerSource* CrosshairAimDrag::source() const
{
    return dynamic_cast<AimMarkerSource*>(m_Player.Get());
}

void CrosshairAimDrag::setIconActive(const bool i_Active)
{
    if (Engine::Image* const icon = m_CrossIcon.Get())
        icon->GetGameObject().SetActive(i_Active);
}

void CrosshairAimDrag::OnEnable()
{
    Component::OnEnable();
    setIconActive(false);
    findPlayer();
    GameManagerBase::OnLevelContinue.Add(this, &CrosshairAimDrag::levelContinueCallback);
}

void CrosshairAimDrag::OnDisable()
{
    GameManagerBase::OnLevelContinue.Remove(this, &CrosshairAimDrag::levelContinueCallback);
    dropPlayer();
    Component::OnDisable();
}

void CrosshairAimDrag::findPlayer()
{
    // A player already held has its listeners; going on would add them a second time.
    if (!m_Player.IsNull())
        return;
    for (CharacterBase* const character : GetScene().FindObjectsOfType<CharacterBase>())
    {
        if (!character->IsMainPlayer() || dynamic_cast<AimMarkerSource*>(character) == nullptr)
            continue;
        m_Player = character;
        break;
    }
    AimMarkerSource* const player = source();
    if (player == nullptr)
        return;
    player->AddFireListeners(
        *this, {[this] { fireStart(); }, [this] { fireStop(); }, [this] { lateFrameCompleted(); }});
    // Fire that began before the listeners were added sent no event here, so its start is
    // replayed.
    if (player->IsFire())
        fireStart();
}

void CrosshairAimDrag::dropPlayer()
{
    // The listeners go first, because source() reads m_Player.
    if (AimMarkerSource* const player = source())
        player->RemoveFireListeners(*this);
    m_Player = nullptr;
}

void CrosshairAimDrag::fireStart()
{
    if (!DragSettings().CrossHair)
        return;
    // A new start within the delay begins the wait again instead of leaving two routines running.
    StopRoutine(m_ShowRoutine);
    m_ShowRoutine = StartRoutine(showRoutine());
}

Engine::Routine CrosshairAimDrag::showRoutine()
{
    co_await Engine::WaitForSeconds(k_ShowDelay);
    Engine::Image* const icon = m_CrossIcon.Get();
    if (icon == nullptr)
        co_return;
    // The icon must be active before lateFrameCompleted is called below, which returns early for a
    // hidden one.
    icon->GetGameObject().SetActive(true);
    icon->SetSprite(m_NoTarget);
    m_HasTargetLook = false;
    if (Engine::RectTransform* const rect = icon->Rect())
        rect->SetSize(glm::vec2(DragSettings().CrossHairSize));
    // A fade from an earlier burst may still be running and would fight over the alpha set here.
    Engine::Tweens().KillTarget(icon->Handle());
    icon->SetColor(Engine::Color::White().WithAlpha(0.0f));
    Engine::TweenAlpha(*icon, 1.0f, k_FadeTime).SetEase(Engine::Ease::OutSine);
    // Places the marker at once, so it does not first appear where the last burst left it.
    lateFrameCompleted();
}

void CrosshairAimDrag::fireStop()
{
    // Fire can end during the delay; without this stop the icon would appear afterwards.
    StopRoutine(m_ShowRoutine);
    setIconActive(false);
}

void CrosshairAimDrag::lateFrameCompleted()
{
    AimMarkerSource* const player = source();
    Engine::Image* const icon = m_CrossIcon.Get();
    if (player == nullptr || icon == nullptr || !icon->GetGameObject().ActiveInHierarchy())
        return;
    const std::optional<AimMarkerSource::AimPoint> aim =
        player->GetTargetPosition(m_Left, true, m_AimDistance);
    // Without an aim point the marker keeps its last place and picture.
    if (!aim)
        return;
    const bool haveTarget = aim->Collider != nullptr && (CompareTag(*aim->Collider, eTags::Character) ||
                                                         CompareTag(*aim->Collider, eTags::Target));
    m_HasTargetLook = haveTarget;
    icon->SetSprite(haveTarget ? m_HaveTarget : m_NoTarget);
    const Engine::Camera* const camera = Engine::Camera::Main(GetScene(), m_MainCamera);
    Engine::RectTransform* const self = m_Self.Get();
    const Engine::RectTransform* const parent = m_Parent.Get();
    if (camera == nullptr || self == nullptr || parent == nullptr)
        return;
    // Goes from world to screen pixels, then into the parent's local space; if the second step
    // gives nothing, the marker stays put.
    const glm::vec3 screen = camera->WorldToScreenPoint(aim->Point);
    if (const std::optional<glm::vec2> local = parent->ScreenToLocalPoint(glm::vec2(screen)))
        self->SetAnchoredPosition(*local);
}

void CrosshairAimDrag::levelContinueCallback()
{
    // The old player must go first, since findPlayer returns early while one is held.
    dropPlayer();
    findPlayer();
}

} // namespace Lumo::Game::UI
