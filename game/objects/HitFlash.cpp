#include "game/objects/HitFlash.h"

#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterBase.h"

#include <algorithm>

namespace Lumo::Game::Objects
{

void HitFlash::OnEnable()
{
    Characters::CharacterBase::DamageListeners.Add(
        this,
        [this](const Characters::CharacterBase::DamageData&, Characters::CharacterBase& i_Victim, int)
        {
            if (&i_Victim.GetGameObject() == &GetGameObject())
                Flash();
        });
}

void HitFlash::OnDisable()
{
    Characters::CharacterBase::DamageListeners.RemoveAll(this);
    restore();
}

void HitFlash::Flash()
{
    if (Seconds <= 0.0f || Amount <= 0.0f)
        return;
    if (!IsFlashing())
    {
        // The renderers of the body as it is now: a skin may have been swapped since the last hit.
        m_Painted.clear();
        // Only the renderers with a material of their own (the body parts an enemy paints in its
        // kind's colour): giving the rest copies would cost every enemy its shared, batched draws.
        for (Engine::MeshRenderer* const renderer :
             GetGameObject().GetComponentsInChildren<Engine::MeshRenderer>())
            if (renderer->HasMaterialInstance())
                if (std::shared_ptr<Engine::Material> material = renderer->SharedMaterial())
                    m_Painted.push_back({material, material->GetColor()});
    }
    m_Left = Seconds;
    paint(1.0f);
}

void HitFlash::Update()
{
    if (!IsFlashing())
        return;
    m_Left -= Engine::Time::UnscaledDeltaTime();
    if (m_Left <= 0.0f)
    {
        restore();
        return;
    }
    paint(m_Left / Seconds);
}

void HitFlash::paint(const float i_Share)
{
    const float amount = std::clamp(Amount * i_Share, 0.0f, 1.0f);
    for (const Painted& painted : m_Painted)
    {
        Engine::Color color = Engine::Color::LerpUnclamped(painted.Original, FlashColor, amount);
        color.a = painted.Original.a;
        painted.Material->SetColor(color);
    }
}

void HitFlash::restore()
{
    for (const Painted& painted : m_Painted)
        painted.Material->SetColor(painted.Original);
    m_Painted.clear();
    m_Left = 0.0f;
}

void HitFlash::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("FlashColor", FlashColor);
    io_Reflector.Field("Amount", Amount);
    io_Reflector.Field("Seconds", Seconds);
}

} // namespace Lumo::Game::Objects
