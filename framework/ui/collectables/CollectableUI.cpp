/*
 * Takes a pooled icon through one use. Initialize resets and places it, then SendLinear, SendBurst
 * or Receive builds a sequence whose completion runs OnSendComplete or OnReceiveComplete. Both
 * completions park the icon, but the send path first stores the credit and afterwards calls the
 * sender back. Value is set by the caller and left alone by Initialize. Disabling the icon goes
 * through stop, which drops the flight and its callback.
 */
#include "framework/ui/collectables/CollectableUI.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/PoolManager.h"
#include "framework/core/StorageManager.h"
#include "framework/ui/collectables/CollectableFlights.h"
#include "framework/ui/collectables/CollectableSettings.h"

namespace OrvaneSDKSlim
{

void CollectableUI::Awake()
{
    if (m_RectTransform.IsNull())
        m_RectTransform = GetComponent<Lumo::Engine::RectTransform>();
    if (m_Image.IsNull())
        m_Image = GetComponent<Lumo::Engine::Image>();
}

void CollectableUI::OnDisable()
{
    stop();
}

void CollectableUI::stop()
{
    // Tweens bound to the rectangle are killed as well as the sequence, so none can keep moving
    // the icon once it has been reused. Clearing the callback also releases whatever it captured.
    m_AnimSequence.Kill();
    if (Lumo::Engine::RectTransform* const rect = m_RectTransform.Get())
        Lumo::Engine::Tweens().KillTarget(rect->Handle());
    m_MoveCompleteCallback = nullptr;
}

void CollectableUI::Initialize(const Lumo::Engine::RectTransform& i_Source, eCollectableType i_Type)
{
    stop();
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (rect == nullptr)
        return;
    CollectableFlights::PlaceOnSource(*rect, i_Source);
    // Stored before the image is looked up, so an icon without an Image still credits the right
    // balance.
    m_CollectableType = i_Type;
    Lumo::Engine::Image* const image = m_Image.Get();
    if (image == nullptr)
        return;
    // Undoes any transparency left from an earlier use of the pooled icon.
    image->SetAlpha(1.0f);
    // With no entry or no sprite for the type, the image keeps the sprite it already has.
    const CollectableData* const data = CollectableSettings::Hud().CollectableData.Find(i_Type);
    if (data != nullptr && data->CollectableSprite)
        image->SetSprite(data->CollectableSprite);
}

void CollectableUI::SendLinear(const LinearFlightData& i_Data, const Lumo::Engine::RectTransform& i_Target,
                               MoveCompleteCallback i_Callback)
{
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (rect == nullptr)
        return;
    m_MoveCompleteCallback = std::move(i_Callback);
    m_AnimSequence = CollectableFlights::LinearFlight(*rect, i_Data, i_Target);
    // The lambda holds a plain this, so the sequence must not outlive the component; OnDisable
    // kills it through stop.
    m_AnimSequence.OnComplete([this] { OnSendComplete(); });
}

// Follows the same steps as SendLinear and differs in the flight it builds, so a change to the
// callback handling belongs in both.
void CollectableUI::SendBurst(const BurstFlightData& i_Data, const Lumo::Engine::RectTransform& i_Target,
                              MoveCompleteCallback i_Callback)
{
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (rect == nullptr)
        return;
    m_MoveCompleteCallback = std::move(i_Callback);
    m_AnimSequence = CollectableFlights::BurstFlight(*rect, i_Data, i_Target);
    m_AnimSequence.OnComplete([this] { OnSendComplete(); });
}

// Takes no callback and does not read Value, so a receive burst has nothing to credit or report.
void CollectableUI::Receive(const ReceiveBurstAnimData& i_Data)
{
    Lumo::Engine::RectTransform* const rect = m_RectTransform.Get();
    if (rect == nullptr)
        return;
    m_AnimSequence = CollectableFlights::ReceiveBurst(*rect, m_Image.Get(), i_Data);
    m_AnimSequence.OnComplete([this] { OnReceiveComplete(); });
}

void CollectableUI::OnSendComplete()
{
    // The credit is stored before anything else runs, so whatever follows cannot lose it.
    if (StorageManager* const storage = StorageManager::Instance())
        storage->AddCollectable(m_CollectableType, Value);
    // Moved to a local before the icon is parked, because parking can disable the object, and
    // OnDisable would then clear the member and lose the callback. The member is reset by hand
    // since a moved-from std::function has no guaranteed state.
    MoveCompleteCallback callback = std::move(m_MoveCompleteCallback);
    m_MoveCompleteCallback = nullptr;
    backToPool();
    // Runs last, with the icon already handed back, so a callback that starts another send may
    // draw this same icon again.
    if (callback)
        callback(*this);
}

void CollectableUI::OnReceiveComplete()
{
    backToPool();
}

void CollectableUI::backToPool()
{
    if (PoolManager* const pools = PoolManager::Instance())
        pools->Queue(ePoolType::CollectableUI, GetGameObject());
}

void CollectableUI::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_RectTransform", m_RectTransform);
    io_Reflector.Field("m_Image", m_Image);
    io_Reflector.Field("m_CollectableType", m_CollectableType);
    io_Reflector.Field("Value", Value);
}

} // namespace OrvaneSDKSlim
