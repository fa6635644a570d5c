#pragma once
// Places the shipped sound manager (with its sound list) in a test scene, as the main scene does.

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Scene.h"
#include "framework/audio/FrameworkAudioTypes.h"
#include "framework/audio/SoundManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace OrvaneSDKSlim::Tests
{

inline constexpr const char* k_ShippedSoundManager = "templates/audio/SoundManager.json";

// Null (with a test failure) when the template does not load.
inline SoundManager* PlaceShippedSoundManager(Lumo::Engine::AssetDatabase& io_Assets,
                                              Lumo::Engine::Scene& io_Scene)
{
    RegisterFrameworkAudioTypes();
    const std::shared_ptr<Lumo::Engine::Template> loaded = io_Assets.LoadTemplate(k_ShippedSoundManager);
    EXPECT_NE(loaded, nullptr) << (io_Assets.Problems().empty() ? ""
                                                                : io_Assets.Problems().front().ToString());
    if (loaded == nullptr)
        return nullptr;
    Lumo::Engine::GameObject* const object = Lumo::Engine::Instantiate(*loaded, io_Scene);
    return object != nullptr ? object->GetComponent<SoundManager>() : nullptr;
}

} // namespace OrvaneSDKSlim::Tests
