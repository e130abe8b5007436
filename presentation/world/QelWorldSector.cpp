// CQelWorldSector: preparing a sector for a load, emptying it again through
// the scene manager, and the leak report of a sector destroyed loaded.
#include "presentation/world/QelWorldSector.h"

#include <cmath>
#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpMaterial.h"
#include "engine/RwFrame.h"
#include "engine/RwTexture.h"
#include "presentation/effects/instances/QelInstanceEffect.h"
#include "presentation/effects/entities/QelPLDecalVolume.h"
#include "presentation/world/object/QelPLDojo.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "presentation/world/terrain/RpQelWorldMaterial.h"
#include "presentation/core/QelPLGameProperty.h"
#include "presentation/effects/entities/QelPLHeatHazeObject.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/world/environment/QelPLOccluder_Quad.h"
#include "presentation/world/environment/QelPlantControl.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/environment/QelPLShoreLine.h"
#include "presentation/effects/entities/QelPLSound.h"
#include "presentation/world/environment/QelPLSoundBGM.h"
#include "presentation/effects/entities/QelPLWorldDecal.h"
#include "presentation/world/environment/QelPLWorldLight_Box.h"
#include "presentation/world/environment/QelPLWorldLight_Sphere.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/terrain/gbDxGenLODIdx.h"

namespace {

// Prepares a sector for a load, empties it again, and picks terrain index buffers by comparing the
// sector's detail level with its neighbours'. MaterialContructor puts every member into a blank
// state and MaterialDestructor releases what a load filled in, entities through the scene manager
// and engine objects directly. They have to alternate, because the first overwrites pointers
// without releasing them. The destructor counts on MaterialDestructor having run and asserts for
// each member still held. The helpers below do the matrix arithmetic and the releases, setting
// pointers to null as they go.
void sectorIdentity(float (&m)[4][4])
{
    std::memset(m, 0, sizeof m);
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1.0f;
}

// Sums into a local matrix and copies at the end, so `out` may be the same matrix as `a` or `b`;
// MaterialContructor relies on that when it multiplies in place.
void sectorMultiply(const float (&a)[4][4], const float (&b)[4][4], float (&out)[4][4])
{
    float r[4][4] = {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r[i][j] += a[i][k] * b[k][j];
    std::memcpy(out, r, sizeof r);
}

// The offset sits in the fourth row, the row-vector convention, so in a product the left matrix
// applies first.
void sectorTranslation(float (&m)[4][4], float x, float y)
{
    sectorIdentity(m);
    m[3][0] = x;
    m[3][1] = y;
}

// Hands each entity to the scene manager and then empties the list, so no deleted pointer stays
// behind. Null entries are skipped, and without a scene manager the list is only emptied.
template <typename T>
void sectorDeleteAll(std::vector<T*>& list)
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    for (T* pEntity : list)
        if (pScene != nullptr && pEntity != nullptr)
            pScene->DeleteEntity(static_cast<CQelPLEntity*>(pEntity));
    list.clear();
}

// Gives up one reference and nulls the caller's pointer, so a second call does nothing; the
// texture itself lives on while others hold references.
void sectorDestroyTexture(RwTexture*& pTexture)
{
    if (pTexture != nullptr)
        RwTextureDestroy(pTexture);
    pTexture = nullptr;
}

// For an atomic that has its frame to itself. The frame is read first and detached before either
// is destroyed, so neither is left pointing at the other. Water quads share their frame and go
// through DestroyWater instead.
void sectorDestroyAtomic(RpAtomic*& pAtomic)
{
    if (pAtomic == nullptr)
        return;
    RwFrame* pFrame = RpAtomicGetFrame(pAtomic);
    RpAtomicSetFrame(pAtomic, nullptr);
    if (pFrame != nullptr)
        RwFrameDestroy(pFrame);
    RpAtomicDestroy(pAtomic);
    pAtomic = nullptr;
}

} // namespace

CQelWorldSector::CQelWorldSector() : m_pQelWorldSectorPVS(std::make_unique<CQelWorldSectorPVS>())
{
    // Registered again by each sector built; it is the same static function every time, so
    // repeating it changes nothing.
    RpQelWorldSetSectorCopier(&CQelWorldSector::MaterialCopier);
}

// Counts kinds of content, not objects: a sector holding water and three sounds gives 2. A list
// added to the sector needs an entry here as well as in MaterialContructor and MaterialDestructor.
int CQelWorldSector::LeakingMembers() const
{
    const bool held[] = {m_pAtomic != nullptr,
                         m_pWater != nullptr,
                         !m_vecPlantSet.empty(),
                         !m_vecQelPLEntityOrnament.empty(),
                         !m_vecQelPLEntityEffect.empty(),
                         !m_vecQelPLEntitySound.empty(),
                         !m_vecQelPLEntitySoundBGM.empty(),
                         !m_vecQelPLEntityDecal.empty(),
                         !m_vecQelPLEntityWorldLight_Sphere.empty(),
                         !m_vecQelPLEntityWorldLight_Box.empty(),
                         !m_vecQelPLEntityOccluder.empty(),
                         !m_vecQelPLEntityHeatHaze.empty(),
                         !m_vecQelPLEntityLightObject.empty(),
                         !m_vecQelPLEntityGameProperty.empty(),
                         !m_vecQelPLEntityDecalVolume.empty(),
                         !m_vecQelPLEntityDojo.empty(),
                         m_pQelPLEntityShoreLine != nullptr,
                         m_pQelWorldShadow != nullptr};
    int count = 0;
    for (bool member : held)
        count += member ? 1 : 0;
    return count;
}

void CQelWorldSector::Update()
{
    // The shadow exists only between MaterialContructor and MaterialDestructor, so an unprepared
    // sector has nothing to update.
    if (m_pQelWorldShadow)
        m_pQelWorldShadow->Update();
}

CQelWorldSector::~CQelWorldSector()
{
    // This list is released here and not in MaterialDestructor, so its entities last as long as
    // the sector, across loads.
    sectorDeleteAll(m_vecQelPLEntityReserved);
    m_pQelWorldSectorPVS.reset();
    // One assertion for each kind still held. A sector prepared but never emptied reports at least
    // its shadow.
    for (int i = LeakingMembers(); i > 0; --i)
        RWS_ASSERT(false, "Sector Memory Leak.");
}

// Run it only on a new or emptied sector: the lists hold raw pointers, so clearing them deletes no
// entity, and textures and the atomic are dropped without a release.
void CQelWorldSector::MaterialContructor()
{
    m_vecQelPLEntityOrnament.clear();
    m_vecQelPLEntityEffect.clear();
    m_vecQelPLEntitySound.clear();
    m_vecQelPLEntitySoundBGM.clear();
    m_vecQelPLEntityDecal.clear();
    m_vecQelPLEntityWorldLight_Sphere.clear();
    m_vecQelPLEntityWorldLight_Box.clear();
    m_vecQelPLEntityOccluder.clear();
    m_vecQelPLEntityHeatHaze.clear();
    m_vecQelPLEntityLightObject.clear();
    m_vecQelPLEntityGameProperty.clear();
    m_vecQelPLEntityDecalVolume.clear();
    m_vecQelPLEntityDojo.clear();
    m_vecPlantSet.clear();
    m_pQelPLEntityShoreLine = nullptr;
    m_pTextureBase = nullptr;
    // Each of the five layers starts with no textures, two identity matrices, a zero angle and the
    // world's default repeat.
    for (int i = 0; i < 5; ++i) {
        m_pTextureSplat[i] = m_pTextureAlpha[i] = nullptr;
        sectorIdentity(m_TextureMatLayer[i][0]);
        sectorIdentity(m_TextureMatLayer[i][1]);
        m_TextureAngleLayer[i] = 0.0f;
        m_TextureRepeatLayer[i] = static_cast<unsigned char>(g_sQelWorldParam.WorldTexRepeat);
    }
    m_pAtomic = nullptr;
    m_pWater.reset();

    const unsigned char r = static_cast<unsigned char>(g_sQelWorldParam.WorldTexRepeat);
    m_TextureAngleBase = 0.0f;
    m_TextureRepeatBase = r;
    sectorIdentity(m_TextureMatBase[0]);
    // Scales the texture coordinates, so with a repeat of 8 the range 0 to 1 across the sector
    // becomes 0 to 8.
    m_TextureMatBase[0][0][0] = m_TextureMatBase[0][1][1] = static_cast<float>(r);
    float toCentre[4][4], rotate[4][4], back[4][4];
    // The turn has to be about the middle of the scaled range, not its corner. With a repeat of 8
    // the point (4, 4) moves to the origin, is rotated there and moves back.
    sectorTranslation(toCentre, -r / 2.0f, -r / 2.0f);
    sectorIdentity(rotate);
    rotate[0][0] = rotate[1][1] = std::cos(m_TextureAngleBase);
    rotate[0][1] = std::sin(m_TextureAngleBase);
    rotate[1][0] = -rotate[0][1];
    sectorTranslation(back, r / 2.0f, r / 2.0f);
    // Scale, shift to the centre, rotate, shift back; the order matters because matrix products do
    // not commute. With the angle at 0 the shifts cancel, -4 and +4 for a repeat of 8, and the
    // result equals the plain scale.
    sectorMultiply(m_TextureMatBase[0], toCentre, m_TextureMatBase[1]);
    sectorMultiply(m_TextureMatBase[1], rotate, m_TextureMatBase[1]);
    sectorMultiply(m_TextureMatBase[1], back, m_TextureMatBase[1]);
    // A two-dimensional texture-coordinate transform keeps its offset in the third row.
    m_TextureMatBase[1][2][0] = m_TextureMatBase[1][3][0];
    m_TextureMatBase[1][2][1] = m_TextureMatBase[1][3][1];
    // Cleared only after the offset has been copied to the third row, so it is not held twice.
    m_TextureMatBase[1][3][0] = m_TextureMatBase[1][3][1] = 0.0f;

    m_pQelWorldShadow = std::make_unique<CQelWorldShadow>();
    ForgetRecordNames();
    // Prepared does not mean loaded; the flag stays 0 until something else sets it.
    m_bLoaded = 0;
}

// Shared by preparing and emptying, so texture names and layer flags from an earlier load cannot
// carry over into the next.
void CQelWorldSector::ForgetRecordNames()
{
    m_strTextureBase.clear();
    for (int i = 0; i < 5; ++i) {
        m_strTextureSplat[i].clear();
        m_bLayer[i] = false;
    }
}

// The order is deliberate: listeners and the plant control are told while the sector still holds
// its contents, and only then do the objects concerned go. Pointers are nulled and lists emptied
// on the way, so LeakingMembers gives 0 afterwards. The int argument is not used.
void CQelWorldSector::MaterialDestructor(int)
{
    DestroyOccluderProxy();
    if (!m_vecQelPLEntityOrnament.empty()) {
        sQEL_EVENT_TRI_DOODADS triggers{TRI_DOODADS_DELETE, {}};
        triggers.vecDoodads.reserve(10);
        // Only ornaments flagged as triggers go into the event, and no event is sent when there
        // are none.
        for (CQelPLObject* pObject : m_vecQelPLEntityOrnament)
            if (pObject != nullptr && (pObject->GetFlags() & QEL_PLEFLAG_TRIGGER) != 0)
                triggers.vecDoodads.push_back(pObject);
        // Listeners drop their references before the objects go.
        if (!triggers.vecDoodads.empty())
            CQelPLEventGenerator::OnTriDoodadsEvent(&triggers);
    }
    sectorDeleteAll(m_vecQelPLEntityOrnament);
    sectorDeleteAll(m_vecQelPLEntityEffect);
    sectorDeleteAll(m_vecQelPLEntitySound);
    sectorDeleteAll(m_vecQelPLEntitySoundBGM);
    sectorDeleteAll(m_vecQelPLEntityDecal);
    sectorDeleteAll(m_vecQelPLEntityWorldLight_Sphere);
    sectorDeleteAll(m_vecQelPLEntityWorldLight_Box);
    sectorDeleteAll(m_vecQelPLEntityOccluder);
    sectorDeleteAll(m_vecQelPLEntityHeatHaze);
    sectorDeleteAll(m_vecQelPLEntityLightObject);
    sectorDeleteAll(m_vecQelPLEntityGameProperty);
    sectorDeleteAll(m_vecQelPLEntityDecalVolume);
    sectorDeleteAll(m_vecQelPLEntityDojo);
    if (m_pQelPLEntityShoreLine != nullptr) {
        // A one-element list lets the shore line take the same route as the other entities. It
        // clears only itself, so the member has to be nulled separately.
        std::vector<CQelPLShoreLine*> shore{m_pQelPLEntityShoreLine};
        sectorDeleteAll(shore);
        m_pQelPLEntityShoreLine = nullptr;
    }
    // Comes before the plant sets are cleared, so they are still filled during OnUnload. The cast
    // gives null, and the call is skipped, when there is no plant object or it is of another type.
    if (CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance())
        if (auto* pPlant = dynamic_cast<CQelPlantControl*>(pScene->GetPlant()))
            pPlant->OnUnload(this);
    m_vecPlantSet.clear();
    sectorDestroyTexture(m_pTextureBase);
    for (int i = 0; i < 5; ++i) {
        sectorDestroyTexture(m_pTextureSplat[i]);
        sectorDestroyTexture(m_pTextureAlpha[i]);
    }
    sectorDestroyAtomic(m_pAtomic);
    // The raw pointers inside the water record are released first, since resetting the owner frees
    // only the record.
    if (m_pWater) {
        DestroyWater(*m_pWater);
        m_pWater.reset();
    }
    m_pQelWorldShadow.reset();
    ForgetRecordNames();
    m_bLoaded = 0;
}

void CQelWorldSector::DestroyWater(sSECTOR_WATER_ATTR& sWater)
{
    // The quad's frame is the one every water quad shares: the water entities own it.
    if (sWater.pAtomic != nullptr) {
        RpAtomicSetFrame(sWater.pAtomic, nullptr);
        RpAtomicDestroy(sWater.pAtomic);
        sWater.pAtomic = nullptr;
    }
    sectorDestroyTexture(sWater.pDepthMap);
}

// Gives -1 for an unknown direction, which the link methods test for before using the level.
int CQelWorldSector::NeighborLevel(int iDirection) const
{
    switch (iDirection) {
    case CHUNK_DIR_POS_Z: return m_NeighborLODLevelPosZ;
    case CHUNK_DIR_POS_X: return m_NeighborLODLevelPosX;
    case CHUNK_DIR_NEG_X: return m_NeighborLODLevelNegX;
    case CHUNK_DIR_NEG_Z: return m_NeighborLODLevelNegZ;
    default: return -1;
    }
}

// Each flag says whether the neighbour on that side has a lower level than this sector. At level 2
// with neighbours 1, 2, 2 and 3, only the first flag is true. GetBodyPrimitiveNum must pass the
// same flags in the same order, or its count will not fit this buffer.
const sLODIdxBuffer* CQelWorldSector::GetBodyIndexBuff(const gbDxGenLODIdx* pLOD) const
{
    return pLOD != nullptr
               ? pLOD->GetBody(m_LODLevel, m_NeighborLODLevelPosZ < m_LODLevel, m_NeighborLODLevelPosX < m_LODLevel,
                               m_NeighborLODLevelNegX < m_LODLevel, m_NeighborLODLevelNegZ < m_LODLevel)
               : nullptr;
}

int CQelWorldSector::GetBodyPrimitiveNum(const gbDxGenLODIdx* pLOD) const
{
    return pLOD != nullptr
               ? pLOD->GetBodyPrimitiveNum(m_LODLevel, m_NeighborLODLevelPosZ < m_LODLevel,
                                           m_NeighborLODLevelPosX < m_LODLevel, m_NeighborLODLevelNegX < m_LODLevel,
                                           m_NeighborLODLevelNegZ < m_LODLevel)
               : 0;
}

// A link strip is given only towards a neighbour of lower level: at level 2 a neighbour at 1 gets
// one, while a neighbour at 2 or 3 gives null. Callers must expect null.
const sLODIdxBuffer* CQelWorldSector::GetLinkIndexBuff(const gbDxGenLODIdx* pLOD, int iDirection) const
{
    const int level = NeighborLevel(iDirection);
    if (pLOD == nullptr || level < 0 || level >= m_LODLevel)
        return nullptr;
    return pLOD->GetLink(m_LODLevel, level, static_cast<CHUNK_DIRECTION>(iDirection));
}

// Zero without an index object or for an unknown direction; otherwise the index object decides,
// also for neighbours whose level is not lower.
int CQelWorldSector::GetLinkPrimitiveNum(const gbDxGenLODIdx* pLOD, int iDirection) const
{
    const int level = NeighborLevel(iDirection);
    return pLOD != nullptr && level >= 0 ? pLOD->GetLinkPrimitiveNum(m_LODLevel, level, iDirection) : 0;
}

// Works on the sectors attached to two materials and does nothing unless both materials have one.
void CQelWorldSector::MaterialCopier(void* pDst, const void* pSrc)
{
    auto* pDstMat = static_cast<RpMaterial*>(pDst);
    auto* pSrcMat = static_cast<RpMaterial*>(const_cast<void*>(pSrc));
    CQelWorldSector** ppDst = RpQelWorldGetSectorSplat(pDstMat);
    CQelWorldSector** ppSrc = RpQelWorldGetSectorSplat(pSrcMat);
    if (ppDst == nullptr || ppSrc == nullptr || *ppDst == nullptr || *ppSrc == nullptr)
        return;
    CQelWorldSector& d = **ppDst;
    const CQelWorldSector& s = **ppSrc;
    // Departure [splat-copy-releases-replaced]: a texture the destination held is
    // released when the source's replaces it, and one it already holds takes no
    // second reference, so copying never strands a texture reference.
    auto take = [](RwTexture*& pTo, RwTexture* pFrom) {
        // A texture the source lacks leaves the destination's own in place. The equality test also
        // keeps the release below from dropping a reference to the very texture about to be taken.
        if (pFrom == nullptr || pTo == pFrom)
            return;
        sectorDestroyTexture(pTo);
        pTo = RwTextureAddRef(pFrom);
    };
    take(d.m_pTextureBase, s.m_pTextureBase);
    for (int i = 0; i < 5; ++i) {
        take(d.m_pTextureSplat[i], s.m_pTextureSplat[i]);
        take(d.m_pTextureAlpha[i], s.m_pTextureAlpha[i]);
        // Copies both matrices of the layer at once, as the element is a pair of 4 by 4 arrays.
        std::memcpy(d.m_TextureMatLayer[i], s.m_TextureMatLayer[i], sizeof d.m_TextureMatLayer[i]);
    }
    *ppDst = *ppSrc;
}
