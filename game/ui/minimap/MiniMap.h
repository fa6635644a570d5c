#pragma once
// The menu's strip of the current world's levels: a left and a right end piece, then one dot per
// level (done, the pulsing current one, the next ones, bosses and gifts), on the strip's
// horizontal layout. It is rebuilt whenever it is enabled and after every game reset (the level
// may have advanced); a build removes the old children and waits three frames, so they are gone
// before the layout places the new ones.

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Lumo::Engine
{
class LayoutStrip;
class Reflector;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class MiniMapLevelIcon;

class MiniMap : public Engine::Component
{
public:
    struct SpaceData
    {
        Engine::Ref<Engine::LayoutStrip> StripLayout; // the strip on this object when not assigned
        std::int32_t MinSpace = 0; // side padding of a world with fewer than MaxLevel steps
        std::int32_t MaxSpace = 0; // side padding of a longer world
        std::int32_t MaxLevel = 0; // level-count threshold between the two paddings

        void Reflect(Engine::Reflector& io_Reflector);
    };
    struct TemplatesData
    {
        Engine::TemplateRef<MiniMapLevelIcon> LevelIcon; // a dot
        Engine::TemplateRef<> LeftIcon;                  // the end pieces
        Engine::TemplateRef<> RightIcon;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    static constexpr int k_FramesAfterClearing = 3;

    // Whether a build is running (between the enable or reset and the dots being placed).
    bool IsBuilding() const { return IsRoutineRunning(m_Build); }

    void Reflect(Engine::Reflector& io_Reflector);

    // Scene data.
    SpaceData m_SpaceData;
    TemplatesData m_TemplatesData;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void restartBuild();
    void onGameReset();
    Engine::Routine build();
    void spawnLevels(Engine::LayoutStrip& io_Strip);

    Engine::RoutineHandle m_Build;
};

} // namespace Lumo::Game::UI
