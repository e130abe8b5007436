// The steps that characters, items, placed objects and effect meshes share to
// make a loaded clump ready for drawing: toon ink and paint on its atomics,
// the list of atomics an entity draws, bones by name, the skin hierarchy,
// materials classed by name and the bounding sphere. A bone's, atomic's or
// material's name is the first string of its first user-data array.
#pragma once

#include <map>
#include <string>
#include <vector>

struct RpAtomic;
struct RpClump;
struct RwTexture;
struct RpHAnimHierarchy;
struct RpToonInk;
struct RpToonPaint;
struct RwFrame;
struct RwSphere;
struct RwMatrixTag;
typedef RwMatrixTag RwMatrix;

struct SToonData {
    RpToonInk* pToonInk = nullptr;
    RpToonPaint* pToonPaint = nullptr;
};

struct SEntityAtomicData {
    RpAtomic* pData = nullptr;
    int bClone = 0;
    RwFrame* pFrame = nullptr;
};

void Helper_SetToonClump(RpClump* pClump, SToonData* pToonData);
void Helper_SetToonAtomic(RpAtomic* pAtomic, SToonData* pToonData);
void Helper_SetToonAtomicRender(RpAtomic* pAtomic, SToonData* pToonData);
// Only atomics whose geometry carries at least two user-data arrays are listed.
void Helper_SetClumpAllAtomics(RpClump* pClump, std::vector<SEntityAtomicData*>* pList, bool bClone);
void Helper_DestroyAllAtomics(std::vector<SEntityAtomicData*>& list);
void Helper_RemoveClumpAllAtomics(RpClump* pClump);
void Helper_SetAtomicAllMaterialSkinInfo(RpAtomic* pAtomic);
void Helper_SetHierarchyClumpSkin(RpClump* pClump, RpHAnimHierarchy* pHierarchy);
RpHAnimHierarchy* Helper_GetHierarchyClump(RpClump* pClump);
const char* Helper_BoneName(RwFrame* pFrame);
const char* Helper_AtomicName(RpAtomic* pAtomic);
// Frames without user data are skipped with everything below them; false when no bone was found.
bool Helper_GetBoneList(RpClump* pClump, std::map<std::string, RwFrame*>& mapFrame);
void Helper_ClumpCalcBoundingSphere(RpClump* pClump, RwSphere* pSphere);
// Glow stage off on every material of the clump.
void Helper_ResetClumpAllAtomicsEMUV(RpClump* pClump);
// The glow texture and its UV transform on every material; glow-capable ones switched on or off.
void Helper_SetClumpAllAtomicsEMUV(RpClump* pClump, RwTexture* pTexture, RwMatrix* pMatrix, int bEnable);
// The same for one atomic: a worn skinned item's atomics sit in its wearer's clump.
void Helper_ResetAtomicAllMaterialsEMUV(RpAtomic* pAtomic);
void Helper_SetAtomicAllMaterialsEMUV(RpAtomic* pAtomic, RwTexture* pTexture, RwMatrix* pMatrix, int bEnable);
