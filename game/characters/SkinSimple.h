#pragma once
// A skin template holding several named variants of one body. A variant is a set of objects
// (clothes, props on bones, recoloured parts) shown together with the skeleton mapping the animator
// needs for it; the shop's catalogues name skins by these variant names. For the player each
// variant also lists the renderers that only the first-person view (behind the shoulder) or only
// the third-person view shows. Views toggle renderers and never change the variant.

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/characters/RagdollPartsData.h"
#include "game/characters/SkinBase.h"

#include <string>
#include <vector>

namespace Lumo::Engine
{
class GameObject;
class MeshRenderer;
struct Avatar;
} // namespace Lumo::Engine

namespace Lumo::Game::Characters
{

class SkinSimple : public SkinBase
{
public:
    struct SkinData
    {
        std::string Name;
        Engine::AssetRef<Engine::Avatar> Avatar;
        Engine::AssetRef<Engine::Sprite> Icon;
        float ScaleUI = 1.0f;
        std::vector<Engine::Ref<Engine::GameObject>> Objects;
        std::vector<Engine::Ref<Engine::MeshRenderer>> FirstPersonObjects;
        std::vector<Engine::Ref<Engine::MeshRenderer>> ThirdPersonObjects;
        RagdollPartsData m_RagdollPartsData;

        // All its objects are active (a variant without objects counts as shown).
        bool IsShown() const;
        void SetShown(bool i_Shown) const;

        void Reflect(Engine::Reflector& io_Reflector);
    };

    std::string SkinName() const override;
    void CreatePieces() override;
    std::vector<std::string> SkinNames() const override;
    // Shows the first variant of that name, or the first variant when none has it.
    void SetSkinName(const std::string& i_Name, Engine::Animator* i_Animator) override;
    Engine::AssetRef<Engine::Sprite> GetSkinIcon(std::string_view i_Name) const override;
    float GetSkinUIScale(std::string_view i_Name) const override;

    void ShowFirstPersonView();
    void ShowThirdPersonView();

    const std::vector<SkinData>& SkinDatas() const { return m_SkinDatas; }

    void Reflect(Engine::Reflector& io_Reflector);

protected:
    std::vector<SkinData> m_SkinDatas;

private:
    const SkinData* find(std::string_view i_Name) const;
    // The first shown variant, else null.
    const SkinData* shown() const;
    void showView(bool i_FirstPerson);
    Engine::Routine rebindAtEndOfFrame(Engine::Ref<Engine::Animator> i_Animator);
};

} // namespace Lumo::Game::Characters
