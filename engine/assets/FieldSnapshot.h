#pragma once
// The values of one visit of reflected fields, in visit order. Taken from an original and
// applied to a fresh object of the same type, it is how instantiation copies fields without
// knowing their types: Reflect declares the same fields in the same order for both, and list
// lengths travel with the values. References found in the remap table are redirected to the
// copies; the others are kept.

#include "engine/assets/FunctionRef.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Lumo::Engine
{

// Original object (by handle) -> its copy.
class ObjectRemap
{
public:
    void Add(ObjectHandle i_Original, Object* i_Copy) { m_Copies[Key(i_Original)] = i_Copy; }
    Object* Find(ObjectHandle i_Original) const
    {
        const auto found = m_Copies.find(Key(i_Original));
        return found == m_Copies.end() ? nullptr : found->second;
    }
    void Reserve(std::size_t i_Count) { m_Copies.reserve(i_Count); }

private:
    static std::uint64_t Key(ObjectHandle i_Handle)
    {
        return (static_cast<std::uint64_t>(i_Handle.Generation) << 32) | i_Handle.Index;
    }
    std::unordered_map<std::uint64_t, Object*> m_Copies;
};

class FieldSnapshot
{
public:
    static FieldSnapshot Take(FunctionRef<void(Reflector&)> i_Visit);
    // Takes the values again, keeping the memory of the last take (for copying many objects).
    void Retake(FunctionRef<void(Reflector&)> i_Visit);
    // Fills the fields of the visited value; null remap keeps every reference as it was.
    void Apply(FunctionRef<void(Reflector&)> i_Visit, const ObjectRemap* i_Remap) const;

    struct ListLength
    {
        std::size_t Length = 0;
    };
    struct EnumValue
    {
        std::int64_t Value = 0;
    };
    struct Reference
    {
        ObjectHandle Handle;
    };
    struct AssetValue
    {
        std::string Path;
        std::shared_ptr<void> Asset;
        std::shared_ptr<PendingAsset> Pending; // set while a deferred reference is unused
    };
    using Value = std::variant<bool, std::int32_t, float, std::string, glm::vec2, glm::vec3, glm::vec4,
                               glm::quat, Color, EnumValue, ListLength, Reference, AssetValue>;

private:
    std::vector<Value> m_Values;
};

} // namespace Lumo::Engine
