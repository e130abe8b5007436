// CQelPLObject: a placed object. Its drawing belongs to the layer that owns it; this is
// what the scene manager needs of it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "presentation/core/QelPLAttach.h"
#include "presentation/core/QelPLEntityFreeList.h"
#include "presentation/core/QelPLPlaced.h"
#include "presentation/QelPLWorldEntity.h"

struct RpWorldSector;
class CQelRecordReader;

// The object types: a plain object has none; mini-indoor shells have an interior.
enum EQelPLObjectType : unsigned int {
    QEL_OBJECT_TYPE_NONE = 0,
    QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE = 1,
    QEL_OBJECT_TYPE_MINI_INDOOR_OPEN = 2,
    QEL_OBJECT_TYPE_MINI_INDOOR_OBJECT = 3,
};

// The creation parameter: a set loading switch loads the object at once.
struct _SPLObjectCreateParam : public _SPLEntityCreateParam {
    int bLoadingSwitch = 0;
};

// One projected shadow of an object: its texture's texels as R, G, B (or four bytes in a "1.1" world).
struct sQEL_OBJECT_SHADOW {
    std::string strTexture;
    float fHalfWidth = 0.0f;
    float matProjection[16] = {};
    std::int32_t iSize = 0;
    std::vector<std::uint8_t> vecTexel;
};

// One light attached to an object; the values belong to the light it makes.
struct sQEL_OBJECT_LIGHT_ATTACH {
    std::string strName;
    std::uint32_t uiValue[2] = {};
    RwV3d vFirst{0.0f, 0.0f, 0.0f};
    RwV3d vSecond{0.0f, 0.0f, 0.0f};
    std::uint8_t byColor[4] = {};
    std::uint32_t uiParam[4] = {};
};

// The lightmap of one atomic: its name, its lightmap texture's name and its coordinates.
struct sQEL_OBJECT_LIGHTMAP_ATOMIC {
    bool bPresent = false;
    std::string strAtomic;
    std::string strTexture;
    std::vector<float> vecUV;
};

class CQelPLObject : public CQelPLPlaced<CQelPLAttach>
{
public:
    CQelPLObject()
    {
        m_uiClassType = PLENTITY_OBJECT;
        m_uiLayer = 4;
        m_uiFlags = QEL_PLEFLAG_ATTACH | QEL_PLEFLAG_NOT_UPDATE;
    }

    // Entries of the pool of key PLENTITY_OBJECT; a larger (derived) object gets none.
    static void* operator new(std::size_t size) noexcept
    {
        return size > sizeof(CQelPLObject) ? nullptr : CQelPLEntityFreeList::Alloc(PLENTITY_OBJECT);
    }
    static void operator delete(void* pObj) { CQelPLEntityFreeList::Free(PLENTITY_OBJECT, pObj); }

    int Create(const _SPLEntityCreateParam* pParam) override
    {
        (void)pParam;
        return 1;
    }
    void Destroy() override {}
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override
    {
        m_pProperty = pProperty;
        return 1;
    }
    const CQelPLProperty* GetProperty() const { return m_pProperty; }
    // The fade against the camera belongs to the environment layer's objects.
    virtual void UpdateFadeSystem() {}
    void SetFadeEnable(int bEnable)
    {
        if (bEnable)
            m_uiFlags |= QEL_PLEFLAG_FADE;
        else
            m_uiFlags &= ~QEL_PLEFLAG_FADE;
    }

    // An object is updated every frame only while something animates it.
    bool IsAnimated() const { return (m_uiFlags & QEL_PLEFLAG_NOT_UPDATE) == 0; }
    // Where in its animation the object starts, as a part of the animation's length.
    void SetPlayAnimTime(float fTime) { m_fPlayAnimTime = fTime; }
    float GetPlayAnimTime() const { return m_fPlayAnimTime; }

    // The object's id in its world's object table.
    std::uint32_t GetObjectSerialID() const { return m_uiObjectSerialID; }
    void SetObjectSerialID(std::uint32_t uiId) { m_uiObjectSerialID = uiId; }
    unsigned int GetObjectType() const { return m_uiObjectType; }
    void SetObjectType(unsigned int uiType) { m_uiObjectType = uiType; }
    // The mini-indoor close and open shells carry field properties of their own.
    bool IsMiniIndoor() const
    {
        return m_uiObjectType == QEL_OBJECT_TYPE_MINI_INDOOR_CLOSE ||
               m_uiObjectType == QEL_OBJECT_TYPE_MINI_INDOOR_OPEN;
    }
    // The object's own part of a sector record (after its type); 0 when it does not fit the file.
    int LoadFromFile(FILE* pFile, EActiveWorldType eWorldType);
    int SaveIntoFile(FILE* pFile, EActiveWorldType eWorldType);
    // The offset after the object's own part, or -1 when it does not fit the file.
    static long SkipToFile(FILE* pFile, EActiveWorldType eWorldType, unsigned int uiObjectType);
    static constexpr std::uint32_t kNoSerialID = 0xFFFFFFFFu;
    // Only these entity flags belong to the record.
    static constexpr unsigned int kRecordFlags = 0x207C00u;
    static constexpr int kTypePropertySize = 429;

    // An object without a list of overlapped indoor sectors belongs to every sector.
    bool IsRpWorldSectorList(const RpWorldSector* pSector) const
    {
        return m_bAllSectors ||
               std::find(m_vecRpWorldSector.begin(), m_vecRpWorldSector.end(), pSector) != m_vecRpWorldSector.end();
    }
    void SetRpWorldSectorList(std::vector<const RpWorldSector*> vecSector)
    {
        m_vecRpWorldSector = std::move(vecSector);
        m_bAllSectors = false;
    }

private:
    static void SkipOwnData(CQelRecordReader& in, EActiveWorldType eWorldType, unsigned int uiObjectType);
    void ReadShadows(CQelRecordReader& in, bool bCurrent);
    void ReadLights(CQelRecordReader& in, bool bCurrent);
    void ReadLightmap(CQelRecordReader& in, bool bCurrent);

    const CQelPLProperty* m_pProperty = nullptr;
    unsigned int m_uiObjectType = QEL_OBJECT_TYPE_NONE;
    float m_fPlayAnimTime = 0.0f;
    std::vector<std::uint8_t> m_vecTypeProperty;
    std::uint32_t m_uiObjectSerialID = kNoSerialID;
    std::vector<sQEL_OBJECT_SHADOW> m_vecShadow;
    int m_bExtra = 0;
    std::uint32_t m_uiExtra = 0;
    std::vector<sQEL_OBJECT_LIGHT_ATTACH> m_vecLightAttach;
    int m_bLightmap = 0;
    std::uint32_t m_uiAtomicLightmapFlags = 0;
    std::uint32_t m_uiMaterialLightmapFlags = 0;
    std::vector<sQEL_OBJECT_LIGHTMAP_ATOMIC> m_vecLightmapAtomic;
    bool m_bAllSectors = true;
    std::vector<const RpWorldSector*> m_vecRpWorldSector;
};
