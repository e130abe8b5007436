// The API_PL_ helpers over the engine; pack entries are read as their own
// bytes, loose names only inside the data folder.
#include "presentation/core/QelPLApiHelpers.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpGeometry.h"
#include "engine/RpMaterial.h"
#include "engine/RpUVAnim.h"
#include "engine/RtDict.h"
#include "engine/RwCamera.h"
#include "engine/RwFrame.h"
#include "engine/RwImage.h"
#include "engine/RwEngine.h"
#include "engine/RwMatrixOps.h"
#include "engine/RwRaster.h"
#include "engine/RwStream.h"
#include "engine/RwVectorOps.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/core/QelPLResoucePackManager.h"

namespace {

// An open read stream on a pack entry's bytes or on a loose file; closes itself.
class ApiObjectStream
{
public:
    // The pack is asked first. Once it knows the name, the loose file is not tried, even if
    // reading the entry fails; Get then returns null.
    ApiObjectStream(const char* pPackPath, const char* pLoosePath)
    {
        _SPackResFileData location;
        if (pPackPath != nullptr && CQelPLResoucePackManager::GetInstance()->LoadObject(pPackPath, &location)) {
            std::ifstream file(location.strPath, std::ios::binary);
            m_bytes.resize(location.uiSize);
            // A failed seek, an entry of size 0 or a short read leaves the stream null, so callers
            // see it as not found.
            if (!file.seekg(location.uiOffset) || m_bytes.empty() ||
                !file.read(reinterpret_cast<char*>(m_bytes.data()), location.uiSize))
                return;
            // The memory stream reads straight from m_bytes through m_memory, so both are members
            // that live as long as the stream, and m_bytes must not be resized after this.
            m_memory = RwMemory{m_bytes.data(), static_cast<std::uint32_t>(m_bytes.size())};
            m_pStream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &m_memory);
            return;
        }
        // An empty normalised name, or one the key check refuses, opens nothing.
        const std::string key = CQelPLResoucePackManager::NormalizeName(pLoosePath);
        if (!key.empty() && ResourcePack_IsSafeKey(".\\" + key))
            m_pStream = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, pLoosePath);
    }
    // The body runs before the members are destroyed, so the stream is closed while its bytes
    // still exist.
    ~ApiObjectStream()
    {
        if (m_pStream != nullptr)
            RwStreamClose(m_pStream, nullptr);
    }
    // A copy would close the same stream twice.
    ApiObjectStream(const ApiObjectStream&) = delete;
    ApiObjectStream& operator=(const ApiObjectStream&) = delete;
    RwStream* Get() const { return m_pStream; }

private:
    std::vector<std::uint8_t> m_bytes;
    RwMemory m_memory{};
    RwStream* m_pStream = nullptr;
};

// Returning null ends the walk after the first atomic. An empty clump never gets here, so the
// caller must start its pointer at null.
RpAtomic* apiFirstAtomic(RpAtomic* pAtomic, void* pData)
{
    *static_cast<RpAtomic**>(pData) = pAtomic;
    return nullptr;
}

// Null for a null atomic, no geometry or no materials; the material and texture helpers below lean
// on this for their own null handling.
RpMaterial* apiFirstMaterial(RpAtomic* pAtomic)
{
    RpGeometry* pGeometry = pAtomic != nullptr ? RpAtomicGetGeometry(pAtomic) : nullptr;
    if (pGeometry == nullptr || RpGeometryGetNumMaterials(pGeometry) <= 0)
        return nullptr;
    return RpGeometryGetMaterial(pGeometry, 0);
}

// The order of the operands sets the sign: x cross y gives z, and y cross x gives minus z. The
// camera helpers depend on it.
RwV3d apiCross(const RwV3d& a, const RwV3d& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

RwV3d apiNormal(RwV3d v)
{
    RwV3dNormalize(&v, &v);
    return v;
}

} // namespace

// The pack is asked with the path as given, the loose file with backslashes. The caller owns the
// clump returned.
RpClump* API_PL_LoadClump(const char* pPath)
{
    std::string copy = pPath != nullptr ? pPath : "";
    std::replace(copy.begin(), copy.end(), '/', '\\');
    RpClump* pClump = nullptr;
    // Streams come from the engine's free lists: nothing loads before it starts.
    const bool bEngine = RwEngineInstance != nullptr && RwEngineInstance->state == rwENGINESTATUSSTARTED;
    if (pPath != nullptr && bEngine) {
        ApiObjectStream stream(pPath, copy.c_str());
        // The search leaves the stream just past the clump's chunk header, where RpClumpStreamRead
        // expects to begin.
        if (stream.Get() != nullptr && RwStreamFindChunk(stream.Get(), rwID_CLUMP, nullptr, nullptr))
            pClump = RpClumpStreamRead(stream.Get());
    }
    if (pClump == nullptr)
        RWS_WARNING(false,
                    "fail: pathName: " << (pPath ? copy.c_str() : "NULL") << " filename: " << (pPath ? pPath : "NULL"));
    return pClump;
}

RtDict* API_PL_LoadUVAnimDict(const char* pPath)
{
    if (pPath == nullptr)
        return nullptr;
    ApiObjectStream stream(pPath, pPath);
    if (stream.Get() == nullptr || !RwStreamFindChunk(stream.Get(), rwID_UVANIMDICT, nullptr, nullptr))
        return nullptr;
    return RtDictSchemaStreamReadDict(&_rpUVAnimDictSchema, stream.Get());
}

RpAtomic* API_PL_LoadAtomic(const char* pPath, const char* pTexPath)
{
    // This must come before the load, since textures are looked up while the clump's materials are
    // read. The image path is engine-wide and stays set after the call.
    if (pTexPath != nullptr)
        RwImageSetPath(pTexPath);
    RpClump* pClump = API_PL_LoadClump(pPath);
    if (pClump == nullptr)
        return nullptr;
    RpAtomic* pFirst = nullptr;
    RpClumpForAllAtomics(pClump, &apiFirstAtomic, &pFirst);
    // The clone holds its own reference to the geometry, so it outlives the clump destroyed below.
    RpAtomic* pClone = pFirst != nullptr ? RpAtomicClone(pFirst) : nullptr;
    if (pClone != nullptr) {
        // A clone comes without a frame; the move and rotate helpers do nothing until it has one.
        RwFrame* pFrame = RwFrameCreate();
        if (pFrame != nullptr)
            RpAtomicSetFrame(pClone, pFrame);
    }
    RpClumpDestroy(pClump);
    return pClone;
}

// For atomics with a frame to themselves, as API_PL_LoadAtomic makes them, because the frame is
// destroyed too. Null is accepted.
int API_PL_DeleteAtomic(RpAtomic* pAtomic)
{
    if (pAtomic == nullptr)
        return 1;
    RwFrame* pFrame = RpAtomicGetFrame(pAtomic);
    // The atomic is taken off the frame first, so that it does not refer to a destroyed frame.
    RpAtomicSetFrame(pAtomic, nullptr);
    if (pFrame != nullptr)
        RwFrameDestroy(pFrame);
    RpAtomicDestroy(pAtomic);
    return 1;
}

// Returns 1 even when there was no atomic or frame to move.
int API_PL_TranslationAtomic(RpAtomic* pAtomic, RwV3d& vPos, RwOpCombineType eCombine)
{
    RwFrame* pFrame = pAtomic != nullptr ? RpAtomicGetFrame(pAtomic) : nullptr;
    if (pFrame != nullptr) {
        RwFrameTranslate(pFrame, &vPos, eCombine);
        // Marks the frame as changed, so the engine works out its world matrix and the attached
        // objects again.
        RwFrameUpdateObjects(pFrame);
    }
    return 1;
}

// fAngle is in degrees, about the shared Y axis; eCombine decides whether it replaces the frame's
// matrix or adds to it.
int API_PL_RotationAtomic(RpAtomic* pAtomic, float fAngle, RwOpCombineType eCombine)
{
    RwFrame* pFrame = pAtomic != nullptr ? RpAtomicGetFrame(pAtomic) : nullptr;
    if (pFrame != nullptr) {
        RwFrameRotate(pFrame, &CQelPLGlobal::m_vYAxisV3, fAngle, eCombine);
        RwFrameUpdateObjects(pFrame);
    }
    return 1;
}

RwTexture* API_PL_AtomicGetTexture(RpAtomic* pAtomic)
{
    RpMaterial* pMaterial = apiFirstMaterial(pAtomic);
    return pMaterial != nullptr ? pMaterial->texture : nullptr;
}

// The engine call takes a reference to the new texture and drops the material's one to the old, so
// the caller keeps its own reference.
int API_PL_AtomicSetTexture(RpAtomic* pAtomic, RwTexture* pTexture)
{
    if (RpMaterial* pMaterial = apiFirstMaterial(pAtomic))
        RpMaterialSetTexture(pMaterial, pTexture);
    return 1;
}

// Replaces the whole flag word, so flags to be kept must be in uiFlags as well.
void API_PL_AtomicSetGeoFlags(RpAtomic* pAtomic, unsigned int uiFlags)
{
    if (RpGeometry* pGeometry = pAtomic != nullptr ? RpAtomicGetGeometry(pAtomic) : nullptr)
        pGeometry->flags = uiFlags;
}

RpMaterial* API_PL_AtomicGetMaterial(RpAtomic* pAtomic)
{
    return apiFirstMaterial(pAtomic);
}

void API_PL_AtomicSetMaterialSetAlpha(RpAtomic* pAtomic, unsigned char byAlpha)
{
    if (RpMaterial* pMaterial = apiFirstMaterial(pAtomic))
        pMaterial->color.alpha = byAlpha;
}

// The sum is made in int, so it cannot wrap: 250 plus 10 gives 255, and 5 minus 10 gives 0.
void API_PL_8BColorClamp(unsigned char* pColor, int iDelta)
{
    if (pColor != nullptr)
        *pColor = static_cast<unsigned char>(std::clamp(static_cast<int>(*pColor) + iDelta, 0, 255));
}

void API_PL_1BColorClamp(float* pColor, float fDelta)
{
    if (pColor != nullptr)
        *pColor = std::clamp(*pColor + fDelta, 0.0f, 1.0f);
}

int API_PL_RasterSaveImage(RwRaster* pRaster, const char* pPath)
{
    if (pRaster == nullptr || pPath == nullptr)
        return 0;
    RwImage* pImage = RwImageCreate(pRaster->width, pRaster->height, 32);
    if (pImage == nullptr)
        return 0;
    int result = 0;
    // The pixels must be allocated before the raster is copied in; the order of the conditions
    // ensures it. A failure at any step leaves the result 0, and the image is still destroyed.
    if (RwImageAllocatePixels(pImage) != nullptr && RwImageSetFromRaster(pImage, pRaster) != nullptr)
        result = RwImageWrite(pImage, pPath) != nullptr ? 1 : 0;
    RwImageDestroy(pImage);
    return result;
}

// The up argument ends up pointing down the camera's up axis. Looking from the origin to (0, 0, 1)
// with the default (0, -1, 0), right is (1, 0, 0) and up is (0, 1, 0). It must not be parallel to
// the view direction, or the cross product has no length.
void API_PL_CameraLookAt(RwCamera* pCamera, const RwV3d* pPos, const RwV3d* pTarget, const RwV3d* pUp, float fAngle)
{
    RwFrame* pFrame = pCamera != nullptr ? RwCameraGetFrame(pCamera) : nullptr;
    if (pFrame == nullptr || pPos == nullptr || pTarget == nullptr)
        return;
    RwMatrix* pMatrix = RwFrameGetMatrix(pFrame);
    RwV3d v = pUp != nullptr ? *pUp : RwV3d{0.0f, -1.0f, 0.0f};
    pMatrix->pos = *pPos;
    pMatrix->at = apiNormal({pTarget->x - pPos->x, pTarget->y - pPos->y, pTarget->z - pPos->z});
    // The roll turns the up argument about the view direction, in degrees, before right and up are
    // derived from it.
    if (fAngle != 0.0f) {
        RwMatrix roll{};
        RwMatrixRotate(&roll, &pMatrix->at, fAngle, CombineReplace);
        RwV3dTransformVector(&v, &v, &roll);
    }
    pMatrix->right = apiNormal(apiCross(pMatrix->at, v));
    pMatrix->up = apiNormal(apiCross(pMatrix->at, pMatrix->right));
    // The axes were written directly, so the matrix's own flags have to be brought up to date
    // before the engine uses it.
    RwMatrixUpdate(pMatrix);
    RwFrameUpdateObjects(pFrame);
}

// Works on a bare matrix with world Y as the reference and no roll. If the matrix belongs to a
// frame, updating that frame is left to the caller.
void API_PL_CameraMatrixLookAt(RwMatrix* pMatrix, const RwV3d* pPos, const RwV3d* pTarget)
{
    if (pMatrix == nullptr || pPos == nullptr || pTarget == nullptr)
        return;
    pMatrix->pos = *pPos;
    pMatrix->at = apiNormal({pTarget->x - pPos->x, pTarget->y - pPos->y, pTarget->z - pPos->z});
    pMatrix->right = apiNormal(apiCross(RwV3d{0.0f, 1.0f, 0.0f}, pMatrix->at));
    pMatrix->up = apiNormal(apiCross(pMatrix->at, pMatrix->right));
    RwMatrixUpdate(pMatrix);
}

RwV2d API_PL_Calc3DPosTo2D(const RwV3d* pPos, int iWidth, int iHeight, int bNoFrustumTest)
{
    const RwCamera* pCamera = CQelPLGlobal::m_RwCamera;
    if (pPos == nullptr || pCamera == nullptr)
        return {0.0f, 0.0f};
    // The point is tested as a sphere of radius 1, so one just outside the edge still gets a
    // position. A rejected point gives (0, 0).
    if (!bNoFrustumTest) {
        const RwSphere sphere{*pPos, 1.0f};
        if (RwCameraFrustumTestSphere(pCamera, &sphere) == 0)
            return {0.0f, 0.0f};
    }
    RwV3d view{};
    RwV3dTransformPoint(&view, pPos, &pCamera->viewMatrix);
    // Keeps the division below from a zero or negative depth; the large value lets a caller tell
    // this case from (0, 0).
    if (view.z <= 0.0f)
        return {9999.0f, 9999.0f};
    // With a view position of (2, 1, 4) on 800 by 600, x is 2 / 4 * 800 + 0.5 = 400.5 and y is 1 /
    // 4 * 600 + 0.5 = 150.5.
    return {view.x / view.z * static_cast<float>(iWidth) + 0.5f, view.y / view.z * static_cast<float>(iHeight) + 0.5f};
}
