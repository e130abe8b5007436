// A key of a point over time (the authored camera paths).
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelTimeSequence.h"
#include "engine/types/RwV3d.h"

class CQel3DTimeSequence : public CQelTimeSequence
{
public:
    static void* operator new(std::size_t size) { return PoolAlloc(m_pFreeList, m_iAddRef, size); }
    static void operator delete(void* key) { PoolFree(m_pFreeList, m_iAddRef, key); }
    // The kind's pool and its count of keys taken.
    static inline RwFreeList* m_pFreeList = nullptr;
    static inline std::int32_t m_iAddRef = 0;

    void SetTime(float time) { m_fTime = time; }
    float GetTime() const { return m_fTime; }
    void SetData(const RwV3d& value) { m_Value = value; }
    // The point at the time, asked of the first key.
    void* GetData(float time) override;

    // Shared by all keys: read it before the next GetData.
    static inline RwV3d m_svCurrData{0.0f, 0.0f, 0.0f};

private:
    friend class CQelTimeSequence;
    static RwV3d Lerp(const RwV3d& a, const RwV3d& b, float share);

    float m_fTime = 0.0f;
    RwV3d m_Value{0.0f, 0.0f, 0.0f};
};
