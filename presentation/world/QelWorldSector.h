// One terrain sector: everything on its patch of ground while it is loaded
// (terrain atomic and splat layers, water, placed entities of every kind,
// plants, shadow, PVS and LOD state), prepared, filled and emptied again as
// fields stream in and out.
#pragma once

#include "presentation/world/OccluderProxy.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/types/RwV3d.h"
#include "presentation/world/QelSectorPlantSet.h"
#include "presentation/world/QelWorldSectorPVS.h"

struct RpWorldSector;
struct RpAtomic;
struct RwTexture;
class CQelPLEntity;
class gbDxGenLODIdx;
struct sLODIdxBuffer;
class CQelPLObject;
class CQelInstanceEffect;
class CQelPLSound;
class CQelPLSoundBGM;
class CQelPLShoreLine;
class CQelPLWorldDecal;
class CQelPLWorldLight_Sphere;
class CQelPLWorldLight_Box;
class CQelPLOccluder_Quad;
class CQelPLHeatHazeObject;
class CQelPLLightObject;
class CQelPLGameProperty;
class CQelPLDecalVolume;
class CQelPLDojo;
class CQelWorldShadow;

// The sector's water: its ten attributes, its surface atomic and its depth map.
struct sSECTOR_WATER_ATTR {
    float fHeight = 0.0f;
    unsigned int uiColor = 0;
    int iSrcBlend = 0;
    int iDestBlend = 0;
    float fRotate = 0.0f;
    float fScale = 1.0f;
    int iDepthMapSize = 0;
    int iValue0 = 0;
    int iValue1 = 0;
    int iWaterType = 0;
    RpAtomic* pAtomic = nullptr;
    RwTexture* pDepthMap = nullptr;
    // Texture transforms: the depth map's stays identity; the water texture's scales the tile
    // and turns it about its centre.
    float matDepthMapTex[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    float matWaterTex[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

class CQelWorldSector : public COccluderProxy
{
public:
    using Matrix4 = float[4][4];

    CQelWorldSector();
    ~CQelWorldSector() override;
    CQelWorldSector(const CQelWorldSector&) = delete;
    CQelWorldSector& operator=(const CQelWorldSector&) = delete;

    const sLODIdxBuffer* GetBodyIndexBuff(const gbDxGenLODIdx* pLOD) const;
    int GetBodyPrimitiveNum(const gbDxGenLODIdx* pLOD) const;
    const sLODIdxBuffer* GetLinkIndexBuff(const gbDxGenLODIdx* pLOD, int iDirection) const;
    int GetLinkPrimitiveNum(const gbDxGenLODIdx* pLOD, int iDirection) const;

    // Both are materials whose terrain slots hold a sector: the source's splat layers go to the destination's.
    static void MaterialCopier(void* pDst, const void* pSrc);
    void MaterialContructor();
    void MaterialDestructor(int bSwapSave);
    // Releases the surface atomic and depth map that a water record holds.
    static void DestroyWater(sSECTOR_WATER_ATTR& sWater);
    void Update();

    int m_bLoaded = 0;
    int m_bCull = 0;
    int m_bFullFogged = 0;
    int m_bCulled = 0;
    int m_bTileTransparency = 0;
    RwV3d m_DatumPoint{0.0f, 0.0f, 0.0f};
    int m_LODLevel = 1;
    int m_NeighborLODLevelPosX = 1;
    int m_NeighborLODLevelNegX = 1;
    int m_NeighborLODLevelPosZ = 1;
    int m_NeighborLODLevelNegZ = 1;
    RpWorldSector* m_pWorldSector = nullptr;
    RpAtomic* m_pAtomic = nullptr;
    std::unique_ptr<sSECTOR_WATER_ATTR> m_pWater;
    std::vector<std::unique_ptr<sSECTOR_PLANT_SET_ATTR>> m_vecPlantSet;
    std::vector<CQelPLObject*> m_vecQelPLEntityOrnament;
    std::vector<CQelInstanceEffect*> m_vecQelPLEntityEffect;
    std::vector<CQelPLSound*> m_vecQelPLEntitySound;
    std::vector<CQelPLSoundBGM*> m_vecQelPLEntitySoundBGM;
    CQelPLShoreLine* m_pQelPLEntityShoreLine = nullptr;
    std::vector<CQelPLWorldDecal*> m_vecQelPLEntityDecal;
    std::vector<CQelPLWorldLight_Sphere*> m_vecQelPLEntityWorldLight_Sphere;
    std::vector<CQelPLWorldLight_Box*> m_vecQelPLEntityWorldLight_Box;
    std::vector<CQelPLOccluder_Quad*> m_vecQelPLEntityOccluder;
    std::vector<CQelPLHeatHazeObject*> m_vecQelPLEntityHeatHaze;
    std::vector<CQelPLLightObject*> m_vecQelPLEntityLightObject;
    std::vector<CQelPLEntity*> m_vecQelPLEntityReserved;
    std::vector<CQelPLGameProperty*> m_vecQelPLEntityGameProperty;
    std::vector<CQelPLDecalVolume*> m_vecQelPLEntityDecalVolume;
    std::vector<CQelPLDojo*> m_vecQelPLEntityDojo;
    std::unique_ptr<CQelWorldSectorPVS> m_pQelWorldSectorPVS;
    std::unique_ptr<CQelWorldShadow> m_pQelWorldShadow;
    RwTexture* m_pTextureBase = nullptr;
    RwTexture* m_pTextureSplat[5] = {};
    RwTexture* m_pTextureAlpha[5] = {};
    Matrix4 m_TextureMatBase[2] = {};
    float m_TextureAngleBase = 0.0f;
    unsigned char m_TextureRepeatBase = 0;
    Matrix4 m_TextureMatLayer[5][2] = {};
    float m_TextureAngleLayer[5] = {};
    unsigned char m_TextureRepeatLayer[5] = {};
    // The names as read, so that a texture that could not be loaded is still written back.
    std::string m_strTextureBase;
    std::string m_strTextureSplat[5];
    bool m_bLayer[5] = {};

private:
    void ForgetRecordNames();
    // How many members a sector destroyed while loaded still holds, one report each.
    int LeakingMembers() const;
    // The neighbour level of a LOD direction (0 +z, 1 +x, 2 -x, 3 -z), or -1.
    int NeighborLevel(int iDirection) const;
};
