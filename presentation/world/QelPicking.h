// CQelPicking: which entity lies under a screen point. Placed objects are hit
// triangle by triangle; other pickable entities by their bounding spheres,
// enlarged for distant characters and items, and then confirmed against
// their polygons. Also the line queries for the first placed object a line
// passes through.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/types/RwLine.h"
#include "engine/types/RwV2d.h"
#include "engine/types/RwV3d.h"

struct RpAtomic;
struct RpWorld;
struct RpWorldSector;
struct RpIntersection;
struct RpCollisionTriangle;
struct RwCamera;
struct RwSphere;
class CQelPLEntity;

struct _SWorldPickInfo {
    int bTerrainExclusion = 0;
    int bCharacterExclusion = 0;
    float fMinDist = 0.0f;
    RpAtomic* pAtomic = nullptr;
    CQelPLEntity* pPLEntity = nullptr;
    RwV3d vPickPos{0.0f, 0.0f, 0.0f};
};

class CQelPicking
{
public:
    struct SPICK_INFO {
        unsigned short uiId = 0xFFFF;
        unsigned char byType = 0; // 0 object hit on a triangle, 1 other entity hit on its sphere
        CQelPLEntity* pPLEntity = nullptr;
        float fDist = 0.0f;
        float fRadius = 0.0f;
        RpAtomic* pAtomic = nullptr;
        RwV3d vPickPos{0.0f, 0.0f, 0.0f};
    };

    // Free records, taken from the front and given back at the end.
    class CPickEntityPool
    {
    public:
        static constexpr int kBlock = 50;
        SPICK_INFO* Alloc();
        void Free(SPICK_INFO* pInfo);
        std::vector<std::unique_ptr<SPICK_INFO[]>> m_vecBlocks;
        std::deque<SPICK_INFO*> m_listFree;
    };

    // The current pick's records by filing number and in filing order.
    class CPickEntityList
    {
    public:
        void Push(unsigned short uiId, SPICK_INFO* pInfo)
        {
            m_mapInfo[uiId] = pInfo;
            m_vecInfo.push_back(pInfo);
        }
        std::unordered_map<unsigned short, SPICK_INFO*> m_mapInfo;
        std::vector<SPICK_INFO*> m_vecInfo;
    };

    // Higher picking order first, then nearer.
    struct CCompare {
        bool operator()(const SPICK_INFO* a, const SPICK_INFO* b) const;
    };

    CQelPicking() = default;
    CQelPicking(const CQelPicking&) = delete;
    CQelPicking& operator=(const CQelPicking&) = delete;
    ~CQelPicking();

    int Create();
    void Delete();
    // 1 with the record filled when something was picked; 0 leaves the outputs alone.
    int Pick(RwCamera* pCamera, RpWorld* pWorld, RwV2d& vScreenPos, float fPickDist, _SWorldPickInfo& sPickInfo);

    static RwSphere* ResizeBoundingSphereCB(RpAtomic* pAtomic, void* pData);
    static RpAtomic* PickAtomicBoundBoxCB(RpIntersection* pIntersection, RpWorldSector* pSector, RpAtomic* pAtomic,
                                          float t, void* pData);
    static RpCollisionTriangle* PickAtomicPolygonCB(RpIntersection* pIntersection, RpCollisionTriangle* pTriangle,
                                                    float t, void* pData);
    unsigned short ResolvePickRayos(RpIntersection* pIntersection);

    static unsigned short s_ID;
    static float s_fMinDist;

    std::unique_ptr<CPickEntityPool> m_pPickEntityPool;
    std::unique_ptr<CPickEntityList> m_pPickEntityList;
    RwV3d m_vRayStart{0.0f, 0.0f, 0.0f};
    float m_fResizeRadius = 0.0f;
    bool m_bEntityPicked = false;
    bool m_bCharacterExclusion = false;

private:
    void RecycleRecords();
    void SortAndTrim();
    SPICK_INFO* ChooseByBands() const;
};

// The first placed object the line passes through, in the engine's visiting order; the caller sets
// fMinDist and clears pAtomic and pPLEntity. 1 when one was hit.
int Collision_WorldIntersectionObject(const RwLine& line, _SWorldPickInfo* pPickInfo);
// The same, counting only collision geometry.
int Collision_WorldIntersectionObjectForTarget(const RwLine& line, _SWorldPickInfo* pPickInfo);
