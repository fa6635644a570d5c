#pragma once
// The menu manager the scene places; everything it does is MenuManagerBase's.

#include "framework/ui/menus/MenuManagerBase.h"

namespace OrvaneSDKSlim::MenuManagerV1
{

class MenuManager : public MenuManagerBase
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector) { MenuManagerBase::Reflect(io_Reflector); }
};

} // namespace OrvaneSDKSlim::MenuManagerV1
