// The owner of the engine objects entities share: worlds, models, atomics
// and animations read once per file name and handed out counted, models
// and atomics as clones of a kept master; textures through the engine's
// dictionaries; requests optionally queued on the time-sliced scheduler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/RwRaster.h"
#include "presentation/core/QelPLResource.h"

struct RwStream;
struct RwTexture;
struct RpWorld;
struct RpClump;
struct RpAtomic;
class CQelPLEntity;
class CQelResourceScheduleManager;

class CQelPLResourceManager
{
public:
    static constexpr unsigned int kTypeTexture = 6;
    static constexpr unsigned int kTypeWorld = 11;
    static constexpr unsigned int kTypeClump = 16;
    static constexpr unsigned int kTypeAtomic = 20;
    static constexpr unsigned int kTypeAnimation = 27;

    static CQelPLResourceManager* GetInstance();

    // A new scheduler when none is left (after Destroy, for a second start of the layer).
    void Create();
    void Destroy();
    void Update(float fElapsed);

    CQelPLResource* LoadWorld(const char* pName, const char* pTexPath);
    CQelPLResource* LoadClump(const char* pName, const char* pTexPath);
    CQelPLResource* LoadAnimation(const char* pName);
    CQelPLResource* LoadDefault(const char* pName, const char* pTexPath, unsigned int type);
    CQelPLResource* Find(const char* pKey, unsigned int type, EResDictType eDict = RES_DICT_DEFAULT);
    void UnLoad(CQelPLResource* pResource);
    void RegisterResource(const CQelPLResource* pResource);
    void UnRegisterResource(const CQelPLResource* pResource);
    void* CreateRwData(RwStream* pStream, unsigned int chunkType);
    void DestroyRwData(unsigned int type, void* pData);
    RpWorld* WorldStreamRead(RwStream* pStream);
    RpAtomic* AtomicStreamRead(RwStream* pStream);
    RpClump* ClumpStreamRead(RwStream* pStream);

    void LoadSchedulingClump(const char* pName, const char* pTexPath, CQelPLEntity* pEntity);
    void UnLoadScheduling(CQelPLEntity* pEntity, CQelPLResource* pResource);
    bool IsEmptyLoadScheduling();
    CQelResourceScheduleManager* GetScheduleManager() const { return m_pScheduleManager.get(); }

    RwTexture* LoadTexture(const char* pName, const char* pTexPath, EResDictType eDict = RES_DICT_DEFAULT,
                           const char* pMaskName = nullptr);
    void UnLoadTexture(RwTexture* pTexture);
    RwTexture* CreateTexture(const char* pName, int width, int height, int depth, RwRasterFormat format,
                             EResDictType eDict = RES_DICT_DEFAULT);
    bool LoadTexture(RwTexture* pTexture, FILE* pFile);
    bool SaveTexture(RwTexture* pTexture, FILE* pFile);
    bool SaveTextureShadowMap(RwTexture* pTexture, FILE* pFile);
    bool LoadTextureShadowMap(RwTexture* pTexture, FILE* pFile);
    // Red, green and blue bytes a texel, opaque; texels past the bytes are white.
    bool LoadTextureShadowMap(RwTexture* pTexture, const std::uint8_t* pRGB, std::size_t uiBytes);
    bool SaveAlphaBits(RwTexture* pTexture, FILE* pFile);
    bool LoadAlphaBits(RwTexture* pTexture, const unsigned char* pAlpha);
    bool SetColor(RwTexture* pTexture, unsigned int uiColor);

    // Filed records of a kind (clones and masters apart), for the checks of the tests and tools.
    std::size_t CountOf(unsigned int type, bool bClones) const;

    int m_bLoadScheduling = 0;
    int m_bDeleteScheduling = 0;

private:
    using MapResource = std::map<std::string, CQelPLResource*>;
    using MultiMapResource = std::multimap<std::string, CQelPLResource*>;

    CQelPLResourceManager();
    ~CQelPLResourceManager();
    CQelPLResource* CloneMaster(const std::string& key, unsigned int type);
    // False when the file is missing or holds another kind; else true, the object possibly null.
    bool ReadObject(const char* pName, const char* pTexPath, unsigned int type, void** ppData);
    void UnRegisterCounted(const CQelPLResource* pResource, MapResource& masters, MultiMapResource& clones);

    MapResource m_mapWorld;
    MapResource m_mapClump;
    MapResource m_mapAtomic;
    MultiMapResource m_mapClumpClone;
    MultiMapResource m_mapAtomicClone;
    MapResource m_mapAnimation;
    std::unique_ptr<CQelResourceScheduleManager> m_pScheduleManager;
};
