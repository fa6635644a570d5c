/*
 * Settles a deferred reference on first use, letting the pending load go even when the result is
 * null, so this reference runs it once.
 */
#include "engine/assets/AssetRef.h"

#include "engine/assets/PendingAsset.h"

namespace Lumo::Engine
{

void AssetRefBase::Settle() const
{
    m_Asset = m_Pending->Resolve();
    m_Pending.reset();
}

} // namespace Lumo::Engine
