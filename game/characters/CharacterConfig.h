#pragma once
// The characters' reads of the game configuration, in one place: the death explosion, the enemies'
// bursting into pieces and the developer skin catalogue.

#include "engine/assets/Template.h"

#include <string_view>

namespace Lumo::Game::Objects
{
struct ExplosionData;
}

namespace Lumo::Game::Data
{
struct ExplodePiecesData;
}

namespace Lumo::Game::Characters
{

class SkinBase;

// The configured death explosion; a release without a push when no configuration is loaded.
const Objects::ExplosionData& DieExplosionData();
// When dying enemies burst into pieces; never, when no configuration is loaded.
const Data::ExplodePiecesData& ExplodePiecesData();
// The catalogue's template for the skin name, or null when the catalogue has none.
const Engine::TemplateRef<SkinBase>* FindSkinTemplate(std::string_view i_SkinName);

} // namespace Lumo::Game::Characters
