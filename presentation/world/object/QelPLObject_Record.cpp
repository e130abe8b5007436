// CQelPLObject's world record: type properties, identifiers, projected
// shadows, light attachments and lightmaps, read, written and skipped by the
// same rules. The shadow maps are written back as they were read; the lights
// and lightmaps as the object has them, each lightmap image beside the world.
#include "presentation/world/object/QelPLObject.h"

#include <cstring>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpGeometry.h"
#include "engine/RpLtMap.h"
#include "engine/RpMaterial.h"
#include "engine/RpQelAtomic.h"
#include "engine/RwTexture.h"
#include "presentation/character/QelPLMaterialExtWrapper.h"
#include "presentation/world/environment/QelPLLightObject.h"
#include "presentation/world/terrain/QelWorldLTManager.h"
#include "presentation/world/terrain/QelWorldObjVisionAnalyzer.h"
#include "presentation/world/terrain/QelWorldShadow.h"
#include "presentation/core/QelPLRenderHelpers.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelRecordReader.h"
#include "presentation/core/QelRecordWriter.h"
#include "presentation/core/QelWorldParam.h"
#include "presentation/world/object/QelPLObjectProperty.h"
#include "presentation/world/object/QelPLObjectType.h"
#include "presentation/world/object/QelPLObjectTypeHasProperty.h"

namespace {

constexpr std::uint32_t kObjectMaxName = 127;
constexpr std::uint32_t kObjectMaxShortName = 31;
constexpr std::uint32_t kObjectMaxLightmapName = 63;
constexpr std::size_t kObjectOldShadowName = 32;
constexpr int kShadowRasterFormat = 0x500;
constexpr int kShadowFilterAddressing = 0x3302;
// An atomic with this flag keeps a texture (its emblem) in its user-data slot.
constexpr std::uint32_t kAtomicTextureOverride = 0x100000;

// How the material-extension drawing reads a placed object's shadow from an atomic's user data.
RwTexture* objectWorldShadow(void* pUserData, const float** ppTextureMatrix)
{
    // The cast holds because ApplyPendingShadows puts nothing but CQelWorldShadow pointers in
    // these slots and passes over atomics that keep an emblem there.
    auto* pShadow = static_cast<CQelWorldShadow*>(pUserData);
    // Without a texture, or with shadows switched off in the vision settings, null is returned and
    // the matrix pointer is left untouched, so a caller must look at the result first.
    if (pShadow->m_pTexture == nullptr ||
        !CQelWorldObjVisionAnalyzer::GetInstance()->GetCheck(eQEL_WORLD_OBJ_VISION_SHADOW))
        return nullptr;
    // Update runs before the matrix is handed out. The caller gets a pointer into the shadow
    // itself, good for as long as the shadow lives.
    pShadow->Update();
    *ppTextureMatrix = &pShadow->m_matTex[0][0];
    return pShadow->m_pTexture;
}

// The match is exact: any version string other than "1.4" selects the older layout, in reading,
// skipping and writing alike.
bool objectIsCurrent(const char* pVersion)
{
    return std::strcmp(pVersion, "1.4") == 0;
}

// Skipping has no type object to ask, so it decides by the type number. The answer must agree with
// IsPropertyType() as LoadFromFile uses it, or the skip is off by one type record.
bool objectHasTypeProperty(unsigned int uiObjectType)
{
    return uiObjectType == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE || uiObjectType == QEL_OBJECT_TYPE_MINI_INDOOR_OPEN;
}

// While loading is scheduled, the shadow and light loaders only queue their work, and the queued
// data is applied by a later call.
bool objectScheduled()
{
    return CQelPLResourceManager::GetInstance()->m_bLoadScheduling != 0;
}

std::string objectLightmapFolder()
{
    return ".\\Texture\\verav\\ltmap\\" + std::to_string(g_sQelWorldParam.WorldResourceID) + "\\Objlm\\";
}

// Copies the bits instead of converting the number: 0x3F800000 becomes 1.0. The light record needs
// this because its four parameter words mix floats and integers.
float objectBitsToFloat(std::uint32_t uiBits)
{
    float f = 0.0f;
    std::memcpy(&f, &uiBits, 4);
    return f;
}

// Rounds to the nearest byte and clamps: 0.5 gives 127.5 + 0.5 = 128, 1.0 gives 255.5 and is held
// at 255, and -0.2 gives 0. The clamp comes before the cast because converting an out-of-range
// float to a byte is undefined.
std::uint8_t objectColourByte(float f)
{
    const float scaled = f * 255.0f + 0.5f;
    return static_cast<std::uint8_t>(scaled <= 0.0f ? 0.0f : (scaled >= 255.0f ? 255.0f : scaled));
}

// The first atomic with the name wins, nameless atomics are passed over, and null means no match.
RpAtomic* objectAtomicNamed(const std::vector<RpAtomic*>& atomics, const std::string& name)
{
    for (RpAtomic* pAtomic : atomics)
        if (const char* pName = Helper_AtomicName(pAtomic); pName != nullptr && name == pName)
            return pAtomic;
    return nullptr;
}

} // namespace

// ---- reading ---------------------------------------------------------------

void CQelPLObject::ReadShadows(CQelRecordReader& in, bool bCurrent)
{
    // A record's fixed part is 72 bytes: half width 4, matrix 64, size 4. The remaining 4 of the
    // 76 are for the name, which differs between the two forms.
    const std::uint32_t n = in.Count(76);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        sQEL_OBJECT_SHADOW shadow;
        shadow.strTexture = bCurrent ? in.Name(kObjectMaxShortName) : in.FixedName(kObjectOldShadowName);
        shadow.fHalfWidth = in.F32();
        in.Matrix(shadow.matProjection);
        shadow.iSize = in.Square();
        // The product is formed in 64 bits so that a large size cannot overflow. A 256 by 256 map
        // takes 196608 bytes at three bytes a texel and 262144 at four.
        const std::int64_t texels = static_cast<std::int64_t>(shadow.iSize) * shadow.iSize * (bCurrent ? 3 : 4);
        // The length is checked against what is left in the file before the resize, so a damaged
        // size cannot ask for a huge buffer.
        if (texels > in.Left()) {
            in.Fail();
            return;
        }
        shadow.vecTexel.resize(static_cast<std::size_t>(texels));
        in.Bytes(shadow.vecTexel.data(), texels);
        m_vecShadow.push_back(std::move(shadow));
    }
}

// Works in two stages: m_vecShadow keeps the raw records for SavePSMap, while the textures built
// from them wait in m_vecPendingShadow for their atomics.
int CQelPLObject::LoadPSMap(CQelRecordReader& in, bool bCurrent)
{
    // ReadShadows appends, so this index marks where the records of this call begin.
    const std::size_t first = m_vecShadow.size();
    ReadShadows(in, bCurrent);
    if (!in.Ok())
        return 0;
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (std::size_t i = first; i < m_vecShadow.size(); ++i) {
        const sQEL_OBJECT_SHADOW& record = m_vecShadow[i];
        auto pShadow = std::make_unique<CQelWorldShadow>();
        pShadow->m_fExtent = record.fHalfWidth;
        std::memcpy(pShadow->m_matLight, record.matProjection, sizeof pShadow->m_matLight);
        // A map of size 0 gets no texture and takes the warning path below.
        pShadow->m_pTexture = record.iSize > 0
                                  ? pResources->CreateTexture(record.strTexture.c_str(), record.iSize, record.iSize, 32,
                                                              static_cast<RwRasterFormat>(kShadowRasterFormat))
                                  : nullptr;
        // Only the live shadow is given up here; the raw record stays in m_vecShadow and is still
        // written back on saving.
        if (pShadow->m_pTexture == nullptr) {
            RWS_WARNING(false, "Texture load failed.");
            continue;
        }
        // One constant packs both settings: the low byte of 0x3302 is the filter mode, 0x02, and
        // the rest is the addressing, 0x33.
        RwTextureSetFilterMode(pShadow->m_pTexture, kShadowFilterAddressing & 0xFF);
        RwTextureSetAddressing(pShadow->m_pTexture, kShadowFilterAddressing >> 8);
        // A "1.1" world stores four bytes a texel: only the current form is filled from its record.
        if (bCurrent)
            pResources->LoadTextureShadowMap(pShadow->m_pTexture, record.vecTexel.data(), record.vecTexel.size());
        m_vecPendingShadow.emplace_back(record.strTexture, std::move(pShadow));
    }
    // With scheduling on, the shadows stay queued until ApplyPendingShadows is called once the
    // atomics are there.
    if (!objectScheduled())
        ApplyPendingShadows();
    return 1;
}

void CQelPLObject::ApplyPendingShadows()
{
    // The drawing hook is linked before the first shadow reaches a slot, and not at all when none
    // is waiting.
    if (!m_vecPendingShadow.empty())
        QelMatExtLinkWorldShadow(&objectWorldShadow);
    // A shadow waits for its atomic; one whose name matches none stays unattached and is dropped.
    for (auto& [name, pShadow] : m_vecPendingShadow) {
        RpAtomic* pAtomic = objectAtomicNamed(m_vecAtomic, name);
        // Departure [shadow-beside-emblem]: an atomic that keeps its emblem texture in the slot keeps it and
        // takes no shadow, so the emblem code never releases a shadow as a texture nor the drawing reads
        // an emblem as a shadow.
        if (pAtomic == nullptr || (RpQelAtomicGetFlag(pAtomic) & kAtomicTextureOverride) != 0)
            continue;
        // The slot holds a plain pointer while m_vecAtomicShadow takes ownership. Moving the
        // unique_ptr does not move the shadow, so the pointer stays good until
        // DestroyAtomicShadows. If two records name the same atomic, the later one takes the slot
        // and both stay owned.
        RpQelAtomicSetUserDat(pAtomic, pShadow.get());
        m_vecAtomicShadow.push_back(std::move(pShadow));
    }
    m_vecPendingShadow.clear();
}

void CQelPLObject::DestroyAtomicShadows()
{
    // Departure [object-shadow-freed]: the object frees every shadow it put in a slot whatever the atomic
    // flags say, and clears those slots, so no shadow outlives its object or is left for a later reader.
    for (RpAtomic* pAtomic : m_vecAtomic)
        if (GetAtomicShadow(pAtomic) != nullptr)
            RpQelAtomicSetUserDat(pAtomic, nullptr);
    // Freed only after the slots are cleared, so no slot points at a shadow that is gone.
    m_vecAtomicShadow.clear();
}

void CQelPLObject::ReadLights(CQelRecordReader& in, bool bCurrent)
{
    // 48 bytes is the older record, the shorter of the two: two words 8, two vectors 24, four
    // parameters 16. The current form adds a name and four colour bytes.
    const std::uint32_t n = in.Count(48);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        sQEL_OBJECT_LIGHT_ATTACH light;
        if (bCurrent)
            light.strName = in.Name(kObjectMaxName);
        light.uiValue[0] = in.U32();
        light.uiValue[1] = in.U32();
        light.vFirst = in.Vec();
        light.vSecond = in.Vec();
        if (bCurrent)
            in.Bytes(light.byColor, 4);
        // Kept as raw words because the first two are floats and the last two integers;
        // AttachLightObject sorts them out.
        for (std::uint32_t& v : light.uiParam)
            v = in.U32();
        m_vecLightAttach.push_back(std::move(light));
    }
}

int CQelPLObject::LoadLightObjectAttachData(CQelRecordReader& in, bool bCurrent)
{
    // Marks the first light of this call, so that only the new ones are queued and lights already
    // in the list are not created twice.
    const std::size_t first = m_vecLightAttach.size();
    ReadLights(in, bCurrent);
    if (!in.Ok())
        return 0;
    m_vecPendingLight.insert(m_vecPendingLight.end(), m_vecLightAttach.begin() + static_cast<std::ptrdiff_t>(first),
                             m_vecLightAttach.end());
    if (!objectScheduled())
        AttachLightObject();
    return 1;
}

// Turns the queued records into light entities hung on bones. A light that cannot be created or
// attached is logged and left out while the rest go on, and the queue is emptied in any case, even
// without a scene manager.
void CQelPLObject::AttachLightObject()
{
    CQelPLSceneManager* pScene = CQelPLSceneManagerFactory::GetInstance();
    for (const sQEL_OBJECT_LIGHT_ATTACH& light : m_vecPendingLight) {
        if (pScene == nullptr)
            break;
        SPLLightObjectCreateParam param;
        // Points into the queued record, which outlives the creation call because the queue is
        // cleared after the loop.
        param.pPos = &light.vFirst;
        param.iLightType = static_cast<int>(light.uiValue[0]);
        param.bRealLight = static_cast<int>(light.uiValue[1]);
        param.vRotate = light.vSecond;
        param.sColor = RwRGBAReal{light.byColor[0] / 255.0f, light.byColor[1] / 255.0f, light.byColor[2] / 255.0f,
                                  light.byColor[3] / 255.0f};
        // Radius and cone angle are stored as float bits, so a plain cast would turn them into
        // huge integers; the next two words really are integers.
        param.fRadius = objectBitsToFloat(light.uiParam[0]);
        param.fConeAngle = objectBitsToFloat(light.uiParam[1]);
        param.bDecal = static_cast<int>(light.uiParam[2]);
        param.bWorldLight = static_cast<int>(light.uiParam[3]);
        CQelPLEntity* pLight = pScene->CreateEntity(PLENTITY_LIGHT_OBJECT, "NULL", &param);
        if (pLight == nullptr) {
            RWS_WARNING(false, "Entity create failed.");
            continue;
        }
        _SPLAttachAttr attr;
        // The same vector serves as the creation position above and as the offset from the bone.
        attr.vOffsetPos = light.vFirst;
        if (!AttachBone(static_cast<CQelPLAttach*>(pLight), light.strName.c_str(), &attr)) {
            RWS_WARNING(false, "Attach Bone Failed.");
            // Without its bone the light would stay in the scene with nothing to hold it, so it is
            // deleted before the next record.
            pScene->DeleteEntity(pLight);
            continue;
        }
        m_vecLightObject.push_back(pLight);
    }
    m_vecPendingLight.clear();
}

void CQelPLObject::ReadLightmap(CQelRecordReader& in, bool bCurrent)
{
    m_uiAtomicLightmapFlags = in.U32();
    m_uiMaterialLightmapFlags = in.U32();
    // An entry is at least its presence word, hence 4. Atomics without a lightmap have an entry
    // too, holding just that word.
    const std::uint32_t n = in.Count(4);
    for (std::uint32_t i = 0; i < n && in.Ok(); ++i) {
        sQEL_OBJECT_LIGHTMAP_ATOMIC atomic;
        atomic.bPresent = in.Flag();
        if (atomic.bPresent) {
            if (bCurrent) {
                atomic.strAtomic = in.Name(kObjectMaxName);
                atomic.strTexture = in.Name(kObjectMaxName);
            }
            const std::uint32_t uvs = in.Count(8);
            // Two floats for every coordinate pair, stored one after the other: 3 pairs make 6
            // values.
            atomic.vecUV.resize(static_cast<std::size_t>(uvs) * 2);
            for (float& f : atomic.vecUV)
                f = in.F32();
        }
        m_vecLightmapAtomic.push_back(std::move(atomic));
    }
}

// Reads and applies in one go, so the atomics must already be there; LoadSchedulingLightmapProp is
// the variant that waits.
int CQelPLObject::LoadLightmap(CQelRecordReader& in, bool bCurrent)
{
    ReadLightmap(in, bCurrent);
    if (!in.Ok())
        return 0;
    ApplyLightmaps();
    return 1;
}

int CQelPLObject::LoadSchedulingLightmapProp(CQelRecordReader& in, bool bCurrent)
{
    ReadLightmap(in, bCurrent);
    // Marks the data as waiting for ApplyLightmaps, and only if it was read whole.
    m_bPendingLightmap = in.Ok();
    return in.Ok() ? 1 : 0;
}

// Needs the atomics in m_vecAtomic, since entries find theirs by name. Each entry stands alone:
// one that fails is logged and skipped, and the others are still applied.
void CQelPLObject::ApplyLightmaps()
{
    m_bPendingLightmap = false;
    if (!m_bLightmap)
        return;
    // In this world type the two flag words from the record go to all the object's atomics and
    // materials, whether or not they have a lightmap entry.
    if (m_eWorldType == AW_RWWORLD)
        for (RpAtomic* pAtomic : m_vecAtomic) {
            RtLtMapAtomicSetFlags(pAtomic, m_uiAtomicLightmapFlags);
            if (RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic))
                for (int i = 0; i < RpGeometryGetNumMaterials(pGeometry); ++i)
                    RtLtMapMaterialSetFlags(RpGeometryGetMaterial(pGeometry, i), m_uiMaterialLightmapFlags);
        }
    const std::string folder = objectLightmapFolder();
    CQelPLResourceManager* pResources = CQelPLResourceManager::GetInstance();
    for (const sQEL_OBJECT_LIGHTMAP_ATOMIC& entry : m_vecLightmapAtomic) {
        if (!entry.bPresent)
            continue;
        RpAtomic* pAtomic = objectAtomicNamed(m_vecAtomic, entry.strAtomic);
        if (pAtomic == nullptr) {
            RWS_WARNING(false, "not exist lightmap atomic.");
            continue;
        }
        RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
        // Pairs and not floats are compared with the vertex count below. Fewer pairs than vertices
        // are accepted, and the remaining vertices keep the coordinates they had.
        const std::size_t vertices = entry.vecUV.size() / 2;
        // More coordinates than the atomic has vertices would write past its arrays.
        // Departure [lightmap-coordinates-bounded]: such an entry, or an atomic without a second
        // coordinate set, is logged and its light map skipped instead of written past the geometry.
        if (pGeometry == nullptr || vertices > static_cast<std::size_t>(pGeometry->numVertices) ||
            pGeometry->numTexCoordSets < 2 || pGeometry->texCoords[1] == nullptr) {
            RWS_WARNING(false, "lightmap vertex count out of range.");
            continue;
        }
        RwTexture* pTexture = pResources->LoadTexture(entry.strTexture.c_str(), folder.c_str());
        if (pTexture == nullptr) {
            RWS_WARNING(false, "Texture load failed.");
            continue;
        }
        RwTextureSetFilterMode(pTexture, rwFILTERLINEAR);
        RpLtMapAtomicSetLightMap(pAtomic, pTexture);
        // When the platform offers no lightmap pipeline, the atomic keeps the one it has.
        if (RxPipeline* pPipeline = RpLtMapGetPlatformAtomicPipeline())
            pAtomic->pipeline = pPipeline;
        // The lock names the texture coordinates as what changes, so that RenderWare rebuilds its
        // prepared copy of them after the unlock.
        RpGeometryLock(pGeometry, GeometryLockTexCoords);
        for (std::size_t v = 0; v < vertices; ++v) {
            // Vertex v takes values 2v and 2v + 1: vertex 3 reads 6 and 7.
            pGeometry->texCoords[1][v].u = entry.vecUV[2 * v];
            pGeometry->texCoords[1][v].v = entry.vecUV[2 * v + 1];
        }
        RpGeometryUnlock(pGeometry);
    }
}

// The fields must be read in the order SaveIntoFile writes them and SkipToFile passes over them; a
// change to one has to be made in all three.
int CQelPLObject::LoadFromFile(FILE* pFile, EActiveWorldType eWorldType)
{
    // Stored as a member because ApplyLightmaps may run long after this call and still needs it.
    m_eWorldType = eWorldType;
    // The readers append, so without clearing, a second load would double the records and a later
    // save would write them twice.
    m_vecShadow.clear();
    m_vecLightAttach.clear();
    m_vecLightmapAtomic.clear();
    if (pFile == nullptr)
        return 0;
    if (m_pObjectType && m_pObjectType->IsPropertyType()) {
        const long start = std::ftell(pFile);
        m_pObjectType->LoadFromFile(pFile);
        // The type's record must use up exactly kRecordSize bytes. Any other position means every
        // later field would be read from the wrong place, so loading stops here.
        if (std::ftell(pFile) != start + CQelPLObjectTypeHasProperty::kRecordSize)
            return 0;
    }
    CQelRecordReader in(pFile);
    const bool bCurrent = objectIsCurrent(g_sQelWorldParam.WorldLoadVer);
    m_uiObjectID = in.U32();
    m_uiObjectSerialID = in.U32();
    m_uiObjectUserID = in.U32();
    SetVisibleCullingDistance(in.F32());
    // The stored flags are added to those already set; loading does not clear a bit.
    m_uiFlags |= in.U32();
    // The result is not looked at here or for the lights and lightmaps below; the reader's state
    // at the end decides what is returned.
    LoadPSMap(in, bCurrent);
    m_bHasNameIdx = in.Flag() ? 1 : 0;
    if (m_bHasNameIdx)
        m_uiObjectNameIdx = in.U32();
    LoadLightObjectAttachData(in, bCurrent);
    // An AW_RWWORLD record has no flag word, and the short circuit makes sure none is read. For
    // other worlds the flag says whether lightmap data follows.
    m_bLightmap = eWorldType == AW_RWWORLD || in.Flag() ? 1 : 0;
    if (m_bLightmap) {
        // An object still waiting for creation has no atomics to light, so its data is only read.
        // Once it is created, or without scheduling, it is applied at once.
        if (objectScheduled() && !m_bCreated)
            LoadSchedulingLightmapProp(in, bCurrent);
        else
            LoadLightmap(in, bCurrent);
    }
    return in.Ok() ? 1 : 0;
}

// ---- writing ---------------------------------------------------------------

int CQelPLObject::SavePSMap(FILE* pFile, bool bCurrent)
{
    // Departure [shadow-records-saved-whole]: the shadow maps are written back as they were read, not from the
    // atomics' slots, so a map whose atomic or texture is missing this run is kept in the file, not lost.
    CQelRecordWriter out(pFile);
    // The count comes from the raw list, so shadows that found no atomic are included.
    out.U32(static_cast<std::uint32_t>(m_vecShadow.size()));
    for (const sQEL_OBJECT_SHADOW& shadow : m_vecShadow) {
        if (bCurrent)
            out.Name(shadow.strTexture, kObjectMaxShortName);
        else
            out.FixedName(shadow.strTexture, kObjectOldShadowName);
        out.F32(shadow.fHalfWidth);
        out.Matrix(shadow.matProjection);
        out.I32(shadow.iSize);
        out.Bytes(shadow.vecTexel);
    }
    return 1;
}

int CQelPLObject::SaveLightObjectAttachData(FILE* pFile, bool bCurrent)
{
    // The lights as they hang on the object now: one that found no bone when read is not written.
    std::vector<const _SPLAttachAttr*> lights;
    // Gathered first because the count is written ahead of the lights, and other attached entities
    // must not be counted.
    for (const _SPLAttachAttr* pAttr : m_listAttachAttr)
        if (pAttr != nullptr && pAttr->pPLEntity != nullptr &&
            pAttr->pPLEntity->GetClassType() == PLENTITY_LIGHT_OBJECT)
            lights.push_back(pAttr);
    CQelRecordWriter out(pFile);
    out.U32(static_cast<std::uint32_t>(lights.size()));
    for (const _SPLAttachAttr* pAttr : lights) {
        // The cast relies on the class type test in the loop above.
        auto* pLight = static_cast<CQelPLLightObject*>(pAttr->pPLEntity);
        if (bCurrent)
            out.Name(pAttr->chBoneName, kObjectMaxName);
        out.I32(pLight->GetLightType());
        out.I32(pLight->IsRealLight());
        out.Vec(pLight->GetPosition());
        out.Vec(*pLight->GetRotate());
        if (bCurrent) {
            const RwRGBAReal& colour = pLight->GetColor();
            // Undoes the division by 255 done when attaching: byte 200 becomes about 0.784 and
            // comes back as 200.
            const std::uint8_t bytes[4] = {objectColourByte(colour.red), objectColourByte(colour.green),
                                           objectColourByte(colour.blue), objectColourByte(colour.alpha)};
            out.Bytes(bytes, 4);
        }
        out.F32(pLight->GetRadius());
        out.F32(pLight->GetConeAngle());
        out.I32(pLight->IsEnabledDecal());
        out.I32(pLight->IsEnabledWorldLight());
    }
    return 1;
}

int CQelPLObject::SaveLightmap(FILE* pFile, bool bCurrent)
{
    // The record has room for one pair of flag words, so the first atomic speaks for all, as does
    // the first material found below. An object without atomics writes 0 for both.
    std::uint32_t uiAtomicFlags = m_vecAtomic.empty() ? 0u : RtLtMapAtomicGetFlags(m_vecAtomic.front());
    std::uint32_t uiMaterialFlags = 0;
    for (RpAtomic* pAtomic : m_vecAtomic)
        if (RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic); pGeometry && RpGeometryGetNumMaterials(pGeometry) > 0) {
            uiMaterialFlags = RtLtMapMaterialGetFlags(RpGeometryGetMaterial(pGeometry, 0));
            break;
        }
    CQelRecordWriter out(pFile);
    out.U32(uiAtomicFlags);
    out.U32(uiMaterialFlags);
    // Every atomic gets an entry, lit or not; the presence word tells the reader which have more
    // data.
    out.U32(static_cast<std::uint32_t>(m_vecAtomic.size()));
    for (RpAtomic* pAtomic : m_vecAtomic) {
        RwTexture* pLightmap = RpLtMapAtomicGetLightMap(pAtomic);
        out.U32(pLightmap != nullptr ? 1u : 0u);
        if (pLightmap == nullptr)
            continue;
        const char* pName = Helper_AtomicName(pAtomic);
        const std::string atomic = pName != nullptr ? pName : "";
        char texture[kObjectMaxLightmapName + 1] = {};
        // The name joins the object's serial ID and the atomic's name: 57 and wall01 give
        // 57wall01, which keeps equal atomics of different objects apart. SaveIntoFile therefore
        // settles the serial ID first. Longer names are cut to fit the 64 byte buffer.
        std::snprintf(texture, sizeof texture, "%u%s", m_uiObjectSerialID, atomic.c_str());
        if (bCurrent) {
            out.Name(atomic, kObjectMaxLightmapName);
            out.Name(texture, kObjectMaxLightmapName);
        }
        // The image is stored under the very name written in the record, since ApplyLightmaps
        // looks it up by that name.
        CQelWorldLTManager::SaveLightmap(pLightmap, texture);
        // Without a second coordinate set there is nothing to store for the atomic's vertices.
        RpGeometry* pGeometry = RpAtomicGetGeometry(pAtomic);
        const bool bCoordinates = pGeometry != nullptr && pGeometry->numTexCoordSets >= 2 && pGeometry->texCoords[1];
        const int vertices = bCoordinates ? pGeometry->numVertices : 0;
        // The count is written even when it is 0, because the reader expects it for each present
        // entry.
        out.I32(vertices);
        for (int v = 0; v < vertices; ++v) {
            out.F32(pGeometry->texCoords[1][v].u);
            out.F32(pGeometry->texCoords[1][v].v);
        }
    }
    return 1;
}

int CQelPLObject::SaveIntoFile(FILE* pFile, EActiveWorldType eWorldType)
{
    if (pFile == nullptr)
        return 0;
    // The version being saved chooses the layout, and it may differ from the version that was
    // loaded.
    const bool bCurrent = objectIsCurrent(g_sQelWorldParam.WorldSaveVer);
    if (m_pObjectType && m_pObjectType->IsPropertyType())
        m_pObjectType->SaveIntoFile(pFile);
    // An object without its own id takes the world's next one before anything is named after it.
    if (m_uiObjectSerialID == 0 || m_uiObjectSerialID == kNoSerialID)
        m_uiObjectSerialID = g_sQelWorldParam.WorldObjectSerialID++;
    CQelRecordWriter out(pFile);
    // These five values are the 20 bytes that SkipToFile passes over in one step.
    out.U32(m_uiObjectID);
    out.U32(m_uiObjectSerialID);
    out.U32(m_uiObjectUserID);
    out.F32(GetVisibleCullingDistance());
    // Only the bits in kRecordFlags go into the file; other flags set on the object stay out of
    // it.
    out.U32(m_uiFlags & kRecordFlags);
    SavePSMap(pFile, bCurrent);
    // Only an event object keeps a tooltip text.
    const bool bNameText = m_pProperty != nullptr && m_pProperty->m_eObjectType == 1 && m_uiObjectNameIdx != 0;
    // The index follows only when this word is 1, the same test the reader and the skipper make.
    out.U32(bNameText ? 1u : 0u);
    if (bNameText)
        out.U32(m_uiObjectNameIdx);
    SaveLightObjectAttachData(pFile, bCurrent);
    // Departure [outdoor-lightmaps-kept]: an outdoor object read with lightmaps writes them back behind their
    // flag, which the reader takes, instead of a flag of 0 that would drop them from the saved world.
    if (eWorldType != AW_RWWORLD) {
        // Written for the worlds whose reader asks for it; a 0 ends the record here. An AW_RWWORLD
        // record goes straight on to the lightmaps.
        out.U32(m_bLightmap ? 1u : 0u);
        if (!m_bLightmap)
            return 1;
    }
    return SaveLightmap(pFile, bCurrent);
}

// ---- skipping --------------------------------------------------------------

long CQelPLObject::SkipPSMap(CQelRecordReader& in, bool bCurrent)
{
    // Follows ReadShadows field by field without storing anything, so the two must change
    // together.
    const std::uint32_t shadows = in.Count(76);
    for (std::uint32_t i = 0; i < shadows && in.Ok(); ++i) {
        if (bCurrent)
            in.SkipName(kObjectMaxShortName);
        else
            in.Skip(kObjectOldShadowName);
        // Half width 4 and matrix 64 bytes. The size behind them has to be read, because the
        // length of the texels depends on it.
        in.Skip(68);
        const std::int64_t s = in.Square();
        // A 128 by 128 map is 49152 bytes in the current form and 65536 in the older one.
        in.Skip(s * s * (bCurrent ? 3 : 4));
    }
    return in.Result();
}

long CQelPLObject::SkipLightObjectAttachData(CQelRecordReader& in, bool bCurrent)
{
    const std::uint32_t lights = in.Count(48);
    for (std::uint32_t i = 0; i < lights && in.Ok(); ++i) {
        if (bCurrent)
            in.SkipName(kObjectMaxName);
        // Two words of 4 bytes and two vectors of 12. The colour comes between these and the four
        // parameter words, so the skip is made in parts.
        in.Skip(32);
        if (bCurrent)
            in.Skip(4);
        in.Skip(16);
    }
    return in.Result();
}

long CQelPLObject::SkipLightmap(CQelRecordReader& in, bool bCurrent)
{
    // The atomic and material flag words, 4 bytes each.
    in.Skip(8);
    const std::uint32_t atomics = in.Count(4);
    for (std::uint32_t i = 0; i < atomics && in.Ok(); ++i) {
        if (!in.Flag())
            continue;
        if (bCurrent) {
            in.SkipName(kObjectMaxName);
            in.SkipName(kObjectMaxName);
        }
        const std::uint32_t uvs = in.Count(8);
        // Two floats a pair, 8 bytes, multiplied in 64 bits so that a large count does not wrap.
        in.Skip(static_cast<std::int64_t>(uvs) * 8);
    }
    return in.Result();
}

// Moves past a whole object record without building an object, so everything that shapes the
// layout has to come from the arguments and the world's load version.
long CQelPLObject::SkipToFile(FILE* pFile, EActiveWorldType eWorldType, unsigned int uiObjectType)
{
    CQelRecordReader in(pFile);
    const bool bCurrent = objectIsCurrent(g_sQelWorldParam.WorldLoadVer);
    if (objectHasTypeProperty(uiObjectType))
        in.Skip(CQelPLObjectTypeHasProperty::kRecordSize);
    // Object ID, serial ID, user ID, culling distance and flags, 4 bytes each.
    in.Skip(20);
    SkipPSMap(in, bCurrent);
    if (in.Flag())
        in.Skip(4);
    SkipLightObjectAttachData(in, bCurrent);
    // As in LoadFromFile, the flag word is read only outside AW_RWWORLD; reading it there would
    // swallow the first lightmap word.
    if (eWorldType == AW_RWWORLD || in.Flag())
        SkipLightmap(in, bCurrent);
    return in.Result();
}
