#pragma once
// A non-owning reference to something callable, for visitor callbacks that must not allocate.
// It is only valid while the callable it was made from lives, so it is passed down, never stored.

#include <memory>
#include <type_traits>
#include <utility>

namespace Lumo::Engine
{

template <typename Signature> class FunctionRef;

template <typename Result, typename... Args> class FunctionRef<Result(Args...)>
{
public:
    template <typename Callable>
    requires(!std::is_same_v<std::remove_cvref_t<Callable>, FunctionRef> &&
             std::is_invocable_r_v<Result, Callable&, Args...>)
        FunctionRef(Callable&& i_Callable) // NOLINT: converting on purpose, like std::function
        : m_Callable(const_cast<void*>(static_cast<const void*>(std::addressof(i_Callable)))),
          m_Call(
              [](void* i_Target, Args... i_Args) -> Result {
                  return (*static_cast<std::remove_reference_t<Callable>*>(i_Target))(
                      std::forward<Args>(i_Args)...);
              })
    {
    }

    Result operator()(Args... i_Args) const { return m_Call(m_Callable, std::forward<Args>(i_Args)...); }

private:
    void* m_Callable;
    Result (*m_Call)(void*, Args...);
};

} // namespace Lumo::Engine
