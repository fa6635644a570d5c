/*
 * Swaps the previewed character model and reveals it one frame later. UpdateSkin spawns the copy,
 * shrinks the whole preview to zero scale and starts a routine, which restores the scale and sets
 * the animator's dance parameters. The remembered scale and the routine handle let repeated calls
 * replace one another cleanly.
 */
#include "game/ui/shop/SkinPreview.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/characters/SkinBase.h"
#include "game/characters/eLayers.h"
#include "game/data/GameConfigDev.h"
#include "game/managers/LevelSpawner.h"

namespace Lumo::Game::UI
{

namespace
{
void setLayerRecursively(Engine::Transform& io_Node, const int i_Layer)
{
    // Applied node by node, since a layer set on the root is not passed on to its children.
    io_Node.GetGameObject().SetLayer(i_Layer);
    for (Engine::Transform* const child : io_Node.Children())
        setLayerRecursively(*child, i_Layer);
}
} // namespace

void SkinPreviewBase::Reflect(Engine::Reflector& io_Reflector)
{
    io_Reflector.Field("m_SkinParent", m_SkinParent);
    io_Reflector.Field("m_Animator", m_Animator);
}

Engine::GameObject* SkinPreviewBase::spawnSkin(const std::string& i_SkinName)
{
    // Recorded before any check, so SkinName gives the last requested skin even if no model could
    // be made.
    m_SkinName = i_SkinName;
    Engine::Transform* const parent = m_SkinParent.Get();
    if (parent == nullptr)
        return nullptr;
    // The old model goes before the lookup, so an unknown skin leaves the parent empty instead of
    // showing the previous one.
    Managers::LevelSpawner::RemoveAllChild(*parent);
    const Data::GameConfigDev* const dev = Data::GameConfigDev::Instance();
    const Data::SkinsCharacterDevData::SkinTemplate* const skin =
        dev != nullptr && dev->SkinsCharacterDev.IsHaveSkin(i_SkinName)
            ? dev->SkinsCharacterDev.GetSkin(i_SkinName)
            : nullptr;
    if (skin == nullptr)
        return nullptr;
    Characters::SkinBase* const model =
        Engine::Instantiate(*skin, GetGameObject().GetScene(), Engine::Placement(parent));
    if (model == nullptr)
        return nullptr;
    setLayerRecursively(model->GetTransform(), static_cast<int>(eLayers::UI));
    model->SetSkinName(i_SkinName, m_Animator.Get());
    return &model->GetGameObject();
}

void SkinPreview::Reflect(Engine::Reflector& io_Reflector)
{
    SkinPreviewBase::Reflect(io_Reflector);
    io_Reflector.Field("m_DanceIndexes", m_DanceIndexes);
}

void SkinPreview::UpdateSkin(const std::string& i_SkinName, const bool i_Dance)
{
    m_Dance = i_Dance;
    spawnSkin(i_SkinName);
    Engine::Transform& transform = GetTransform();
    // A negative value means not read yet. It must be read before the scale is zeroed, and only
    // once: a second call within the same frame would otherwise record 0 and the preview would
    // stay invisible.
    if (m_ScaleDefault < 0.0f)
        m_ScaleDefault = transform.LocalScale().x;
    transform.SetLocalScale(glm::vec3(0.0f));
    // A reveal still pending from an earlier call is dropped, so one routine at most is left to
    // run.
    if (IsRoutineRunning(m_Show))
        StopRoutine(m_Show);
    // While inactive no routine starts, and the preview stays at zero scale until a later call.
    m_Show = IsActiveAndEnabled() ? StartRoutine(showNextFrame()) : Engine::RoutineHandle{};
}

Engine::Routine SkinPreview::showNextFrame()
{
    co_await Engine::NextFrame();
    GetTransform().SetLocalScale(glm::vec3(m_ScaleDefault));
    if (Engine::Animator* const animator = m_Animator.Get())
    {
        animator->SetBool("Dance", m_Dance);
        // The pick relies on Range leaving out its upper bound: three dances give Range(0, 3) and
        // indexes 0 to 2. An empty list leaves DanceIndex as it was.
        if (!m_DanceIndexes.empty())
            animator->SetInteger("DanceIndex", m_DanceIndexes[static_cast<std::size_t>(Engine::Random::Range(
                                                   0, static_cast<int>(m_DanceIndexes.size())))]);
    }
}

} // namespace Lumo::Game::UI
