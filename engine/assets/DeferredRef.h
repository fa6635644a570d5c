#pragma once
// An asset reference field whose asset loads on first use rather than when the field is read,
// for big assets most runs never touch (the level templates of every world). Reading still
// refuses a malformed path or a missing file, naming the file and field; a load or check that
// fails on first use is reported once under that file and field, and the reference answers null.
// `lumo validate` runs every pending load (AssetDatabase::LoadDeferred).

#include "engine/assets/AssetRef.h"

#include <type_traits>

namespace Lumo::Engine
{

template <typename R> class DeferredRef : public R
{
    static_assert(std::is_base_of_v<AssetRefBase, R>, "DeferredRef wraps an asset reference type");

public:
    using R::R;

    static const AssetType& Kind()
    {
        static const AssetType s_Kind = []
        {
            AssetType kind = R::Kind();
            kind.Deferred = true;
            return kind;
        }();
        return s_Kind;
    }
};

} // namespace Lumo::Engine
