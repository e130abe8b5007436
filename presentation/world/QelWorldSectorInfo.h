// The sector record reader's singleton and its block skippers: each walks
// over one block of a sector record from the file's position and returns
// the offset after it, so that the loading scheduler can find every block.
#pragma once

#include <cstdio>

class CQelWorldSector;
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
class CQelPLDecalVolume;
class CQelPLGameProperty;
class CQelPLDojo;
struct sCUR_FIELD_TEX_INFO;

// The terrain plug-in's entries to one whole record.
int QelWorldSectorGeometryLoadFromFile(FILE* pFile, CQelWorldSector* pSector, sCUR_FIELD_TEX_INFO* pTexInfo);
int QelWorldSectorGeometryLoadFromFileIndoor(FILE* pFile, CQelWorldSector* pSector);
int QelWorldSectorGeometrySaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
int QelWorldSectorGeometrySaveIntoFileIndoor(FILE* pFile, CQelWorldSector* pSector);
// Unloading one sector, with or without the swap file saving.
int QelWorldSectorGeometryDelete(CQelWorldSector* pSector);
int QelWorldSectorGeometryDeleteWithoutSwapFileSaving(CQelWorldSector* pSector);

class CQelWorldSectorInfo
{
public:
    static constexpr int kMaxName = 127;
    static constexpr int kMaxShortName = 31;

    static CQelWorldSectorInfo* CreateInstance();
    static CQelWorldSectorInfo* GetInstance();
    static void DestroyInstance();
    virtual ~CQelWorldSectorInfo() = default;

    // Each returns the offset after the block, or -1 (the file position then
    // undefined) when a name length, count or size does not fit the file.
    long SectorMeshSkipToFile(FILE* pFile);
    long SectorMaterialSkipToFile(FILE* pFile);
    long SectorObjectSkipToFile(FILE* pFile, int iWorldType);
    long SectorWaterSkipToFile(FILE* pFile);
    long SectorShadowSkipToFile(FILE* pFile);
    long SectorEffectSkipToFile(FILE* pFile);
    long SectorSoundEffectSkipToFile(FILE* pFile);
    long SectorCullSkipToFile(FILE* pFile);
    long SectorTileTransparencySkipToFile(FILE* pFile);
    long SectorShoreLineSkipToFile(FILE* pFile);
    long SectorDecalSkipToFile(FILE* pFile);
    long SectorPlantSkipToFile(FILE* pFile);
    long SectorWorldLightSkipToFile(FILE* pFile);
    long SectorOccluderSkipToFile(FILE* pFile);
    long SectorHeatHazeObjectSkipToFile(FILE* pFile);
    long SectorLightObjectSkipToFile(FILE* pFile);
    long SectorDecalVolumeSkipToFile(FILE* pFile);
    long SectorGamePropertySkipToFile(FILE* pFile);
    long SectorDojoSkipToFile(FILE* pFile);
    long DojoSkipToFile(FILE* pFile);

    // A whole record (outdoor with iWorldType 0, indoor with 1), block by block.
    long OutdoorSectorSkipToFile(FILE* pFile);
    long IndoorSectorSkipToFile(FILE* pFile);

    // Loaders: each reads one block from the file's position into the sector and
    // returns 1, or 0 when the block does not fit the file (the sector keeps what was read).
    int SectorMaterialLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorMeshLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorObjectLoadFromFile(FILE* pFile, CQelWorldSector* pSector, int iWorldType);
    int SectorWaterLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorShadowLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorEffectLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorSoundEffectLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorCullLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorTileTransparencyLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorShoreLineLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorDecalLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorPlantLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorWorldLightLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorOccluderLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorHeatHazeObjectLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorLightObjectLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorDecalVolumeLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorGamePropertyLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorDojoLoadFromFile(FILE* pFile, CQelWorldSector* pSector);
    int OutdoorSectorLoadFromFile(FILE* pFile, CQelWorldSector* pSector, sCUR_FIELD_TEX_INFO* pTexInfo);
    int IndoorSectorLoadFromFile(FILE* pFile, CQelWorldSector* pSector);

    // Record loaders: each reads one record from the file's position and returns the entity
    // it created through the scene manager, or null when none could be made (the record is
    // then passed over). Whether the bytes fitted is checked by the block loader.
    CQelPLObject* ObjectLoadFromFile(FILE* pFile, int iWorldType);
    CQelInstanceEffect* EffectLoadFromFile(FILE* pFile);
    CQelPLSound* SoundEffectLoadFromFile(FILE* pFile);
    CQelPLSoundBGM* SoundEffectBGMLoadFromFile(FILE* pFile);
    CQelPLShoreLine* ShoreLineLoadFromFile(FILE* pFile);
    CQelPLWorldDecal* DecalLoadFromFile(FILE* pFile);
    CQelPLWorldLight_Sphere* WorldLightSphereLoadFromFile(FILE* pFile);
    CQelPLWorldLight_Box* WorldLightBoxLoadFromFile(FILE* pFile);
    CQelPLOccluder_Quad* OccluderLoadFromFile(FILE* pFile);
    CQelPLHeatHazeObject* HeatHazeObjectLoadFromFile(FILE* pFile);
    CQelPLLightObject* LightObjectLoadFromFile(FILE* pFile);
    CQelPLDecalVolume* DecalVolumeLoadFromFile(FILE* pFile);
    CQelPLGameProperty* GamePropertyLoadFromFile(FILE* pFile);
    CQelPLDojo* DojoLoadFromFile(FILE* pFile);

    // Savers write the record of the loaders, for the version in WorldSaveVer.
    int SectorMaterialSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorHeightfieldSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorWaterSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorShadowSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorPlantSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorSoundEffectSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorWorldLightSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorOccluderSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int SectorGamePropertySaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int ObjectSaveIntoFile(FILE* pFile, CQelPLObject* pObject, int iWorldType);
    int EffectSaveIntoFile(FILE* pFile, CQelInstanceEffect* pEffect);
    int SoundEffectSaveIntoFile(FILE* pFile, CQelPLSound* pSound);
    int SoundEffectBGMSaveIntoFile(FILE* pFile, CQelPLSoundBGM* pSound);
    int LightObjectSaveIntoFile(FILE* pFile, CQelPLLightObject* pLight);
    int DecalVolumeSaveIntoFile(FILE* pFile, CQelPLDecalVolume* pVolume);
    int DojoSaveIntoFile(FILE* pFile, CQelPLDojo* pDojo);
    int OutdoorSectorSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);
    int IndoorSectorSaveIntoFile(FILE* pFile, CQelWorldSector* pSector);

    static int s_bTrueFlag;
    static int s_bFalseFlag;

private:
    // The block's end by the skip rules, the file put back at its start; -1 when it does not fit.
    long BlockEnd(FILE* pFile, CQelWorldSector* pSector, long (CQelWorldSectorInfo::*pfnSkip)(FILE*));
    long BlockEnd(FILE* pFile, CQelWorldSector* pSector, int iWorldType);
    // Objects to dojos, as both kinds of record hold them.
    void SaveEntityBlocks(FILE* pFile, CQelWorldSector* pSector, bool bIndoor);

    static CQelWorldSectorInfo* s_pInstance;
};
