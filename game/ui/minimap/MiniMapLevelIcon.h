#pragma once
// One dot of the world mini-map: a root image and an icon image whose sprites show the dot's
// look (done, current, next, boss, gift), optional marker objects for the current, boss and gift
// levels, and a looping pulse (a framework tween animation) for the current level. MiniMap sets
// each dot up when it builds the strip.

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <cstdint>
#include <vector>

namespace Lumo::Engine
{
class Image;
class Reflector;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{
class AnimatorBase;
}

namespace Lumo::Game::UI
{

class MiniMapLevelIcon : public Engine::Component
{
public:
    enum class eType : std::int32_t
    {
        Done = 0,
        Current = 1,
        Next = 2,
        Boss = 3,
        Gift = 4
    };

    struct SpriteData
    {
        eType Type = eType::Done;
        Engine::AssetRef<Engine::Sprite> Sprite;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    // The type of the first entry whose sprite the icon shows, else Done.
    eType Type() const;
    // Shows the first entry's sprite on the icon, then every entry of the type on icon and root,
    // and gives both images their sprite's size. A type without an entry keeps the first sprite.
    void SetType(eType i_Type);

    // Each false when its marker is absent.
    bool Current() const;
    bool Boss() const;
    bool Gift() const;
    void SetCurrent(bool i_Shown);
    void SetBoss(bool i_Shown);
    void SetGift(bool i_Shown);

    void StartScaleAnimation();
    void StopScaleAnimation();

    void Reflect(Engine::Reflector& io_Reflector);

    // Scene data.
    Engine::Ref<Engine::Image> m_Root;
    Engine::Ref<Engine::Image> m_Icon;
    std::vector<SpriteData> m_Sprites;
    Engine::Ref<OrvaneSDKSlim::AnimatorBase> m_Scaler; // the pulse
    Engine::Ref<Engine::GameObject> m_Current;
    Engine::Ref<Engine::GameObject> m_Boss;
    Engine::Ref<Engine::GameObject> m_Gift;
};
LUMO_ENUM_NAMES(MiniMapLevelIcon::eType, Done, Current, Next, Boss, Gift)

} // namespace Lumo::Game::UI
