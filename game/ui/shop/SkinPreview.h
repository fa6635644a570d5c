#pragma once
// The shop's preview of a character skin: a copy of the skin's model placed under the preview's
// parent on the interface layer, dressed as the named skin and driven by the preview's animator,
// standing still for a skin not owned or dancing (one of the designers' dances) for an owned one.
// The copy appears a frame after it is made, once its animator has taken its pose.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Lumo::Engine
{
class Animator;
class Reflector;
class Transform;
} // namespace Lumo::Engine

namespace Lumo::Game::UI
{

class SkinPreviewBase : public Engine::Component
{
public:
    const std::string& SkinName() const { return m_SkinName; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    // Replaces the shown model with a copy of the named skin's model; null when there is none.
    Engine::GameObject* spawnSkin(const std::string& i_SkinName);

    Engine::Ref<Engine::Transform> m_SkinParent;
    Engine::Ref<Engine::Animator> m_Animator;
    std::string m_SkinName;
};

class SkinPreview : public SkinPreviewBase
{
public:
    void UpdateSkin(const std::string& i_SkinName, bool i_Dance);
    bool IsDancing() const { return m_Dance; }

    void Reflect(Engine::Reflector& io_Reflector);

private:
    Engine::Routine showNextFrame();

    std::vector<std::int32_t> m_DanceIndexes; // the dances an owned skin may play
    bool m_Dance = false;
    float m_ScaleDefault = -1.0f; // the preview's own scale, once known
    Engine::RoutineHandle m_Show;
};

} // namespace Lumo::Game::UI
