#pragma once
// Makes the interface components known to scene and template files. The application and the
// tests call it once before loading assets.

namespace Lumo::Engine
{

void RegisterUiComponents();

} // namespace Lumo::Engine
