#pragma once
// A character with a pistol in each hand: the player's base. It holds the two weapons, the aim
// controllers of both hands and the upper body, and the fire timer. While firing, each late step
// (after animation) bends the aim chains and, when the timer runs out, fires one volley: the right
// pistol, then the left. The timer follows scaled game time, so slow motion slows the volleys too.
//
// It is also what the drag input's aim marker follows (AimMarkerSource): the fire events and the
// point each pistol's aim ray meets.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/characters/CharacterBase.h"
#include "game/ui/AimMarkerSource.h"

#include <optional>
#include <string>

namespace Lumo::Game::Objects
{
class WeaponBase;
}

namespace Lumo::Game::Characters
{

class AimController;

class CharacterDoubleGun : public CharacterBase, public UI::AimMarkerSource
{
public:
    struct AttackData
    {
        bool IsWork = false;           // firing
        float DelayToAttackNow = 0.0f; // seconds to the next volley

        bool IsCanAttack() const { return DelayToAttackNow < 0.0f; }
    };

    // (character, bullets fired) after every volley.
    static inline Engine::Event<CharacterDoubleGun&, int> VolleyListeners;

    using FireListener = Engine::Event<CharacterDoubleGun&>;
    // Firing started, firing stopped, and every late step ended (after the aims and the volley).
    FireListener FireStartListeners;
    FireListener FireStopListeners;
    FireListener LateFrameCompletedListeners;

    bool IsFire() const override { return m_AttackData.IsWork; }
    const AttackData& GetAttackData() const { return m_AttackData; }
    Objects::WeaponBase* WeaponRigth() const { return m_WaponRigth.Get(); }
    Objects::WeaponBase* WeaponLeft() const { return m_WaponLeft.Get(); }

    // Seconds between volleys.
    virtual float DelayToAttack() const { return 0.2f; }
    // Speed of the bullets, units per second.
    virtual float BulletVelocity() const { return 15.0f; }
    // Fades the firing pose in and announces the start; the volleys follow in the late steps.
    virtual void StartFire();
    virtual void StopFire();

    // The pistols move out of the old skin first, so destroying it does not take them along.
    void UpdateSkin(const std::string& i_SkinName) override;

    void AddFireListeners(Engine::Component& i_Owner, FireHandlers i_Handlers) override;
    void RemoveFireListeners(const Engine::Component& i_Owner) override;
    std::optional<AimPoint> GetTargetPosition(bool i_Left, bool i_RemoveDirY, float i_Distance) override;

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    // Seconds of the firing pose's fade in and out.
    static constexpr float k_HandAttackFadeTime = 0.2f;

    void Start() override;
    void LateUpdate() override;
    // The pistols go to the skin's pistol nodes and the aims take the skin's chains.
    void skinUpdatedFinish() override;

    // The aims take the current skin's chains (nothing without a skin).
    void takeAimBones();
    // One volley: right pistol, then left, each along its aim ray and level.
    void fireVolley();

    Engine::Ref<Objects::WeaponBase> m_WaponRigth;
    Engine::Ref<Objects::WeaponBase> m_WaponLeft;
    Engine::Ref<AimController> m_AimLeft;
    Engine::Ref<AimController> m_AimRight;
    Engine::Ref<AimController> m_AimBody;
    AttackData m_AttackData;

private:
    void setHandAttackWeight(float i_Weight);
};

} // namespace Lumo::Game::Characters
