#include "base/RefCounted.h"

namespace base {

CRefCountedThreadSafeBase::~CRefCountedThreadSafeBase() = default;

void CRefCountedThreadSafeBase::AddRef() const
{
    m_refCount.fetch_add(1, std::memory_order_relaxed);
}

bool CRefCountedThreadSafeBase::Release() const
{
    // acq_rel: the thread that deletes must see every write made by the others
    // before they dropped their references.
    if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
        return true;
    }
    return false;
}

} // namespace base
