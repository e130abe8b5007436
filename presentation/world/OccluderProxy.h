// COccluderProxy: the base of what occluders can hide. It owns the query
// slots whose answers the occluder manager caches; it only makes and frees them.
#pragma once

#include <cfloat>
#include <cstdint>
#include <memory>

class CQelPLOccluder_Base;

struct SOccluderSlot {
    CQelPLOccluder_Base* pOccluder = nullptr;
    std::int32_t iResult = 0;
    float fCountdown = 0.0f;
};

class COccluderProxy
{
public:
    static constexpr std::int32_t kOccluded = 2;
    static constexpr std::int32_t kVisible = 1;

    COccluderProxy() = default;
    // A proxy going away takes its pairs out of the occluders' registry.
    virtual ~COccluderProxy();
    COccluderProxy(const COccluderProxy&) = delete;
    COccluderProxy& operator=(const COccluderProxy&) = delete;

    virtual int CreateOccluderProxy(float fInterval, unsigned int uiCount);
    virtual void DestroyOccluderProxy();
    // Nonzero when occluded; a proxy without slots or a slot out of range is never occluded.
    virtual int OccluderQuery(unsigned int uiKind, unsigned int uiFlags, void* pData, unsigned int uiSlot);

    unsigned int m_uiSlotNum = 0;
    float m_fInterval = FLT_MAX;
    std::unique_ptr<SOccluderSlot[]> m_pSlots;
};
