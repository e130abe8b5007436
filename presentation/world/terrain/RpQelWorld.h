// The terrain world plug-in: a link from every engine world sector to the
// terrain sector that decorates it, a frame per world, the empty outdoor
// world whose sectors match the terrain sectors, the sector load and unload
// paths, the terrain height and the environment interpolations.
#pragma once

#include "engine/RwPluginOffset.h"
#include "presentation/core/QelFieldProp.h"

#include <cstdint>
#include <cstdio>
#include <vector>

struct RpWorld;
struct RpWorldSector;
struct RwFrame;
struct RwV3d;
class CQelWorldSector;
struct sCUR_FIELD_TEX_INFO;

struct sQelWorldLocals {
    CQelWorldSector* pQelSector;
};

extern RwPluginOffset QelWorldLocalOffset;
extern RwPluginOffset QelWorldFrameOffset;

bool RpQelWorldAttach();
RpWorld* RpQelWorldCreate();
// The link record of an engine sector, or null (also when the plug-in is not attached).
sQelWorldLocals* RpQelWorldSectorGetLocals(const RpWorldSector* pWorldSector);
RwFrame* RpQelWorldGetFrame(const RpWorld* pWorld);

// Links the engine sector to its terrain sector; 0 when it has no engine sector or a link already.
int RpQelWorldSectorLinkCreate(CQelWorldSector* pQelWorldSector);
// Gives the engine sector's link record back and clears its link.
void RpQelWorldSectorLinkDestroy(RpWorldSector* pWorldSector);
int RpQelWorldSectorGeometryCreateFromFile(sCUR_FIELD_TEX_INFO& texInfo, CQelWorldSector* pQelWorldSector, FILE* pFile);
int RpQelWorldSectorGeometryDeleteIntoFile(CQelWorldSector* pQelWorldSector, FILE* pFile);
int RpQelWorldSectorGeometryDelete(CQelWorldSector* pQelWorldSector);
int RpQelWorldSectorGeometryDeleteWithoutSwapFileSaving(CQelWorldSector* pQelWorldSector);

struct RxPipeline;
struct RxPipelineNode;
extern RxPipelineNode* g_pNodeWorld;
extern RxPipelineNode* g_pNodeWorldWater;
// The terrain and water atomic pipelines (made when the engine starts), or null.
RxPipeline* RpQelWorldGetTerrainPipeline();
RxPipeline* RpQelWorldGetWaterPipeline();

// Draws one terrain sector once per frame: the cull check, then the terrain atomic through the terrain node.
RpWorldSector* RpQelWorldSectorRender(RpWorldSector* pWorldSector);
// Makes the sector's mesh ready to draw without drawing it; true when that took work.
bool RpQelWorldSectorPrepare(RpWorldSector* pWorldSector);
// 1 when the sector is not to be drawn (PVS, its cull switch, the camera's frustum); stored in m_bCulled.
int RpQelWorldSectorCullCheck(CQelWorldSector* pQelWorldSector);

struct RxD3D9ResEntryHeader;
struct RxD3D9InstanceData;
// One sector's geometry: its LOD body and link index buffers when the LOD has device buffers, else its mesh.
void RpQelWorldSectorDrawPrimitive(CQelWorldSector* pSector, const RxD3D9ResEntryHeader* pHeader,
                                   const RxD3D9InstanceData* pInstance);
// 1 when the terrain atomic lies wholly beyond the fog's end; stored in m_bFullFogged.
int RpQelWorldSectorIsFullFogged(CQelWorldSector* pSector);

// Draws a sector's water atomic, once per frame.
void RpQelWorldSectorWaterRender(CQelWorldSector* pQelWorldSector);

// Appends the index of every loaded terrain sector whose engine sector lies in the current camera's view.
void RpQelWorldGetVisibleSectors(std::vector<int>& vecOut);

float RpQelWorldSectorGetHeight(RpWorldSector* pWorldSector, RwV3d* pPos);
