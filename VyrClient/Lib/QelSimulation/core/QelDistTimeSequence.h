// A key of a distance over time: how far a pushed, sliding or tossed actor
// has gone after a given time, and how far it goes between two times.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelTimeSequence.h"

#include <span>
#include <utility>

class CQelDistTimeSequence : public CQelTimeSequence
{
public:
    static void* operator new(std::size_t size) { return PoolAlloc(m_pFreeList, m_iAddRef, size); }
    static void operator delete(void* key) { PoolFree(m_pFreeList, m_iAddRef, key); }
    // The kind's pool and its count of keys taken.
    static inline RwFreeList* m_pFreeList = nullptr;
    static inline std::int32_t m_iAddRef = 0;

    void SetTime(float time) { m_fTime = time; }
    float GetTime() const { return m_fTime; }
    void SetDistance(float distance) { m_Value = distance; }
    float GetDistance() const { return m_Value; }
    // The distance at the time, asked of the first key.
    void* GetData(float time) override;
    // The distance gone from `fromTime` to `toTime`, asked of the first key; none once past the last key.
    void* GetDeltaData(float fromTime, float toTime) override;

    // A chain of (time, distance) keys in order, and its deletion from its first key.
    static CQelDistTimeSequence* CreateChain(std::span<const std::pair<float, float>> keys);
    static void DestroyChain(CQelDistTimeSequence* head);

    // Shared by all keys: read them before the next call.
    static inline float m_fCurrDist = 0.0f;
    static inline float m_fDeltaDist = 0.0f;
    // Of the last delta: the distance into the interval holding its start, and how many intervals it passed.
    static inline float m_fOldDist = 0.0f;
    static inline int m_bCalcOld = 0;
    static inline int m_iOldTimeNode = 0;

private:
    friend class CQelTimeSequence;
    static float Lerp(float a, float b, float share) { return a + (b - a) * share; }

    float m_fTime = 0.0f;
    float m_Value = 0.0f;
};
