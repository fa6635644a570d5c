#pragma once
// The banner of the local ad network: a strip at the bottom of the screen, shown while a banner is
// created, filled and not hidden. The network (LocalAdNetwork) sets what it shows.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Lumo::Engine
{
class Reflector;
class Text;
} // namespace Lumo::Engine

namespace OrvaneSDKSlim
{

class LocalBannerStrip final : public Lumo::Engine::Component
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    void Show(const std::string& i_Text);
    void Hide();
    bool IsShown() const;

    // The strip's label.
    Lumo::Engine::Ref<Lumo::Engine::Text> m_Text;
};

} // namespace OrvaneSDKSlim
