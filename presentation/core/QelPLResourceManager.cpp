// Counted engine objects by file name, clones of kept masters for models
// and atomics, texture reads with the search path, and raw texel files.
#include "presentation/core/QelPLResourceManager.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "core/RwsDebugStream.h"
#include "engine/RpAtomic.h"
#include "engine/RpClump.h"
#include "engine/RpWorld.h"
#include "engine/RtAnim.h"
#include "engine/RwImage.h"
#include "engine/RwStream.h"
#include "engine/RwTexture.h"
#include "port/basics/VyrFindFile.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/core/QelPLHelpers.h"
#include "presentation/core/QelPLResoucePackManager.h"
#include "presentation/core/QelResourceScheduleManager.h"

namespace {

// The helper gets a copy, so the caller's string stays as it was. The returned string is built
// before the copy dies, so a result that points into the copy still holds. Two paths that the
// helper reduces to the same key share one record.
std::string resourceKeyOf(const char* pName)
{
    std::string copy(pName);
    return Helper_AbstractFileName(copy.data());
}

// Kinds whose objects are handed out as clones. For these the record filed first is a master that
// callers don't receive; worlds and animations are shared by count instead.
bool isCountedClone(unsigned int type)
{
    return type == CQelPLResourceManager::kTypeClump || type == CQelPLResourceManager::kTypeAtomic;
}

// The same four chunk types that CreateRwData can build. Textures are left out although
// DestroyRwData accepts them.
bool isReadableKind(unsigned int type)
{
    return type == CQelPLResourceManager::kTypeWorld || type == CQelPLResourceManager::kTypeAnimation ||
           isCountedClone(type);
}

// The bytes [offset, offset + size) of a file, all of them or nothing.
bool resourceReadRange(const std::string& path, std::uint32_t uiOffset, std::uint32_t uiSize,
                       std::vector<std::uint8_t>* pBytes)
{
    // A file that did not open makes the seek fail too, so one test covers both. A start past the
    // end may still pass the seek; the read below then fails.
    std::ifstream file(path, std::ios::binary);
    if (!file.seekg(uiOffset))
        return false;
    // On a short read the vector keeps its new size with partial contents, so callers must drop it
    // when the result is false. A size of 0 succeeds with an empty vector.
    pBytes->resize(uiSize);
    return static_cast<bool>(file.read(reinterpret_cast<char*>(pBytes->data()), uiSize));
}

// The texels of a texture's raster, locked for the life of the view.
class LockedTexels
{
public:
    // A null texture, a texture without a raster and a refused lock all end with no texels.
    // Callers must test IsLocked before the other methods, which use the raster and the texel
    // pointer unchecked.
    LockedTexels(RwTexture* pTexture, int32_t lockMode)
        : m_pRaster(pTexture != nullptr ? RwTextureGetRaster(pTexture) : nullptr)
    {
        if (m_pRaster != nullptr)
            m_pTexels = RwRasterLock(m_pRaster, 0, lockMode);
    }
    // Unlocks only what was really locked, which lets the methods below return early from any
    // point.
    ~LockedTexels()
    {
        if (m_pTexels != nullptr)
            RwRasterUnlock(m_pRaster);
    }
    // A copy would unlock the same raster a second time.
    LockedTexels(const LockedTexels&) = delete;
    LockedTexels& operator=(const LockedTexels&) = delete;

    bool IsLocked() const { return m_pTexels != nullptr; }
    std::size_t Count() const
    {
        return static_cast<std::size_t>(m_pRaster->width) * static_cast<std::size_t>(m_pRaster->height);
    }
    // Rows may be padded: texel i of row-major order.
    std::uint32_t& At(std::size_t i) const
    {
        // The row is found by stride in bytes and the column by width in 4-byte texels. With width
        // 3 and stride 16, texel 4 is row 1, column 1, at byte 16 + 4 = 20; plain indexing from
        // the start would give byte 16, one texel short.
        const std::size_t width = static_cast<std::size_t>(m_pRaster->width);
        auto* pRow = m_pTexels + (i / width) * static_cast<std::size_t>(m_pRaster->stride);
        return reinterpret_cast<std::uint32_t*>(pRow)[i % width];
    }
    std::size_t Width() const { return static_cast<std::size_t>(m_pRaster->width); }
    std::uint8_t* Row(std::size_t y) const { return m_pTexels + y * static_cast<std::size_t>(m_pRaster->stride); }
    std::size_t Height() const { return static_cast<std::size_t>(m_pRaster->height); }

private:
    RwRaster* m_pRaster;
    std::uint8_t* m_pTexels = nullptr;
};

} // namespace

CQelPLResourceManager* CQelPLResourceManager::GetInstance()
{
    // Departure [resource-manager-outlives-exit]: never destroyed, where the design destroys it at process exit;
    // units still queued at exit would reach back into a dying manager.
    static CQelPLResourceManager* s_pInstance = new CQelPLResourceManager;
    return s_pInstance;
}

CQelPLResourceManager::CQelPLResourceManager() : m_pScheduleManager(std::make_unique<CQelResourceScheduleManager>()) {}

// Defined here because the header only declares the scheduler class, and the unique_ptr needs the
// full type to delete it.
CQelPLResourceManager::~CQelPLResourceManager() = default;

void CQelPLResourceManager::Create()
{
    if (!m_pScheduleManager)
        m_pScheduleManager = std::make_unique<CQelResourceScheduleManager>();
}

// Drops the scheduler alone; filed resources stay in their maps and can still be loaded and
// released. Until Create runs again, Update does nothing and LoadSchedulingClump loads at once.
void CQelPLResourceManager::Destroy()
{
    m_pScheduleManager.reset();
}

void CQelPLResourceManager::Update(float fElapsed)
{
    if (m_pScheduleManager)
        m_pScheduleManager->Update(fElapsed);
}

CQelPLResource* CQelPLResourceManager::LoadWorld(const char* pName, const char* pTexPath)
{
    return LoadDefault(pName, pTexPath, kTypeWorld);
}

// Each successful call gives a new clone with its own record, to be released by its own UnLoad.
CQelPLResource* CQelPLResourceManager::LoadClump(const char* pName, const char* pTexPath)
{
    CQelPLResource* pResource = LoadDefault(pName, pTexPath, kTypeClump);
    if (pResource == nullptr)
        RWS_TRACE("CQelPLResourceManager::LoadClump the clump find not(" << (pName ? pName : "NULL") << ")");
    return pResource;
}

CQelPLResource* CQelPLResourceManager::LoadAnimation(const char* pName)
{
    CQelPLResource* pResource = LoadDefault(pName, nullptr, kTypeAnimation);
    if (pResource == nullptr)
        RWS_ASSERT(false,
                   "CQelPLResourceManager::LoadAnimation the animation find not(" << (pName ? pName : "NULL") << ")");
    return pResource;
}

// For a clump or atomic the first request files a master and then clones it; later requests only
// clone. Two LoadClump calls for one name read the file once and leave one master and two clones;
// unloading both clones releases the master as well.
CQelPLResource* CQelPLResourceManager::LoadDefault(const char* pName, const char* pTexPath, unsigned int type)
{
    if (pName == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pStrName");
        return nullptr;
    }
    const std::string key = resourceKeyOf(pName);
    CQelPLResource* pFound = Find(key.c_str(), type);
    // A world or animation has one shared record, so every further request only adds a holder and
    // needs a matching UnLoad.
    if (pFound != nullptr && !isCountedClone(type)) {
        ++pFound->m_uiRefCount;
        return pFound;
    }
    if (pFound == nullptr) {
        void* pData = nullptr;
        // False means nothing is filed. A world or animation can come back true with a null
        // object; it is then filed, and the caller gets a record whose GetData is null.
        if (!ReadObject(pName, pTexPath, type, &pData))
            return nullptr;
        if (pData == nullptr && isCountedClone(type)) {
            // A master without an object could never be cloned nor released.
            // Departure [empty-master-not-kept]: a clump or atomic whose file holds no readable object is not filed
            // as a master, where the design files it and fails every later clone of it; the next request reads the
            // file again.
            RWS_ASSERT(false, "resource clone fail !!!" << key);
            return nullptr;
        }
        // The count starts at 1. For a world or animation that is the caller's hold; for a master
        // it is the manager's own, given up in UnRegisterCounted when the last clone goes.
        auto* pResource = new CQelPLResource(key, type, pData, false);
        RegisterResource(pResource);
        if (!isCountedClone(type))
            return pResource;
    }
    return CloneMaster(key, type);
}

bool CQelPLResourceManager::ReadObject(const char* pName, const char* pTexPath, unsigned int type, void** ppData)
{
    // The buffer and its descriptor are declared outside the branch because the memory stream
    // reads from them until it is closed.
    std::vector<std::uint8_t> bytes;
    RwMemory memory{};
    RwStream* pStream = nullptr;
    _SPackResFileData location;
    // The packs and overrides are asked first; the loose file is tried only when they don't hold
    // the name. A located entry that can't be read fails here and does not fall back to the loose
    // file.
    if (CQelPLResoucePackManager::GetInstance()->LoadObject(pName, &location)) {
        // Only the entry's own bytes: a model never reads into its neighbours in the pack.
        if (!resourceReadRange(location.strPath, location.uiOffset, location.uiSize, &bytes) || bytes.empty())
            return false;
        memory = RwMemory{bytes.data(), static_cast<std::uint32_t>(bytes.size())};
        pStream = RwStreamOpen(rwSTREAMMEMORY, rwSTREAMREAD, &memory);
    } else {
        // The normalised form serves only the check, with the ".\" prefix put back to make it a
        // key. The stream itself is opened with the name as given.
        const std::string loose = CQelPLResoucePackManager::NormalizeName(pName);
        if (loose.empty() || !ResourcePack_IsSafeKey(".\\" + loose))
            return false;
        pStream = RwStreamOpen(rwSTREAMFILENAME, rwSTREAMREAD, pName);
    }
    if (pStream == nullptr)
        return false;
    // Must come before the object is read, because textures named inside the model are looked up
    // along this path during the read. It is an engine-wide setting and stays in force afterwards;
    // a null path leaves the previous one.
    if (pTexPath != nullptr)
        RwImageSetPath(pTexPath);
    bool bRefused = false;
    RwChunkHeaderInfo header{};
    // Reading the header also moves the stream past it, which is where the engine's stream readers
    // expect to start. Without a header the object stays null and the result is still true.
    if (RwStreamReadChunkHeaderInfo(pStream, &header) != nullptr) {
        // Filed under the asked kind, another kind would be cloned and destroyed as the wrong object; a kind the
        // manager cannot read creates nothing, so it goes on to its own complaint.
        // Departure [resource-kind-must-match]: a file whose first chunk is another kind the manager reads is
        // refused, where the design reads whatever the chunk is and files it under the kind asked.
        bRefused = header.type != type && isReadableKind(header.type);
        if (bRefused)
            RWS_ASSERT(false, "CQelPLResourceManager::Load the file holds RenderWare type ( "
                                  << header.type << " ), not ( " << type << " )");
        else
            *ppData = CreateRwData(pStream, header.type);
    }
    RwStreamClose(pStream, nullptr);
    return !bRefused;
}

// Expects a clump or atomic type, since anything but a clump is cast to an atomic. The master's
// own count does not change; the filed clones are what keep it alive.
CQelPLResource* CQelPLResourceManager::CloneMaster(const std::string& key, unsigned int type)
{
    CQelPLResource* pMaster = Find(key.c_str(), type);
    void* pClone = nullptr;
    if (pMaster != nullptr && pMaster->m_pData != nullptr)
        pClone = type == kTypeClump ? static_cast<void*>(RpClumpClone(static_cast<RpClump*>(pMaster->m_pData)))
                                    : static_cast<void*>(RpAtomicClone(static_cast<RpAtomic*>(pMaster->m_pData)));
    if (pClone == nullptr) {
        RWS_ASSERT(false, "resource clone fail !!!" << key);
        return nullptr;
    }
    auto* pResource = new CQelPLResource(key, type, pClone, true);
    RegisterResource(pResource);
    return pResource;
}

// Looks among masters and shared records, not among clones, and adds no holder. The key must
// already be in the form resourceKeyOf gives. The dictionary argument has no effect on the search.
CQelPLResource* CQelPLResourceManager::Find(const char* pKey, unsigned int type, EResDictType)
{
    if (pKey == nullptr)
        return nullptr;
    const MapResource* pMap = nullptr;
    switch (type) {
    case kTypeWorld: pMap = &m_mapWorld; break;
    case kTypeClump: pMap = &m_mapClump; break;
    case kTypeAtomic: pMap = &m_mapAtomic; break;
    case kTypeAnimation: pMap = &m_mapAnimation; break;
    default: return nullptr;
    }
    const auto it = pMap->find(pKey);
    return it == pMap->end() ? nullptr : it->second;
}

// The resource's own kind and clone flag choose the map. Clones go to multimaps because many share
// one name; the plain maps keep the first record of a name, and LoadDefault gets here only after
// Find came back empty.
void CQelPLResourceManager::RegisterResource(const CQelPLResource* pConst)
{
    auto* pResource = const_cast<CQelPLResource*>(pConst);
    switch (pResource->m_uiType) {
    case kTypeWorld: m_mapWorld.emplace(pResource->m_strName, pResource); break;
    case kTypeClump:
        if (pResource->IsClone())
            m_mapClumpClone.emplace(pResource->m_strName, pResource);
        else
            m_mapClump.emplace(pResource->m_strName, pResource);
        break;
    case kTypeAtomic:
        if (pResource->IsClone())
            m_mapAtomicClone.emplace(pResource->m_strName, pResource);
        else
            m_mapAtomic.emplace(pResource->m_strName, pResource);
        break;
    case kTypeAnimation: m_mapAnimation.emplace(pResource->m_strName, pResource); break;
    default:
        RWS_ASSERT(false, "CQelPLResourceManager::RegisterResource doesn't support this RenderWare type ( "
                              << pResource->m_uiType << " )");
    }
}

// Gives up one hold; the record and its object go when the last hold does. With a count of 2 the
// first call only lowers it to 1 and the second destroys. The pointer must not be used after that.
void CQelPLResourceManager::UnLoad(CQelPLResource* pResource)
{
    if (pResource == nullptr)
        return;
    if (pResource->m_uiRefCount != 0 && --pResource->m_uiRefCount != 0)
        return;
    // Taken out of the maps before the object is destroyed, so Find can't return a dying record.
    // For the last clone of a name this step also releases the master, whose object therefore goes
    // before the clone's own.
    UnRegisterResource(pResource);
    if (pResource->m_pData == nullptr)
        RWS_ASSERT(false, "Resource Data is Null(" << pResource->m_strName << ")");
    else
        DestroyRwData(pResource->m_uiType, pResource->m_pData);
    delete pResource;
}

// Removes one clump or atomic record and, once no clone of its name is left, unloads the master
// too. A master removed while clones exist leaves them filed, and the next request for the name
// reads the file again.
void CQelPLResourceManager::UnRegisterCounted(const CQelPLResource* pResource, MapResource& masters,
                                              MultiMapResource& clones)
{
    const std::string name = pResource->m_strName;
    if (pResource->IsClone()) {
        // Clones of a name differ only by pointer, so the range is searched for this very record.
        // The loop must stop after the erase, which invalidates the iterator.
        auto [first, last] = clones.equal_range(name);
        for (auto it = first; it != last; ++it)
            if (it->second == pResource) {
                clones.erase(it);
                break;
            }
    } else {
        const auto it = masters.find(name);
        if (it != masters.end() && it->second == pResource)
            masters.erase(it);
    }
    if (clones.count(name) != 0)
        return;
    // This calls back into UnLoad and then here for the master. That inner pass erases the master
    // from its map, so its own lookup finds nothing and the recursion ends after one level.
    const auto master = masters.find(name);
    if (master != masters.end())
        UnLoad(master->second);
}

void CQelPLResourceManager::UnRegisterResource(const CQelPLResource* pResource)
{
    switch (pResource->m_uiType) {
    case kTypeWorld: m_mapWorld.erase(pResource->m_strName); break;
    case kTypeAnimation: m_mapAnimation.erase(pResource->m_strName); break;
    case kTypeClump: UnRegisterCounted(pResource, m_mapClump, m_mapClumpClone); break;
    case kTypeAtomic: UnRegisterCounted(pResource, m_mapAtomic, m_mapAtomicClone); break;
    default:
        RWS_ASSERT(false, "CQelPLResourceManager::UnLoad doesn't support this RenderWare type ( " << pResource->m_uiType
                                                                                                  << " )");
    }
}

// The switch follows the chunk type found in the file, and the stream must stand just behind that
// chunk's header. The caller owns the object and must destroy it under the same type.
void* CQelPLResourceManager::CreateRwData(RwStream* pStream, unsigned int chunkType)
{
    switch (chunkType) {
    case kTypeWorld: return WorldStreamRead(pStream);
    case kTypeClump: return ClumpStreamRead(pStream);
    case kTypeAtomic: return AtomicStreamRead(pStream);
    case kTypeAnimation: return RtAnimAnimationStreamRead(pStream);
    default:
        RWS_ASSERT(false, "CQelPLResourceManager::Load doesn't support this RenderWare type ( " << chunkType << " )");
        return nullptr;
    }
}

// The type decides the cast of an untyped pointer, so it must be the kind the object was created
// as. That is why ReadObject refuses a file of another readable kind.
void CQelPLResourceManager::DestroyRwData(unsigned int type, void* pData)
{
    switch (type) {
    case kTypeTexture: RwTextureDestroy(static_cast<RwTexture*>(pData)); break;
    case kTypeClump: RpClumpDestroy(static_cast<RpClump*>(pData)); break;
    case kTypeAtomic: RpAtomicDestroy(static_cast<RpAtomic*>(pData)); break;
    case kTypeAnimation: RtAnimAnimationDestroy(static_cast<RtAnimAnimation*>(pData)); break;
    case kTypeWorld: RpWorldDestroy(static_cast<RpWorld*>(pData)); break;
    default:
        RWS_ASSERT(false,
                   "CQelPLResourceManager::DestroyRwData doesn't support this RenderWare type ( " << type << " )");
    }
}

// Like the two readers below, it reports a failed read but still passes the null on; LoadDefault
// decides what a missing object means for the kind.
RpWorld* CQelPLResourceManager::WorldStreamRead(RwStream* pStream)
{
    RpWorld* pWorld = RpWorldStreamRead(pStream);
    if (pWorld == nullptr)
        RWS_ASSERT(false, "Failed POST-condition: pWorld");
    return pWorld;
}

RpAtomic* CQelPLResourceManager::AtomicStreamRead(RwStream* pStream)
{
    RpAtomic* pAtomic = RpAtomicStreamRead(pStream);
    if (pAtomic == nullptr)
        RWS_ASSERT(false, "Failed POST-condition: pAtomic");
    return pAtomic;
}

RpClump* CQelPLResourceManager::ClumpStreamRead(RwStream* pStream)
{
    RpClump* pClump = RpClumpStreamRead(pStream);
    if (pClump == nullptr)
        RWS_ASSERT(false, "Failed POST-condition: pClump");
    return pClump;
}

// Queues the model when load scheduling is on, an entity is given and a scheduler exists that
// accepts the request. In every other case the clump is loaded before the call returns.
void CQelPLResourceManager::LoadSchedulingClump(const char* pName, const char* pTexPath, CQelPLEntity* pEntity)
{
    // Departure [refused-schedule-loads-now]: a request the scheduler cannot queue (no node, a path too long for
    // its field) is loaded at once, where the design hands it over and returns; otherwise the entity would never
    // get its model.
    if (m_bLoadScheduling != 0 && pEntity != nullptr && m_pScheduleManager &&
        m_pScheduleManager->AddSchedulingClump(pName, pTexPath, pEntity))
        return;
    // There is nobody to hand the clump to, so the load only leaves its records filed; the next
    // request for the name finds the master and needs no file read.
    if (pEntity == nullptr) {
        LoadClump(pName, pTexPath);
        return;
    }
    // The entity is told before the load and handed the result after it. The resource is null when
    // the load failed, so the entity's hook has to cope with that.
    pEntity->CallPreSchedulingResource();
    pEntity->CallSchedulingResource(LoadClump(pName, pTexPath));
}

// A null resource goes to the scheduler together with the entity whatever the delete flag says. A
// real one is queued only when delete scheduling is on and a scheduler exists; otherwise its hold
// is given up at once.
void CQelPLResourceManager::UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource)
{
    if (pResource == nullptr) {
        if (m_pScheduleManager)
            m_pScheduleManager->UnLoadScheduling(pEntity, nullptr);
        return;
    }
    if (m_bDeleteScheduling != 0 && m_pScheduleManager)
        m_pScheduleManager->UnLoadScheduling(pEntity, pResource);
    else
        UnLoad(pResource);
}

// With no scheduler nothing can be waiting, so the answer is true. Otherwise only the
// PLENTITY_OBJECT kind is asked about.
bool CQelPLResourceManager::IsEmptyLoadScheduling()
{
    return !m_pScheduleManager || m_pScheduleManager->IsEmptyLoadScheduling(PLENTITY_OBJECT);
}

// Textures are not filed in this manager's maps and get no CQelPLResource; the caller gives the
// result back through UnLoadTexture. The dictionary argument is not used.
RwTexture* CQelPLResourceManager::LoadTexture(const char* pName, const char* pTexPath, EResDictType,
                                              const char* pMaskName)
{
    if (pName == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pStrName");
        return nullptr;
    }
    if (pTexPath == nullptr) {
        RWS_ASSERT(false, "Failed PRE-condition: pResourcePath");
        return nullptr;
    }
    // Set before the read because the read searches along this path. The setting is shared with
    // ReadObject, so the last caller's path stays.
    RwImageSetPath(pTexPath);
    RwTexture* pTexture = RwTextureRead(pName, pMaskName);
    if (pTexture == nullptr) {
        // A relative search path depends on the current directory, so the warning shows both.
        char chDirectory[1024] = {};
        VyrGetCurrentDirectory(sizeof chDirectory, chDirectory);
        RWS_WARNING(false, "the texture find not(" << pName << ") "
                                                   << " - " << chDirectory << " - " << pTexPath);
    }
    return pTexture;
}

void CQelPLResourceManager::UnLoadTexture(RwTexture* pTexture)
{
    if (pTexture != nullptr)
        RwTextureDestroy(pTexture);
}

// The texture type bit is added here, so callers pass only the pixel format. Null is returned when
// either the raster or the texture can't be made.
RwTexture* CQelPLResourceManager::CreateTexture(const char* pName, int width, int height, int depth,
                                                RwRasterFormat format, EResDictType)
{
    RwRaster* pRaster = RwRasterCreate(width, height, depth, static_cast<int32_t>(format) | rwRASTERTYPETEXTURE);
    if (pRaster == nullptr)
        return nullptr;
    RwTexture* pTexture = RwTextureCreate(pRaster);
    if (pTexture == nullptr) {
        // Until a texture exists it can't own the raster, so the raster has to be freed by hand.
        // After success, destroying the texture takes the raster with it.
        RwRasterDestroy(pRaster);
        return nullptr;
    }
    RwTextureSetName(pTexture, pName != nullptr ? pName : "");
    RwTextureSetFilterMode(pTexture, rwFILTERLINEARMIPLINEAR);
    return pTexture;
}

// Fills the raster from raw 4-byte texels stored without row padding, the layout SaveTexture
// writes. The result tells only whether a texture was given: a missing file, a failed lock or a
// short file still gives true.
bool CQelPLResourceManager::LoadTexture(RwTexture* pTexture, FILE* pFile)
{
    if (pTexture == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKWRITE);
    if (!texels.IsLocked() || pFile == nullptr)
        return true;
    // Going row by row steps over padding that the file doesn't hold. At a short read the loop
    // stops, and the rows after it are not written.
    for (std::size_t y = 0; y < texels.Height(); ++y)
        if (std::fread(texels.Row(y), 4, texels.Width(), pFile) != texels.Width())
            break;
    return true;
}

bool CQelPLResourceManager::SaveTexture(RwTexture* pTexture, FILE* pFile)
{
    if (pTexture == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKREAD);
    if (!texels.IsLocked() || pFile == nullptr)
        return true;
    for (std::size_t y = 0; y < texels.Height(); ++y)
        std::fwrite(texels.Row(y), 4, texels.Width(), pFile);
    return true;
}

// Writes three bytes a texel and drops the alpha. Texel 0xFF102030 becomes the bytes 0x10, 0x20,
// 0x30, which LoadTextureShadowMap turns back into the same value.
bool CQelPLResourceManager::SaveTextureShadowMap(RwTexture* pTexture, FILE* pFile)
{
    if (pTexture == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKREAD);
    if (!texels.IsLocked() || pFile == nullptr)
        return true;
    for (std::size_t i = 0; i < texels.Count(); ++i) {
        const std::uint32_t texel = texels.At(i);
        const unsigned char rgb[3] = {static_cast<unsigned char>(texel >> 16), static_cast<unsigned char>(texel >> 8),
                                      static_cast<unsigned char>(texel)};
        std::fwrite(rgb, 1, 3, pFile);
    }
    return true;
}

// Reads the whole image into memory first and leaves the packing to the overload below, so the
// raster isn't locked during file reads.
bool CQelPLResourceManager::LoadTextureShadowMap(RwTexture* pTexture, FILE* pFile)
{
    if (pTexture == nullptr)
        return false;
    RwRaster* pRaster = RwTextureGetRaster(pTexture);
    const std::size_t count = pRaster != nullptr ? static_cast<std::size_t>(pRaster->width) * pRaster->height : 0;
    std::vector<std::uint8_t> rgb(count * 3);
    for (std::uint8_t& c : rgb) {
        // A missing or short file yields 255 for each byte left, so the rest of the texture turns
        // white.
        const int read = pFile != nullptr ? std::fgetc(pFile) : EOF;
        c = static_cast<std::uint8_t>(read == EOF ? 255 : read);
    }
    return LoadTextureShadowMap(pTexture, rgb.data(), rgb.size());
}

bool CQelPLResourceManager::LoadTextureShadowMap(RwTexture* pTexture, const std::uint8_t* pRGB, std::size_t uiBytes)
{
    if (pTexture == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKWRITE);
    if (!texels.IsLocked())
        return true;
    for (std::size_t i = 0; i < texels.Count(); ++i) {
        // Starts with full alpha, then places the three bytes at shifts 16, 8 and 0. Bytes 0x10,
        // 0x20, 0x30 give 0xFF102030. A texel cut off after its first byte keeps that byte and
        // gets 255 for the other two.
        std::uint32_t texel = 0xFF000000u;
        for (int k = 0; k < 3; ++k) {
            const std::size_t at = i * 3 + static_cast<std::size_t>(k);
            texel |= static_cast<std::uint32_t>(at < uiBytes && pRGB != nullptr ? pRGB[at] : 255) << (16 - 8 * k);
        }
        texels.At(i) = texel;
    }
    return true;
}

// Writes one byte a texel, the top eight bits, in row-major order without padding. Unlike the
// other savers it returns false for a null file.
bool CQelPLResourceManager::SaveAlphaBits(RwTexture* pTexture, FILE* pFile)
{
    if (pTexture == nullptr || pFile == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKREAD);
    if (!texels.IsLocked())
        return true;
    for (std::size_t i = 0; i < texels.Count(); ++i)
        std::fputc(static_cast<int>(texels.At(i) >> 24), pFile);
    return true;
}

// The array carries no size, so it must hold at least width times height bytes.
bool CQelPLResourceManager::LoadAlphaBits(RwTexture* pTexture, const unsigned char* pAlpha)
{
    if (pTexture == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKWRITE);
    if (!texels.IsLocked() || pAlpha == nullptr)
        return true;
    for (std::size_t i = 0; i < texels.Count(); ++i)
        texels.At(i) = static_cast<std::uint32_t>(pAlpha[i]) << 24;
    return true;
}

// The value is stored as it stands in each texel, so it must already be in the raster's own 32-bit
// layout.
bool CQelPLResourceManager::SetColor(RwTexture* pTexture, unsigned int uiColor)
{
    if (pTexture == nullptr)
        return false;
    LockedTexels texels(pTexture, rwRASTERLOCKWRITE);
    if (!texels.IsLocked())
        return true;
    for (std::size_t i = 0; i < texels.Count(); ++i)
        texels.At(i) = uiColor;
    return true;
}

// The clone flag matters only for clumps and atomics; worlds and animations have no clones and
// give the same count either way. It counts records, not holders.
std::size_t CQelPLResourceManager::CountOf(unsigned int type, bool bClones) const
{
    switch (type) {
    case kTypeWorld: return m_mapWorld.size();
    case kTypeAnimation: return m_mapAnimation.size();
    case kTypeClump: return bClones ? m_mapClumpClone.size() : m_mapClump.size();
    case kTypeAtomic: return bClones ? m_mapAtomicClone.size() : m_mapAtomic.size();
    default: return 0;
    }
}
