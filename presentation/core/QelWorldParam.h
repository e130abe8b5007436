// The world parameter record every part of the terrain reads its geometry
// from, the world header file that fills it, and the cell arithmetic of
// sectors and fields that follows from it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/QelWorldMouse.h"

struct sQelWorldParam {
    char WorldVer[10] = {};
    char WorldSaveVer[10] = {};
    char WorldLoadVer[10] = {};
    std::int32_t WorldResourceID = 0;
    std::int32_t WorldTotalFieldNum = 0;
    std::int32_t WorldSectorTileSize = 0;
    std::int32_t WorldSectorTileNum = 0;
    std::int32_t WorldSectorVertNum = 0;
    std::int32_t WorldSectorSize = 0;
    std::int32_t WorldSectorNum = 0;
    std::int32_t WorldSectorPolyNum = 0;
    std::int32_t WorldFieldSectorNum = 0;
    std::int32_t WorldFieldSize = 0;
    std::int32_t WorldFieldNum = 0;
    std::int32_t WorldSize = 0;
    std::int32_t WorldSizeHalf = 0;
    std::int32_t WorldValueMax = 0;
    std::int32_t WorldValueMin = 0;
    std::int32_t WorldTexRepeat = 0;
    std::int32_t WorldPolyCnt = 0;
    std::int32_t WorldBlockSize = 0;
    std::int32_t WorldBlockNum = 0;
    float WorldFarPlane = 0.0f;
    std::uint32_t WorldObjectSerialID = 0;
    char WorldProjectFolderName[512] = {};
    char CurWorkingFolderName[512] = {};
    char CurDefaultTexPath[512] = {};
    char WorldChar64Buf[64] = {};
    std::int32_t WorldType = 0;
    char WorldBSP[64] = {};
    std::int32_t WorldLODEnable = 0;
    std::int32_t WorldFieldSwitching = 0;
    std::uint32_t WorldDNEffect = 0;
    std::int32_t WorldSkyType = 0;
};

extern sQelWorldParam g_sQelWorldParam;
// The world mouse of the 3-D view, alive for the whole process.
extern CQelWorldMouse g_Mouse;

// Sizes of the header file by its layout.
constexpr long kWorldHeaderSize = 250;
constexpr long kWorldHeaderSizeOld = 242;

// Reads one header at the file's position. The record changes only when the
// whole header was read and its geometry holds together; false otherwise.
bool LoadFileWorldState(sQelWorldParam* pParam, FILE* pFile);
// The same from bytes (a pack entry); `pUsed` receives the bytes the header took.
bool LoadWorldStateFromBytes(sQelWorldParam* pParam, const std::uint8_t* pData, std::size_t size,
                             std::size_t* pUsed = nullptr);
// Sizes positive, derived counts equal to what they follow from, sector
// vertices within 16-bit indices, the value range inside the world.
bool IsWorldParamConsistent(const sQelWorldParam& param);

// The cell of a position on a grid of `cellSize` with `cellsPerSide` cells, or -1 outside.
int WorldParam_CellIndex(const sQelWorldParam& param, float x, float z, int cellSize, int cellsPerSide);
// -1 unless WorldValueMin <= x, z < WorldValueMax.
int WorldParam_SectorIndex(const sQelWorldParam& param, float x, float z);
// -1 unless WorldValueMin <= x, z <= WorldValueMax.
int WorldParam_FieldIndex(const sQelWorldParam& param, float x, float z);
