#pragma once
// Base of everything that lives in a scene (game objects and components). Each object owns one
// slot in a process-wide table whose generation changes when the object goes away; Ref<T> handles
// compare generations, which is how every reference the game holds reads null after destruction.

#include <cstddef>
#include <cstdint>

namespace Lumo::Engine
{

struct ObjectHandle
{
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0; // 0 never names a live object

    friend constexpr bool operator==(const ObjectHandle&, const ObjectHandle&) = default;
};

class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle Handle() const { return m_Handle; }
    // A small number unique among the objects alive now (slots are reused after destruction).
    std::uint32_t InstanceId() const { return m_Handle.Index; }

    // The live object a handle names, or null when it has gone.
    static Object* Resolve(ObjectHandle i_Handle);
    static bool IsAlive(ObjectHandle i_Handle) { return Resolve(i_Handle) != nullptr; }
    static std::size_t LiveCount();

protected:
    Object();

private:
    ObjectHandle m_Handle;
};

} // namespace Lumo::Engine
