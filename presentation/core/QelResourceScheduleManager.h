// The time-sliced model loading of the game stage: one queue per entity
// type, driven once per frame, with its nodes in a fixed pool.
#pragma once

#include <map>
#include <memory>

#include "presentation/core/QelResourceScheduleUnit.h"

struct RwFreeList;

class CQelResourceScheduleManager
{
public:
    ~CQelResourceScheduleManager();

    static bool AllocFreeList();
    static void DeAllocFreeList();
    // A node of the pool, or null before the pool exists; Free gives it back.
    static SResourceScheduleNode* AllocNode();
    static void FreeNode(SResourceScheduleNode* pNode);

    // False (nothing queued) when a path does not fit its field or no node is free.
    bool AddSchedulingClump(const char* pName, const char* pTexPath, CQelPLEntity* pEntity);
    void Update(float fElapsed);
    void UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource);
    bool IsEmptyLoadScheduling(unsigned char byType);
    CQelResourceScheduleUnit* FindUnit(unsigned char byType);

    static RwFreeList* m_pScheduleNodeFreeList;

private:
    std::map<unsigned char, std::unique_ptr<CQelResourceScheduleUnit>> m_mapUnit;
};
