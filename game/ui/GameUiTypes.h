#pragma once
// Makes the crosshair, the aim marker, the screen cover and the dynamic canvas scaler known to
// templates and scenes by name, and the localisation settings to `lumo validate`. The application
// and the tests call it once before loading assets; calling it again does nothing.

namespace Lumo::Game::UI
{

void RegisterGameUiTypes();

} // namespace Lumo::Game::UI
