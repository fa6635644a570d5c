#pragma once
// One reel of the slot machine: a strip of ten symbol icons that scrolls downward and wraps, drawn
// on a curve (icons bend sideways and flatten as they leave the centre line, y = 0). The machine
// builds it (Init), starts it (StartRun) and asks it to stop on a prize type (Stop): the reel feeds
// that symbol in at the top, locks the first icon of the type that reaches the centre from above
// and eases it exactly onto the centre line; Reward then names the symbol shown.

#include "engine/assets/EnumNames.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/ui/slot/PrizeData.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{
class RectTransform;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class SlotPrizeIcon;

class SlotLine : public Engine::Component
{
public:
    static constexpr int k_IconCount = 10;

    enum class eState : std::int32_t
    {
        WaitStart = 0,
        Run = 1,
        Stop = 2
    };

    // Icons flatten vertically between two distances from the centre line.
    struct ScaleData
    {
        bool m_IsWork = false;
        float m_Scale = 1.0f;               // vertical scale far from the centre
        float m_PositionScaleStart = 0.0f;  // distance where flattening begins
        float m_PositionScaleFinish = 1.0f; // distance where it reaches m_Scale

        float ScaleAt(float i_Y) const;
        void Reflect(Engine::Reflector& io_Reflector);
    };

    void Reflect(Engine::Reflector& io_Reflector);

    // Builds a new strip holding every symbol at least once, icon 0 on the centre line.
    void Init(const std::vector<PrizeData>& i_Prizes);
    // Runs at the reel's own speed with nothing locked.
    void StartRun();
    // Stops on a symbol of i_PrizeData's type (see above).
    void Stop(const PrizeData& i_PrizeData);
    // The symbol the locked icon shows; null while nothing is locked.
    const PrizeData* Reward() const;
    // The locked icon; null while nothing is locked.
    const SlotPrizeIcon* RewardIcon() const { return m_Reward.Get(); }
    void StartPulseAnimation();

    // Places the icons for the current progress.
    void Draw();

    eState State() const { return m_State; }
    float Progress() const { return m_Progress; }
    float VelocityNow() const { return m_VelocityNow; }
    const std::vector<Engine::Ref<SlotPrizeIcon>>& PrizeIcons() const { return m_PrizeIcons; }
    // The duration of the last ease onto the centre line.
    float LastLockSeconds() const { return m_LastLockSeconds; }
    // The strip's top (x0, y0): the start rectangle's anchored position.
    glm::vec2 StartPosition() const;
    float DeltaPosition() const { return m_DeltaPosition; }

    std::int32_t m_Index = 0; // the reel's number, which selects its speed

protected:
    void Update() override;
    void OnDisable() override;

private:
    float speed() const;
    Engine::Routine stopRoutine(PrizeData i_PrizeData);
    SlotPrizeIcon* highestIcon() const;
    SlotPrizeIcon* nearestIcon() const;
    const PrizeData* symbolOf(const SlotPrizeIcon& i_Icon) const;
    void lock(SlotPrizeIcon& i_Icon, bool i_Hard);
    void advance(float i_Turns);

    Engine::Ref<Engine::RectTransform> m_PositionStart;
    Engine::Ref<Engine::Transform> m_Icons;
    float m_DeltaPosition = 100.0f; // spacing unit of the strip, in canvas units
    Engine::TemplateRef<SlotPrizeIcon> m_SlotPrizeIconTemplate;
    ScaleData m_Scale;

    float m_Progress = 0.0f;
    eState m_State = eState::Run;
    std::vector<PrizeData> m_Prizes;
    std::vector<Engine::Ref<SlotPrizeIcon>> m_PrizeIcons;
    Engine::Ref<SlotPrizeIcon> m_Reward;
    float m_VelocityNow = 0.0f; // turns per second
    float m_LastLockSeconds = 0.0f;
    Engine::RoutineHandle m_StopRoutine;
    Engine::Tween m_LockTween;
};
LUMO_ENUM_NAMES(SlotLine::eState, WaitStart, Run, Stop)

} // namespace Lumo::Game::UI
