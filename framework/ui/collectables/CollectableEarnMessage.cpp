/*
 * Plays one earn message from start to return: ShowMessage writes the amount and places the
 * object, playSimpleText sets the start state and chains three phases, and the end of the sequence
 * queues the object into the pool. m_AnimSequence holds the one running animation and is killed on
 * a restart and on disabling. Text and panel are both optional, and the code checks for them
 * before use.
 */
#include "framework/ui/collectables/CollectableEarnMessage.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/WorldText.h"
#include "framework/core/PoolManager.h"
#include "framework/ui/collectables/CollectableSettings.h"

namespace OrvaneSDKSlim
{

void CollectableEarnMessage::Awake()
{
    const Lumo::Engine::Transform& root = GetTransform();
    if (m_Text.IsNull())
        if (const Lumo::Engine::Transform* const text = root.Find("Text"))
            m_Text = text->GetGameObject().GetComponent<Lumo::Engine::WorldText>();
    if (m_Panel.IsNull())
        if (Lumo::Engine::Transform* const panel = root.Find("Background"))
            m_Panel = &panel->GetGameObject();
}

void CollectableEarnMessage::OnDisable()
{
    // Stops the phases here so that they do not go on driving the transform of a disabled message.
    m_AnimSequence.Kill();
}

void CollectableEarnMessage::ShowMessage(eCollectableType i_Type, std::int32_t i_Amount,
                                         eCollectableEarnMessageAnimType i_AnimType, glm::vec3 i_Position)
{
    const EarnMessageAnimData& data = CollectableSettings::Hud().AnimationData.EarnMessage(i_AnimType);
    // Must be set before playSimpleText, which multiplies the start scale and each phase's scale
    // by it.
    m_Scale = data.SizeMultiplier;
    m_CollectableType = i_Type;
    m_EarnAmount = i_Amount;
    m_SpawnPosition = i_Position;
    m_AnimType = i_AnimType;
    GetTransform().SetPosition(i_Position);
    // Zero scale keeps the message out of sight until playSimpleText gives it its start scale.
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    // A reused message still shows its last amount, which does no harm because m_TextFormat kept
    // the format from the first showing. Without a format the number is written in full, so 12,340
    // reads "+12340".
    if (Lumo::Engine::WorldText* const text = m_Text.Get())
        text->SetText(m_IsUseTextFormat
                          ? m_TextFormat.Text(text->GetText(), i_Amount, true, m_IsHideBigNumbers)
                          : CollectableAmounts::Format("+{0}", std::to_string(i_Amount)));
    if (data.AnimMode == eEarnMessageAnimMode::SimpleText)
        playSimpleText(data.SimpleTextAnimMode);
}

void CollectableEarnMessage::playSimpleText(const SimpleTextAnimData& i_Data)
{
    if (Lumo::Engine::GameObject* const panel = m_Panel.Get())
        panel->SetActive(i_Data.IsShowPanel);
    Lumo::Engine::WorldText* const text = m_Text.Get();
    if (text != nullptr)
        text->GetGameObject().SetActive(i_Data.IsShowPanel || i_Data.IsShowText);
    // Killed before the start values are written, so an earlier animation cannot overwrite them.
    m_AnimSequence.Kill();
    // Only the alpha changes; the text keeps its own colour.
    if (text != nullptr)
        text->SetColor(text->GetColor().WithAlpha(i_Data.StartFade));
    Lumo::Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(i_Data.StartScale * m_Scale));
    // Shifts the position ShowMessage has just set, so this method relies on being called after
    // it.
    transform.SetPosition(transform.Position() + glm::vec3(0.0f, i_Data.StartOffset, 0.0f));
    m_AnimSequence = Lumo::Engine::Tweens().CreateSequence();
    m_AnimSequence.SetTarget(*this);
    // The offsets add up over the phases: a start offset of 0.5 and phase offsets of 1, 2 and 0.5
    // end 4 units above the given position.
    appendPhase(i_Data.AppearDuration, i_Data.AppearScale, i_Data.AppearFade, i_Data.AppearOffset,
                i_Data.AppearEase);
    appendPhase(i_Data.MoveDuration, i_Data.MoveScale, i_Data.MoveFade, i_Data.MoveOffset, i_Data.MoveEase);
    appendPhase(i_Data.DisappearDuration, i_Data.DisappearScale, i_Data.DisappearFade, i_Data.DisappearOffset,
                i_Data.DisappearEase);
    m_AnimSequence.OnComplete([this] { onShowMessageComplete(); });
}

void CollectableEarnMessage::appendPhase(float i_Duration, float i_Scale, float i_Fade, float i_Offset,
                                         Lumo::Engine::Ease i_Ease)
{
    Lumo::Engine::Transform& transform = GetTransform();
    // Append opens the phase after the previous one and the joined tweens run beside it, so it has
    // to come first. The scale is a final value, not a factor on the last phase: 1.2 with an
    // m_Scale of 0.5 ends at 0.6.
    m_AnimSequence.Append(
        Lumo::Engine::TweenLocalScale(transform, i_Scale * m_Scale, i_Duration).SetEase(i_Ease));
    // Relative, so each phase rises from where the one before it stopped.
    m_AnimSequence.Join(Lumo::Engine::TweenPosition(transform, glm::vec3(0.0f, i_Offset, 0.0f), i_Duration)
                            .SetRelative()
                            .SetEase(i_Ease));
    if (Lumo::Engine::WorldText* const text = m_Text.Get())
        m_AnimSequence.Join(Lumo::Engine::TweenAlpha(*text, i_Fade, i_Duration).SetEase(i_Ease));
}

void CollectableEarnMessage::onShowMessageComplete()
{
    // Without a pool manager the finished message simply stays where it is.
    if (PoolManager* const pools = PoolManager::Instance())
        pools->Queue(ePoolType::CollectableEarnMessage, GetGameObject());
}

void CollectableEarnMessage::Reflect(Lumo::Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_Panel", m_Panel);
    io_Reflector.Field("m_Text", m_Text);
    // Only a starting value, since ShowMessage replaces it with the type it is given.
    io_Reflector.Field("m_CollectableType", m_CollectableType);
    io_Reflector.Field("m_IsUseTextFormat", m_IsUseTextFormat);
    io_Reflector.Field("m_IsHideBigNumbers", m_IsHideBigNumbers);
}

} // namespace OrvaneSDKSlim
