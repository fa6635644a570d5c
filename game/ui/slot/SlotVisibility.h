#pragma once
// Showing and hiding the slot machine's parts: with the part's menu animation when it has one
// (a hidden part is switched off once its hide animation has ended, and a shown one plays its show
// animation from its resting look), else by its active flag alone.

namespace Lumo::Engine
{
class GameObject;
}

namespace Lumo::Game::UI
{

void ShowSlotPart(Engine::GameObject* i_Part);
void HideSlotPart(Engine::GameObject* i_Part);
// Plays the hide animation of every menu object below i_Root; answers the longest hide time.
float HideAllMenuObjects(Engine::GameObject& i_Root);

} // namespace Lumo::Game::UI
