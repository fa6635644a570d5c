#pragma once
// A reference from data to another asset (a template, a configuration asset, a mesh, a material,
// a clip, a sprite, ...) by its path relative to the assets folder. Loading a field of this type
// loads the asset through the asset database (once per path; later references share it) and
// fails the load when the asset cannot be loaded. Cloning shares the asset. A deferred reference
// (DeferredRef.h) holds a pending load instead, run by its first use.
//
// Configuration records (types with a Reflect member) load from JSON without further set-up.
// Other kinds of asset need a loader, registered once with AssetLoaders::Register<T>.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Lumo::Engine
{

class PendingAsset;
class Reflector;

// What loading needs to know about the type a reference points to.
struct AssetType
{
    std::type_index Type;
    // For configuration records: makes one and reads its fields through the reflector. Null for
    // kinds that need a registered loader.
    std::shared_ptr<void> (*CreateRecord)(Reflector& io_Reflector) = nullptr;
    // Why a loaded asset does not fit the field (empty when it fits); null when every asset of
    // the type fits.
    std::string (*Check)(const void* i_Asset) = nullptr;
    // Reading the field only checks that the file exists; the asset loads on first use.
    bool Deferred = false;
};

class AssetRefBase
{
public:
    const std::string& Path() const { return m_Path; }
    // True when the field names no asset.
    bool IsEmpty() const { return m_Path.empty(); }
    // The asset; a deferred reference loads it here on first use.
    const std::shared_ptr<void>& Untyped() const
    {
        if (m_Pending != nullptr)
            Settle();
        return m_Asset;
    }
    // The load a deferred reference has not run yet (null once used, or when not deferred).
    const std::shared_ptr<PendingAsset>& Pending() const { return m_Pending; }

    // Loaders and tests bind references; game code only reads them.
    void Bind(std::string i_Path, std::shared_ptr<void> i_Asset)
    {
        m_Path = std::move(i_Path);
        m_Asset = std::move(i_Asset);
        m_Pending.reset();
    }
    void BindDeferred(std::string i_Path, std::shared_ptr<PendingAsset> i_Pending)
    {
        m_Path = std::move(i_Path);
        m_Asset.reset();
        m_Pending = std::move(i_Pending);
    }
    void Reset() { Bind({}, nullptr); }

    friend bool operator==(const AssetRefBase& i_A, const AssetRefBase& i_B)
    {
        return i_A.m_Path == i_B.m_Path && i_A.Untyped() == i_B.Untyped();
    }

protected:
    AssetRefBase() = default;

private:
    void Settle() const;

    std::string m_Path;
    // Both change on the first use of a deferred reference, which reads as const.
    mutable std::shared_ptr<void> m_Asset;
    mutable std::shared_ptr<PendingAsset> m_Pending;
};

template <typename T> class AssetRef : public AssetRefBase
{
public:
    AssetRef() = default;
    AssetRef(std::string i_Path, std::shared_ptr<T> i_Asset) { Bind(std::move(i_Path), std::move(i_Asset)); }

    T* Get() const { return static_cast<T*>(Untyped().get()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    std::shared_ptr<T> Shared() const { return std::static_pointer_cast<T>(Untyped()); }

    static const AssetType& Kind();
};

} // namespace Lumo::Engine
