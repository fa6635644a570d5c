#pragma once
// The countdown ring of a one-more offer: it empties over the offer's time (TimeCoins or TimeRV by
// m_Type) and then shrinks its root away; a negative time means the offer stands without a ring.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/SlotMachineData.h"

namespace Lumo::Engine
{
class Image;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class OneMoreRV : public Engine::Component
{
public:
    void Reflect(Engine::Reflector& io_Reflector);

    bool IsHidden() const { return m_Hide; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float limit() const;

    Engine::Ref<Engine::Transform> m_Root; // what shrinks away
    Engine::Ref<Engine::Image> m_Progress; // the radial fill
    Data::OneMoreControllerData::eType m_Type = Data::OneMoreControllerData::eType::RV;
    float m_Time = 0.0f;
    bool m_Hide = false;
};

} // namespace Lumo::Game::UI
