// CQelResourceComponentSystem: the record of one part of an effect as the
// effect files hold it: the header every kind shares, then (in the derived
// records) the kind's own blocks. Instances of the part read it while they play.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/types/RwMatrix.h"
#include "engine/types/RwMatrixRules.h"
#include "engine/types/RwV3d.h"
#include "presentation/effects/records/QelOptionalBlock.h"

class CQelRecordReader;
struct SQelPrtStdEmitterTrail;

enum ERESOURCE_SYSTEMTYPE : int {
    RESOURCE_SYSTEMTYPE_PARTICLE = 1,
    RESOURCE_SYSTEMTYPE_MESH = 2,
    RESOURCE_SYSTEMTYPE_BEAM = 3,
    RESOURCE_SYSTEMTYPE_HURRICANE = 4,
    RESOURCE_SYSTEMTYPE_LIGHTNING = 5,
    RESOURCE_SYSTEMTYPE_DECAL = 6,
    RESOURCE_SYSTEMTYPE_POSTEFFECT = 7,
    RESOURCE_SYSTEMTYPE_TRACE = 8,
    RESOURCE_SYSTEMTYPE_LINE = 9,
    RESOURCE_SYSTEMTYPE_TRAIL = 11,
};

// The header's data-flag bits every kind shares.
enum : std::uint32_t {
    kQelEffectFlagMultiTexture = 0x01000000,
    kQelEffectFlagSpiral = 0x02000000,
    kQelEffectFlagEndAction = 0x04000000,
    kQelEffectPathFlag = 0x10000000,
};

struct SQelSplinePathAction {
    char strName[256] = {};
    std::uint32_t uiReserved = 0;
    std::uint32_t bLoop = 0;
    std::uint32_t bUseRotate = 0;
    RwV3d vOffsetPos{0.0f, 0.0f, 0.0f};
    RwV3d vOffsetRotate{0.0f, 0.0f, 0.0f};
    std::uint32_t uiReserved2 = 0;
};
static_assert(sizeof(SQelSplinePathAction) == 296);

struct SQelEndAction {
    float fTime = 0.0f;
    std::uint32_t bFollow = 0;
    char strName[256] = {};
    std::uint32_t uiReserved = 0;
};
static_assert(sizeof(SQelEndAction) == 268);

struct SQelMultiTextureEntry {
    float fTime = 0.0f;
    float fTimeBias = 0.0f;
    std::string strTexture;
};

struct SQelEffectMultiTextures {
    float fFirstDelay = 0.0f;
    std::uint32_t bLoop = 0;
    std::vector<SQelMultiTextureEntry> list;
};

// The identity as the engine sets it up, flags included.
inline constexpr RwMatrix kQelResourceIdentity{
    {1.0f, 0.0f, 0.0f}, rwMATRIXTYPEMASK, {0.0f, 1.0f, 0.0f}, 0, {0.0f, 0.0f, 1.0f}, 0, {0.0f, 0.0f, 0.0f}, 0};

class CQelResourceComponentSystem
{
public:
    CQelResourceComponentSystem(int nSystemType, const char* pName);
    virtual ~CQelResourceComponentSystem() = default;
    CQelResourceComponentSystem(const CQelResourceComponentSystem&) = delete;
    CQelResourceComponentSystem& operator=(const CQelResourceComponentSystem&) = delete;

    virtual void Destroy();
    // The header; a kind reads it first, then its own blocks. False once the file ran short.
    virtual int Load(CQelRecordReader& in);
    int Load(FILE* pFile);
    // One stored string; a length of 0 or less leaves the text as it was.
    static void Load(CQelRecordReader& in, std::string& strText);

    // The trail block of a particle or mesh record, when its version and flags store one.
    void LoadTrail(CQelRecordReader& in, SQelPrtStdEmitterTrail& trail) const;

    int GetSystemType() const { return m_nSystemType; }
    const std::string& GetSystemName() const { return m_strSystemName; }

private:
    // What a record frees when it goes lies in the lines of its start, which
    // freeing reads anyway, so that freeing many reads few lines of each.
    int m_nSystemType;
    std::string m_strSystemName;

public:
    SQelEffectMultiTextures m_MultiTexture;
    std::uint32_t m_uiDataFlags = 0;
    std::uint32_t m_bSubSystem = 0;
    std::uint32_t m_bEternity = 1;
    float m_fStartTime = 0.0f;
    float m_fLifeTime = 10.0f;
    std::uint32_t m_uiPathFlag = 0;
    CQelOptionalBlock<SQelSplinePathAction> m_SplinePathAction;
    CQelOptionalBlock<SQelEndAction> m_EndAction;
    std::uint32_t m_bAlphaBlend = 1;
    std::uint32_t m_nSrcBlend = 5;
    std::uint32_t m_nDestBlend = 2;
    RwV3d m_vPosition{0.0f, 0.0f, 0.0f};
    RwV3d m_vRotate{0.0f, 0.0f, 0.0f};
    std::uint32_t m_bGroundSnap = 0;
    float m_fGroundOffset = 0.0f;
    float m_fBoundingSphereRadius = 5.0f;
    RwMatrix m_matLocal = kQelResourceIdentity;
    RwMatrix m_matPath = kQelResourceIdentity;
};
