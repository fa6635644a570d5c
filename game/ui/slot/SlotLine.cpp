/*
 * Scrolls a wrapping strip of icons by a single number, m_Progress, measured in turns. Update
 * advances it while the state is Run, the lock tween takes it over once the state is Stop, and
 * Draw derives each icon's place from it. After Stop is called, stopRoutine watches the icons
 * while Update keeps scrolling, so the state stays Run until lock. Init has to fill the strip
 * first, and both Init and StartRun cancel a stop still under way.
 */
#include "game/ui/slot/SlotLine.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtils.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/animators/AnimatorScaler.h"
#include "game/ui/slot/SlotFeedback.h"
#include "game/ui/slot/SlotPrizeIcon.h"
#include "game/ui/slot/SlotRandom.h"
#include "game/ui/slot/SlotSettings.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Lumo::Game::UI
{

namespace
{

void giveImage(SlotPrizeIcon& io_Icon, const PrizeData& i_Symbol)
{
    if (Engine::Image* const image = io_Icon.Image.Get())
    {
        image->SetSprite(i_Symbol.Icon);
        image->SetNativeSize();
    }
}

float iconY(const SlotPrizeIcon& i_Icon)
{
    const Engine::RectTransform* const rect = i_Icon.Self.Get();
    return rect != nullptr ? rect->AnchoredPosition().y : 0.0f;
}

} // namespace

// Works on the distance from the centre, so both halves flatten alike. With m_Scale 0.5 between
// distances 100 and 300, y = -200 is halfway and gives 0.75.
float SlotLine::ScaleData::ScaleAt(const float i_Y) const
{
    if (!m_IsWork)
        return 1.0f;
    const float t = Engine::Math::InverseLerp(m_PositionScaleStart, m_PositionScaleFinish, std::abs(i_Y));
    return Engine::Math::Lerp(1.0f, m_Scale, t);
}

void SlotLine::ScaleData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_IsWork", m_IsWork);
    io_Reflector.Field("m_Scale", m_Scale);
    io_Reflector.Field("m_PositionScaleStart", m_PositionScaleStart);
    io_Reflector.Field("m_PositionScaleFinish", m_PositionScaleFinish);
}

void SlotLine::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_PositionStart", m_PositionStart);
    io_Reflector.Field("m_Icons", m_Icons);
    io_Reflector.Field("m_DeltaPosition", m_DeltaPosition);
    io_Reflector.Field("m_SlotPrizeIconTemplate", m_SlotPrizeIconTemplate);
    io_Reflector.Field("m_Scale", m_Scale);
    io_Reflector.Field("m_Index", m_Index);
}

glm::vec2 SlotLine::StartPosition() const
{
    const Engine::RectTransform* const start = m_PositionStart.Get();
    return start != nullptr ? start->AnchoredPosition() : glm::vec2{0.0f, m_DeltaPosition};
}

float SlotLine::speed() const
{
    return SlotSettings().Speed(m_Index);
}

void SlotLine::Init(const std::vector<PrizeData>& i_Prizes)
{
    // An old stop routine or lock tween left running would act on the new strip.
    StopRoutine(m_StopRoutine);
    m_LockTween.Kill();
    m_Prizes = i_Prizes;
    m_Reward = {};
    m_PrizeIcons.clear();
    Engine::Transform* const parent = m_Icons.Get();
    if (parent == nullptr || m_SlotPrizeIconTemplate.IsEmpty() || m_Prizes.empty())
        return;
    // The loop relies on each child leaving the parent at once, which is why the destruction is
    // immediate.
    while (parent->ChildCount() > 0)
        GetScene().DestroyImmediate(parent->Child(parent->ChildCount() - 1).GetGameObject());

    for (int i = 0; i < k_IconCount; ++i)
    {
        SlotPrizeIcon* const icon =
            Engine::Instantiate(m_SlotPrizeIconTemplate, GetScene(), Engine::Placement(parent));
        if (icon == nullptr)
            continue;
        giveImage(*icon, m_Prizes[SlotRandomIndex(m_Prizes.size())]);
        m_PrizeIcons.emplace_back(icon);
    }
    // Every symbol at least once, each on an icon of its own.
    std::vector<std::size_t> free(m_PrizeIcons.size());
    // Holds the indices of icons that have not yet been given a guaranteed symbol. Erasing each
    // pick keeps a later symbol from overwriting an earlier one; with more symbols than icons, the
    // last ones are left out.
    std::iota(free.begin(), free.end(), std::size_t{0});
    for (const PrizeData& symbol : m_Prizes)
    {
        if (free.empty())
            break;
        const std::size_t pick = SlotRandomIndex(free.size());
        if (SlotPrizeIcon* const icon = m_PrizeIcons[free[pick]].Get())
            giveImage(*icon, symbol);
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Solves Draw's formula for y = 0 at icon 0: with the top at 500 and a spacing of 100,
    // progress is 500 / 1100, about 0.45.
    m_Progress = StartPosition().y / (m_DeltaPosition * 11.0f);
    Draw();
    m_State = eState::WaitStart;
}

void SlotLine::StartRun()
{
    StopRoutine(m_StopRoutine);
    m_LockTween.Kill();
    m_State = eState::Run;
    m_Reward = {};
    m_VelocityNow = speed();
}

void SlotLine::Draw()
{
    const glm::vec2 start = StartPosition();
    // The lock tween can carry m_Progress a little past 1, so it is wrapped here too, by one turn
    // at most.
    float p = m_Progress;
    if (p < 0.0f)
        p += 1.0f;
    else if (p > 1.0f)
        p -= 1.0f;
    for (const Engine::Ref<SlotPrizeIcon>& ref : m_PrizeIcons)
    {
        SlotPrizeIcon* const icon = ref.Get();
        Engine::RectTransform* const rect = icon != nullptr ? icon->Self.Get() : nullptr;
        if (rect != nullptr)
        {
            // A turn spans 11 spacings but holds ten icons, so neighbours stand 1.1 spacings
            // apart: 110 units at a spacing of 100. A growing p moves an icon down.
            const float y = start.y - m_DeltaPosition * p * 11.0f;
            // The sideways bend grows with the square of the distance: halfway to the top, c is
            // 0.5 and x is a quarter of start.x. A top at zero would divide by zero, so c is then
            // 1.
            const float c = start.y != 0.0f ? std::abs(y) / start.y : 1.0f;
            rect->SetAnchoredPosition({start.x * std::min(c * c, 1.0f), y});
            rect->GetTransform().SetLocalScale({1.0f, m_Scale.ScaleAt(y), 1.0f});
        }
        p += 1.0f / static_cast<float>(k_IconCount);
        if (p > 1.0f)
            p -= 1.0f;
    }
}

void SlotLine::advance(const float i_Turns)
{
    m_Progress += i_Turns;
    if (m_Progress > 1.0f)
        m_Progress -= 1.0f;
    Draw();
}

void SlotLine::Update()
{
    if (m_State == eState::Run)
        advance(m_VelocityNow * Engine::Time::DeltaTime());
}

void SlotLine::OnDisable()
{
    m_LockTween.Kill();
}

void SlotLine::Stop(const PrizeData& i_PrizeData)
{
    // Reward stays null from here until lock picks an icon.
    m_Reward = {};
    StopRoutine(m_StopRoutine);
    m_StopRoutine = StartRoutine(stopRoutine(i_PrizeData));
}

// Takes the symbol by value because the routine outlives the call to Stop, and a reference could
// dangle across its waits.
Engine::Routine SlotLine::stopRoutine(const PrizeData i_PrizeData)
{
    const Data::SlotMachineData& data = SlotSettings();
    const bool hard = data.TypeStop == Data::SlotMachineData::eTypeStop::Hard;
    if (!hard)
    {
        const float from = speed();
        const float time = data.StopSlow.TimeStop;
        // Update scrolls with the velocity set here: from 2 to 0.5 turns over one second, it is
        // 1.25 at half time. A zero time skips the loop, and with it the division.
        for (float t = 0.0f; t < time; t += Engine::Time::DeltaTime())
        {
            m_VelocityNow = Engine::Math::Lerp(from, data.StopSlow.SpeedStop, t / time);
            co_await Engine::NextFrame();
        }
        m_VelocityNow = data.StopSlow.SpeedStop;
    }
    // Puts the wanted symbol on the strip at its top, from where it scrolls down to the centre.
    if (SlotPrizeIcon* const top = highestIcon())
        giveImage(*top, i_PrizeData);
    for (;;)
    {
        SlotPrizeIcon* const nearest = nearestIcon();
        const PrizeData* const symbol = nearest != nullptr ? symbolOf(*nearest) : nullptr;
        // Matches the prize type, not the name, so another symbol of that type may be locked. An
        // icon below the centre is refused because easing it back would run the strip upward.
        if (symbol != nullptr && symbol->Prize == i_PrizeData.Prize && iconY(*nearest) >= 0.0f)
        {
            lock(*nearest, hard);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void SlotLine::lock(SlotPrizeIcon& i_Icon, const bool i_Hard)
{
    // Leaving Run keeps Update from advancing m_Progress while the tween drives it.
    m_State = eState::Stop;
    m_Reward = Engine::Ref<SlotPrizeIcon>(&i_Icon);
    PlaySlotHaptic(Managers::HapticSpawnManager::eEvent::SlotMachineItemStop);
    PlaySlotSound(OrvaneSDKSlim::SoundManager::eSoundName::ReelStop);
    // The turns still missing to y = 0: an icon at 55 with a spacing of 100 needs 55 / 1100 =
    // 0.05. At half a turn per second that takes 0.1 seconds.
    const float change = iconY(i_Icon) / (m_DeltaPosition * 11.0f);
    // The floor keeps the division below from meeting a zero speed.
    const float velocity = std::max(m_VelocityNow, 1e-3f);
    float seconds = std::abs(change) / velocity;
    // A hard stop lasts at least TimeStop, so its bounce has time to show even when the icon is
    // almost centred.
    if (i_Hard)
        seconds = std::max(SlotSettings().StopHard.TimeStop, seconds);
    m_LastLockSeconds = seconds;
    m_LockTween = Engine::Tweens()
                      .To(
                          GetGameObject(), [this] { return m_Progress; },
                          [this](const float i_Value) { m_Progress = i_Value; }, m_Progress + change, seconds)
                      .SetEase(i_Hard ? Engine::Ease::OutBounce : Engine::Ease::OutSine)
                      .OnUpdate([this] { Draw(); })
                      .OnComplete([this] { Draw(); });
}

SlotPrizeIcon* SlotLine::highestIcon() const
{
    SlotPrizeIcon* best = nullptr;
    for (const Engine::Ref<SlotPrizeIcon>& ref : m_PrizeIcons)
        if (SlotPrizeIcon* const icon = ref.Get();
            icon != nullptr && (best == nullptr || iconY(*icon) > iconY(*best)))
            best = icon;
    return best;
}

SlotPrizeIcon* SlotLine::nearestIcon() const
{
    SlotPrizeIcon* best = nullptr;
    for (const Engine::Ref<SlotPrizeIcon>& ref : m_PrizeIcons)
        if (SlotPrizeIcon* const icon = ref.Get();
            icon != nullptr && (best == nullptr || std::abs(iconY(*icon)) < std::abs(iconY(*best))))
            best = icon;
    return best;
}

// Finds the symbol by the image shown, so symbols sharing an icon resolve to the first. The result
// points into m_Prizes and does not outlive the next Init.
const PrizeData* SlotLine::symbolOf(const SlotPrizeIcon& i_Icon) const
{
    const Engine::Image* const image = i_Icon.Image.Get();
    if (image == nullptr)
        return nullptr;
    const auto found = std::find_if(m_Prizes.begin(), m_Prizes.end(),
                                    [image](const PrizeData& i_Symbol)
                                    { return IsSameIcon(i_Symbol.Icon, image->GetSprite()); });
    return found != m_Prizes.end() ? &*found : nullptr;
}

const PrizeData* SlotLine::Reward() const
{
    const SlotPrizeIcon* const icon = m_Reward.Get();
    return icon != nullptr ? symbolOf(*icon) : nullptr;
}

void SlotLine::StartPulseAnimation()
{
    if (SlotPrizeIcon* const icon = m_Reward.Get())
        if (OrvaneSDKSlim::AnimatorScaler* const scaler = icon->Scaler.Get())
            scaler->RestartAnimation();
}

} // namespace Lumo::Game::UI
