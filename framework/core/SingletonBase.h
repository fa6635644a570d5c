#pragma once
// The abstract scene component under Singleton<T>; it only owns the creation hook, which
// Singleton<T> turns into registration, duplicate removal and the OnAwakeEvent call.

#include "engine/core/Component.h"

namespace OrvaneSDKSlim
{

template <typename T> class SingletonBase : public Lumo::Engine::Component
{
protected:
    SingletonBase() = default;

    void Awake() override {}
};

} // namespace OrvaneSDKSlim
