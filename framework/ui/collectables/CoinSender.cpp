/*
 * Shows an amount and pays it out as a stream of pooled coins flying to a target. SendCoins picks
 * the animation data and the target, gives m_Progress the whole amount and starts the send
 * routine. The routine puts a share on each coin and reports it as sent; landed reports the same
 * share back when the coin arrives. Progress therefore depends on the shares landed, not on the
 * routine having ended.
 */
#include "framework/ui/collectables/CoinSender.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/PoolManager.h"
#include "framework/ui/collectables/CoinContainer.h"
#include "framework/ui/collectables/CollectableSettings.h"
#include "framework/ui/collectables/EarnObjectUI.h"

namespace OrvaneSDKSlim
{

void CoinSender::Awake()
{
    const Lumo::Engine::Transform& root = GetTransform();
    if (m_CoinText.IsNull())
        if (const Lumo::Engine::Transform* const text = root.Find("Coin Text"))
            m_CoinText = text->GetGameObject().GetComponent<Lumo::Engine::Text>();
    if (m_CoinIcon.IsNull())
        if (const Lumo::Engine::Transform* const icon = root.Find("Coin Icon"))
            m_CoinIcon = icon->GetGameObject().GetComponent<Lumo::Engine::RectTransform>();
}

void CoinSender::SetCoins(std::int32_t i_CoinsAmount)
{
    m_CoinsValue = i_CoinsAmount;
    show(i_CoinsAmount);
}

void CoinSender::show(std::int32_t i_Value)
{
    // The format lives in a member because each call overwrites the label, whose first content is
    // the format.
    if (Lumo::Engine::Text* const text = m_CoinText.Get())
        text->SetText(m_TextFormat.Text(text->GetText(), i_Value, m_IsUseTextFormat, false));
}

void CoinSender::SendCoins(std::function<void()> i_CompleteCallback)
{
    const EarnObjectData& settings = CollectableSettings::Hud().EarnObject;
    const EarnObjectUIAnimData& data = m_CoinSenderType == eCoinSenderType::Override
                                           ? m_EarnObjectUIAnimData
                                           : settings.AnimData(m_CoinSenderType);
    // An override that is switched on but has no container assigned falls back to the default
    // target as well.
    CoinContainer* const container = m_IsOverrideTarget ? m_CoinsTarget.Get() : nullptr;
    Lumo::Engine::RectTransform* const target =
        container != nullptr ? container->CoinMoveTarget() : CoinContainer::DefaultCoinsTarget();
    // With no target or no icon nothing starts, and the callback is neither kept nor run.
    if (target == nullptr || m_CoinIcon.IsNull())
        return;
    // Progress must be started before the routine, which reports sent shares to it.
    m_Progress.Start(m_CoinsValue, std::move(i_CompleteCallback));
    StartRoutine(send(data, target));
}

// The data is taken by value because the routine goes on after SendCoins has returned; the target
// is a Ref so that each pass can check it again.
Lumo::Engine::Routine CoinSender::send(EarnObjectUIAnimData i_Data,
                                       Lumo::Engine::Ref<Lumo::Engine::RectTransform> i_Target)
{
    const EarnObjectBaseData& base = i_Data.Base();
    // A negative setting counts as 0, so -3 sends nothing.
    const std::int32_t count = std::max(base.CoinsNumber, 0);
    for (std::int32_t i = 0; i < count; ++i)
    {
        // Looked up again for each coin, since the icon, the target or the pool manager may be
        // gone after a pause; the routine then ends, while coins already in flight carry on.
        Lumo::Engine::RectTransform* const source = m_CoinIcon.Get();
        Lumo::Engine::RectTransform* const target = i_Target.Get();
        PoolManager* const pools = PoolManager::Instance();
        Lumo::Engine::GameObject* const object = source != nullptr && target != nullptr && pools != nullptr
                                                     ? pools->Dequeue(ePoolType::CoinUI)
                                                     : nullptr;
        EarnCoinUI* const coin = object != nullptr ? object->GetComponent<EarnCoinUI>() : nullptr;
        if (coin == nullptr)
            co_return;
        object->GetTransform().SetParent(&target->GetTransform());
        // The share is put on the coin before it flies, because landed reads it from there.
        // m_CoinsValue is read afresh for each coin while m_Progress got its total once, so the
        // amount must stay unchanged until the last coin is sent.
        coin->CoinCost = CollectableAmounts::ShareOf(m_CoinsValue, count, i);
        // The callback holds a Ref instead of a bare pointer: a coin may land after this sender is
        // destroyed, and that landing is then skipped here.
        coin->Animate(*source, *target, i_Data,
                      [sender = Lumo::Engine::Ref<CoinSender>(this)](EarnObjectUI& i_Coin)
                      {
                          if (CoinSender* const alive = sender.Get())
                              alive->landed(i_Coin);
                      });
        m_Progress.Sent(coin->CoinCost);
        // The share just sent is already counted: of 100 coins with 40 sent, the label shows 60.
        if (m_IsDecreaseSendAmount)
            show(m_CoinsValue - m_Progress.SentSum());
        // A pause of 0 still lasts one frame.
        co_await Lumo::Engine::WaitForSeconds(
            CollectableAmounts::DelayAfter(i, count, base.DelayBetweenCoins, base.DelayBetweenCoinsCurve));
    }
}

void CoinSender::landed(EarnObjectUI& i_Coin)
{
    const EarnObjectData& settings = CollectableSettings::Hud().EarnObject;
    // The callback passes the base type, so the share needs a cast; an object of another type
    // counts as 0.
    const auto* const coin = dynamic_cast<const EarnCoinUI*>(&i_Coin);
    m_Progress.Landed(coin != nullptr ? coin->CoinCost : 0,
                      {settings.IsPlayHapticsOnReceive, settings.ReceivedHaptics,
                       settings.EarningCompleteHaptics, settings.HapticsCooldown});
}

// m_Progress and m_TextFormat are left out because they are run-time state, not scene data.
void CoinSender::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_CoinText", m_CoinText);
    io_Reflector.Field("m_CoinIcon", m_CoinIcon);
    io_Reflector.Field("m_IsUseTextFormat", m_IsUseTextFormat);
    io_Reflector.Field("m_IsOverrideTarget", m_IsOverrideTarget);
    io_Reflector.Field("m_CoinsTarget", m_CoinsTarget);
    io_Reflector.Field("m_CoinSenderType", m_CoinSenderType);
    io_Reflector.Field("m_EarnObjectUIAnimData", m_EarnObjectUIAnimData);
    io_Reflector.Field("m_IsDecreaseSendAmount", m_IsDecreaseSendAmount);
    io_Reflector.Field("m_CoinsValue", m_CoinsValue);
}

} // namespace OrvaneSDKSlim
