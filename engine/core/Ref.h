#pragma once
// A non-owning reference to a scene object or component that reads null once its target is gone.
// This is the only kind of long-lived reference game code keeps to scene things.

#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>

namespace Lumo::Engine
{

template <typename T> class Ref
{
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* i_Target) : m_Target(i_Target), m_Handle(i_Target ? i_Target->Handle() : ObjectHandle{}) {}
    Ref(T& i_Target) : Ref(&i_Target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& i_Other) : Ref(static_cast<T*>(i_Other.Get())) {}

    T* Get() const { return m_Target && Object::IsAlive(m_Handle) ? m_Target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when this reference was never set or its target has gone.
    bool IsNull() const { return Get() == nullptr; }
    void Reset() { *this = Ref{}; }
    ObjectHandle Handle() const { return m_Handle; }

    template <typename U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

    // Two references are equal when they name the same live target, or are both null.
    friend bool operator==(const Ref& i_A, const Ref& i_B) { return i_A.Get() == i_B.Get(); }
    friend bool operator==(const Ref& i_A, std::nullptr_t) { return i_A.IsNull(); }
    friend bool operator==(const Ref& i_A, const T* i_B) { return i_A.Get() == i_B; }

private:
    T* m_Target = nullptr;
    ObjectHandle m_Handle;
};

} // namespace Lumo::Engine
