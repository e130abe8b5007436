// CQelPLWorldDecal: the decal the entity factory makes, and the one placed in
// the map by the sector files, which it can write back as it stands.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "presentation/effects/entities/QelPLDecal.h"

// A world decal's record as the sector holds it.
struct sDECAL_PROP_PARAM {
    // The name's characters plus one.
    std::int32_t nNameLen = 1;
    std::string strTexture;
    float fRotate = 0.0f;
    float fScale = 1.0f;
    float fSizeX = 0.0f;
    float fSizeZ = 0.0f;
    float fVisibleDistance = 0.0f;
    // The action's two values and its type (0-3), -999 without one.
    float fAnimSpeed = 0.0f;
    float fAnimValue = 0.0f;
    std::uint32_t uiAnimKind = 0;
    std::uint32_t bAnimSwitch = 0;
    std::uint32_t uiPlacement = 0;
    std::uint8_t byColor[4] = {255, 255, 255, 255};
    RwV3d vPos{0.0f, 0.0f, 0.0f};
};

class CQelPLWorldDecal : public CQelPLDecal
{
public:
    // One decal record of a sector; 0 when it does not fit the file.
    static int Load(sDECAL_PROP_PARAM& sParam, FILE* pFile);
    // Writes the decal's record as it stands now.
    virtual int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    // The record of the decal as it stands: its name, footprint, action, surfaces, colour and position.
    void GetProp(sDECAL_PROP_PARAM& sParam);
};

static_assert(sizeof(CQelPLWorldDecal) <= CQelPLDecal::kEntrySize);
