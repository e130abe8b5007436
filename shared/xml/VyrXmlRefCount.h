// The reference count every object of the XML layer starts with.
#pragma once

#include <atomic>
#include <cstdint>

class VyrXmlRefCount
{
public:
    VyrXmlRefCount() = default;
    VyrXmlRefCount(const VyrXmlRefCount&) = delete;
    VyrXmlRefCount& operator=(const VyrXmlRefCount&) = delete;
    virtual ~VyrXmlRefCount() = default;

    // Deletes the object when the count reaches 0; returns the new count.
    long Release();

protected:
    void Retain() { m_count.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<int64_t> m_count{1};
};
