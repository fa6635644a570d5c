/*
 * Builds a row of icons for a world's levels inside a layout strip. Enabling the map and a game
 * reset while it is active both go through restartBuild, which replaces a running build with a new
 * one. The build clears the strip, waits some frames, adds the end icons and lets spawnLevels set
 * the padding and create the level icons from the world's first level to its last.
 */
#include "game/ui/minimap/MiniMap.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutStrip.h"
#include "framework/core/GameManagerBase.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelData.h"
#include "game/ui/minimap/MiniMapLevelIcon.h"

#include <vector>

namespace Lumo::Game::UI
{

using OrvaneSDKSlim::GameManagerV1::GameManagerBase;
using eType = MiniMapLevelIcon::eType;

void MiniMap::Awake()
{
    Component::Awake();
    // A strip set in the scene wins; otherwise the one on this object is used, and with neither
    // the build ends at once.
    if (m_SpaceData.StripLayout.IsNull())
        m_SpaceData.StripLayout = GetComponent<Engine::LayoutStrip>();
}

void MiniMap::OnEnable()
{
    Component::OnEnable();
    restartBuild();
    GameManagerBase::OnGameReset.Add(this, &MiniMap::onGameReset);
}

void MiniMap::OnDisable()
{
    GameManagerBase::OnGameReset.Remove(this, &MiniMap::onGameReset);
    Component::OnDisable();
}

void MiniMap::onGameReset()
{
    if (IsActiveAndEnabled())
        restartBuild();
}

void MiniMap::restartBuild()
{
    // Two builds at once would each add their icons to the same strip, so the old one is stopped
    // first.
    StopRoutine(m_Build);
    m_Build = StartRoutine(build());
}

Engine::Routine MiniMap::build()
{
    Engine::LayoutStrip* const strip = m_SpaceData.StripLayout.Get();
    if (strip == nullptr)
        co_return;
    // The children are gathered before the first is destroyed, so the walk never runs over a list
    // that is changing.
    std::vector<Engine::Transform*> children;
    for (std::size_t i = 0; i < strip->GetTransform().ChildCount(); ++i)
        children.push_back(&strip->GetTransform().Child(i));
    for (Engine::Transform* const child : children)
        GetScene().Destroy(child->GetGameObject());
    for (int frame = 0; frame < k_FramesAfterClearing; ++frame)
        co_await Engine::NextFrame();

    // The strip may have gone while the old children went.
    Engine::LayoutStrip* const rebuilt = m_SpaceData.StripLayout.Get();
    if (rebuilt == nullptr)
        co_return;
    Engine::Transform& parent = rebuilt->GetTransform();
    if (!m_TemplatesData.LeftIcon.IsEmpty())
        Engine::Instantiate(m_TemplatesData.LeftIcon, GetScene(), Engine::Placement(&parent));
    if (!m_TemplatesData.RightIcon.IsEmpty())
        Engine::Instantiate(m_TemplatesData.RightIcon, GetScene(), Engine::Placement(&parent));
    spawnLevels(*rebuilt);
}

void MiniMap::spawnLevels(Engine::LayoutStrip& io_Strip)
{
    Data::GameConfig* const config = Data::GameConfig::Instance();
    if (config == nullptr)
        return;
    Data::WorldsData& worlds = config->WorldsData;
    const std::int32_t start = worlds.WorldLevelStart();
    const std::int32_t finish = worlds.WorldLevelFinish();
    const std::int32_t current = Data::LevelData::Level();

    Engine::RectPadding padding = io_Strip.Padding();
    // The range holds finish - start + 1 levels, so exactly MaxLevel levels still get MinSpace:
    // with MaxLevel 5, levels 1 to 5 give 4 < 5, while 1 to 6 give 5 and take MaxSpace.
    const std::int32_t side =
        finish - start < m_SpaceData.MaxLevel ? m_SpaceData.MinSpace : m_SpaceData.MaxSpace;
    padding.Left = side;
    padding.Right = side;
    io_Strip.SetPadding(padding);

    if (m_TemplatesData.LevelIcon.IsEmpty())
        return;
    for (std::int32_t level = start; level <= finish; ++level)
    {
        MiniMapLevelIcon* const dot = Engine::Instantiate(m_TemplatesData.LevelIcon, GetScene(),
                                                          Engine::Placement(&io_Strip.GetTransform()));
        if (dot == nullptr)
            return;
        // Cleared on each icon because levels already passed skip the gift and boss lookup below,
        // and so show neither.
        dot->SetCurrent(false);
        dot->SetGift(false);
        dot->SetBoss(false);
        if (level == current)
        {
            dot->StartScaleAnimation();
            dot->SetCurrent(true);
        }
        else
            dot->StopScaleAnimation();
        if (level < current)
        {
            dot->SetType(eType::Done);
            continue;
        }
        const Data::LevelObjectData* const entry = worlds.GetLevel(level);
        // A level without an entry is flagged as neither gift nor boss.
        const bool gift = entry != nullptr && entry->IsGift;
        dot->SetGift(gift);
        dot->SetBoss(entry != nullptr && entry->IsBossLevel());
        // Boss wins over gift, and both win over Current, so a current boss level has the Boss
        // type and is marked as current only by SetCurrent and its scale animation. With level 3
        // current and no gifts or bosses, 2 is Done, 3 is Current and 4 is Next.
        if (worlds.LevelHaveBoss(level))
            dot->SetType(eType::Boss);
        else if (gift)
            dot->SetType(eType::Gift);
        else
            dot->SetType(level == current ? eType::Current : eType::Next);
    }
}

void MiniMap::SpaceData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("StripLayout", StripLayout);
    io_Reflector.Field("MinSpace", MinSpace);
    io_Reflector.Field("MaxSpace", MaxSpace);
    io_Reflector.Field("MaxLevel", MaxLevel);
}

void MiniMap::TemplatesData::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("LevelIcon", LevelIcon);
    io_Reflector.Field("LeftIcon", LeftIcon);
    io_Reflector.Field("RightIcon", RightIcon);
}

void MiniMap::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_SpaceData", m_SpaceData);
    io_Reflector.Field("m_TemplatesData", m_TemplatesData);
}

} // namespace Lumo::Game::UI
