// Atomic release of the XML layer's objects.
#include "shared/xml/VyrXmlRefCount.h"

long VyrXmlRefCount::Release()
{
    int64_t left = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
        delete this;
    return static_cast<long>(left);
}
