// A key of two values over time (the NPC camera's dolly, knock-down curves).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelTimeSequence.h"

class CQel2DTimeSequence : public CQelTimeSequence
{
public:
    static void* operator new(std::size_t size) { return PoolAlloc(m_pFreeList, m_iAddRef, size); }
    static void operator delete(void* key) { PoolFree(m_pFreeList, m_iAddRef, key); }
    // The kind's pool and its count of keys taken.
    static inline RwFreeList* m_pFreeList = nullptr;
    static inline std::int32_t m_iAddRef = 0;

    struct SData {
        float fDist1;
        float fDist2;
    };

    void SetTime(float time) { m_fTime = time; }
    float GetTime() const { return m_fTime; }
    void SetDistance(float first, float second) { m_Value = {first, second}; }
    // The two values at the time, asked of the first key.
    void* GetData(float time) override;

    // Shared by all keys: read it before the next GetData.
    static inline SData m_sCurrDist{0.0f, 0.0f};

private:
    friend class CQelTimeSequence;
    static SData Lerp(const SData& a, const SData& b, float share)
    {
        return {a.fDist1 + (b.fDist1 - a.fDist1) * share, a.fDist2 + (b.fDist2 - a.fDist2) * share};
    }

    float m_fTime = 0.0f;
    SData m_Value{0.0f, 0.0f};
};
