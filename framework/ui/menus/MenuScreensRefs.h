#pragma once
// The registry of menu screens, on the parent object of all screens. When it is created it tells
// the menu manager about itself and registers every screen below it (hidden ones too), in
// hierarchy order, under its class name; the first screen of a class wins. Screens added later
// are not registered. The manager looks screens up here by name.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/SerializedDictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Engine
{
class Reflector;
}

namespace OrvaneSDKSlim::MenuManagerV1
{

class MenuScreenBase;

class MenuScreensRefs : public Lumo::Engine::Component
{
public:
    // The direct children's screens, filled by reloadScreensList (a design-tool operation).
    std::vector<Lumo::Engine::Ref<MenuScreenBase>> ScreensList;
    // Designers' reference with no run-time role.
    Lumo::Engine::Ref<MenuScreenBase> m_Screen;
    // Class name without namespace -> screen.
    SerializedDictionary<std::string, Lumo::Engine::Ref<MenuScreenBase>> MenuScreenList;

    int ExecutionOrder() const override;
    void Reflect(Lumo::Engine::Reflector& io_Reflector);

    // Registers the pair unless the name is taken (the first screen of a class wins, silently).
    void AddScreen(const std::string& i_Name, MenuScreenBase& io_Screen);
    // The live screen registered under the name, or null.
    MenuScreenBase* Find(std::string_view i_Name) const;
    // The live registered screens in the registry's order.
    std::vector<MenuScreenBase*> Screens() const;

    // Design-tool operations: hide every listed screen's object; relist the direct children's screens.
    void HideAllScreens();
    void reloadScreensList();

protected:
    void Awake() override;
};

} // namespace OrvaneSDKSlim::MenuManagerV1
