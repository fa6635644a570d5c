#pragma once
// The C++20 coroutine library under one name for both toolchains: the standard <coroutine> of
// g++ and newer libc++, or <experimental/coroutine> of the libc++ 13 the browser build
// (Emscripten 3.1.6) ships, which holds the same types one namespace deeper.

#if __has_include(<coroutine>)
#include <coroutine>
namespace Lumo::Engine::Coroutines
{
using std::coroutine_handle;
using std::suspend_always;
} // namespace Lumo::Engine::Coroutines
#else
#include <experimental/coroutine>
namespace Lumo::Engine::Coroutines
{
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace Lumo::Engine::Coroutines
#endif
