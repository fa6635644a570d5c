#pragma once
// Makes the crosshair, the aim marker, the screen cover, the dynamic canvas scaler and the HUD's
// screens and labels known to templates and scenes by name, and the localisation settings to `lumo validate`.
// The application and the tests call it once before loading assets; calling it again does nothing.

namespace Lumo::Game::UI
{

void RegisterGameUiTypes();

} // namespace Lumo::Game::UI
