#include "engine/platform/EngineRuntime.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/EngineSetup.h"
#include "engine/render/Screen.h"

#include <filesystem>

namespace Lumo::Engine
{
namespace
{

// The project's settings when the main database has them; a runtime over test fixtures without the
// file keeps the defaults rather than reporting a missing file.
void ApplyProjectPhysicsSettings(PhysicsWorld& io_World)
{
    const AssetDatabase* const database = AssetDatabase::Main();
    if (database == nullptr || !std::filesystem::exists(database->Root() / PhysicsSettings::ConfigPath))
        return;
    if (const PhysicsSettings* const settings = ConfigAsset<PhysicsSettings>::Instance())
        io_World.ApplySettings(*settings);
}

} // namespace

EngineRuntime::EngineRuntime()
    : m_Canvases(m_Engine.GetScene(), [] { return Screen::Size(); }), m_Physics(m_Engine)
{
    RegisterEngineTypes();
    AttachEngineSubsystems(m_Engine);
    InstallCanvasPhase(m_Engine, m_Canvases, Input());
    ApplyProjectPhysicsSettings(m_Physics);
}

} // namespace Lumo::Engine
