#pragma once
// One look of a gun: its model with the muzzle the bullets leave from and the grip the off hand
// holds. A weapon carries several and shows exactly one; the shop's gun previews name them by
// their object names and show their icons.

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <glm/vec3.hpp>

namespace Lumo::Engine
{
class Reflector;
}

namespace Lumo::Game::Objects
{

class WeaponSkin : public Engine::Component
{
public:
    enum class eTypeSkin
    {
        Pistol = 0,
        Rifle = 1
    };

    eTypeSkin TypeSkin() const { return m_TypeSkin; }
    // The muzzle node, or the skin's own node without one.
    Engine::Transform& BulletCreateTransform() const;
    glm::vec3 BulletCreatePosition() const;
    // The grip node for the off hand, or the skin's own node without one.
    Engine::Transform& LeftHandPosition() const;

    void Reflect(Engine::Reflector& io_Reflector);

    Engine::AssetRef<Engine::Sprite> Icon; // for the shop screens

protected:
    eTypeSkin m_TypeSkin = eTypeSkin::Pistol;
    Engine::Ref<Engine::Transform> m_BulletCreatePosition;
    Engine::Ref<Engine::Transform> m_LeftHandPosition;
};
LUMO_ENUM_NAMES(WeaponSkin::eTypeSkin, Pistol, Rifle)

} // namespace Lumo::Game::Objects
