#pragma once
// Whether this build can start threads. The browser build has none (Emscripten without its
// pthread support, which needs headers no ordinary page server sends): a part that does its work
// on a worker asks here and does it on the main thread instead.

namespace Lumo::Engine
{

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool k_HasWorkerThreads = false;
#else
inline constexpr bool k_HasWorkerThreads = true;
#endif

} // namespace Lumo::Engine
