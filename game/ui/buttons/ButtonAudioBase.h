#pragma once
// A button whose image shows whether a sound channel is muted: MuteImage while muted,
// NormalImage otherwise, at the sprite's own size. The music and sound buttons say which channel.

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/ui/buttons/ButtonBase.h"

namespace Lumo::Engine
{
class Image;
}

namespace Lumo::Game::UI
{

class ButtonAudioBase : public ButtonBase
{
public:
    void Down() override;

    void Reflect(Engine::Reflector& io_Reflector);

    // Scene data.
    Engine::Ref<Engine::Image> Image;
    Engine::AssetRef<Engine::Sprite> NormalImage;
    Engine::AssetRef<Engine::Sprite> MuteImage;

protected:
    void Start() override;
    // The channel this button shows; the base shows none as muted.
    virtual bool isMuted() const { return false; }
    void updateState(bool i_Mute);
};

} // namespace Lumo::Game::UI
