// CQelPLWorldDecal: a decal laid on the world. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "presentation/effects/QelPLDecal.h"

// A world decal's record as the sector holds it.
struct sDECAL_PROP_PARAM {
    std::string strTexture;
    float fRotate = 0.0f;
    float fScale = 1.0f;
    float fSizeX = 0.0f;
    float fSizeZ = 0.0f;
    float fVisibleDistance = 0.0f;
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
    CQelPLWorldDecal()
    {
        m_uiClassType = PLENTITY_WORLD_DECAL;
        m_uiLayer = 5;
        m_uiFlags = 0x0;
    }

    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }

    // One decal record of a sector; 0 when it does not fit the file.
    static int Load(sDECAL_PROP_PARAM& sParam, FILE* pFile);
    // Writes the record it was made from, at its present position.
    int SaveIntoFile(FILE* pFile);
    static long SkipToFile(FILE* pFile);
    void SetDecalProp(const sDECAL_PROP_PARAM& sParam) { m_sProp = sParam; }
    const sDECAL_PROP_PARAM& GetDecalProp() const { return m_sProp; }

private:
    const CQelPLProperty* m_pProperty = nullptr;
    sDECAL_PROP_PARAM m_sProp;
};
