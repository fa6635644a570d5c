#pragma once
// The game's sound manager, reached as SoundManager::Instance(). The named sound list joins it
// with the game's sound effects; today it plays what the framework's base plays.

#include "framework/audio/SoundManagerBase.h"

namespace OrvaneSDKSlim
{

class SoundManager final : public SoundManagerV1::SoundManagerBase
{
public:
    void Reflect(Lumo::Engine::Reflector& io_Reflector) { SoundManagerBase::Reflect(io_Reflector); }
};

} // namespace OrvaneSDKSlim
