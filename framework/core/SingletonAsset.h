#pragma once
// A configuration asset that exists once: the record T is loaded from the file it names in
// `static constexpr std::string_view ConfigPath` on first use and shared afterwards. There is no
// creation: Instance() is null when the file is missing or does not load (the problem is logged),
// and callers treat configuration as present because `lumo validate` keeps the files loadable.

#include "engine/assets/ConfigAsset.h"

namespace OrvaneSDKSlim
{

template <typename T> class SingletonAsset
{
public:
    static T* Instance() { return Lumo::Engine::ConfigAsset<T>::Instance(); }

protected:
    SingletonAsset() = default;
};

} // namespace OrvaneSDKSlim
