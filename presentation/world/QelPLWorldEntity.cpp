// CQelPLWorldEntity: the field manager's life, the per-frame streaming step
// for a usable player position, and the queries that need no terrain mesh.
#include "presentation/world/QelPLWorldEntity.h"

#include <cstdlib>

#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLGlobal.h"
#include "presentation/world/QelPLWorldState.h"
#include "presentation/world/QelWorldFieldManager.h"
#include "presentation/world/QelWorldFieldManager4RWWorld.h"
#include "presentation/world/terrain/QelWorldField.h"
#include "presentation/core/QelWorldParam.h"

// Holds the terrain world of the current map and passes queries and frame updates on to a field
// manager. CreateWorld builds and checks that manager, then publishes it through m_pReadyFields;
// until then Fields() gives null and the queries answer with a fallback such as -1, false or null.
// Update hands the stored player position first to the manager and then to CQelPLWorldState, so
// SetPlayerPosition should come before it in a frame. Destroy withdraws the published pointer
// before it saves and frees the fields, and a new world can be created only after it.
CQelPLWorldEntity::CQelPLWorldEntity()
{
    Init();
}

CQelPLWorldEntity::~CQelPLWorldEntity()
{
    // Once the field manager is gone Destroy has nothing left to free, so an entity that was
    // already destroyed can still be deleted. Called from a destructor, it runs this class's
    // version even if a derived class overrides it.
    Destroy();
}

void CQelPLWorldEntity::Init()
{
    m_uiClassType = PLENTITY_WORLD;
    m_uiLayer = 4;
    SetFlags(QEL_PLEFLAG_NOT_PROPERTY | QEL_PLEFLAG_ATTACH);
    m_vPlayerPos = RwV3d{0.0f, 0.0f, 0.0f};
}

bool CQelPLWorldEntity::CreateWorld(const RwV3d& vPos)
{
    // A world that already exists is kept and reported as success, and vPos is ignored. Switching
    // to another map therefore needs Destroy first.
    if (m_pQelWorldFieldManger) {
        RWS_ASSERT(false, "Failed PRE-condition: m_pQelWorldFieldManger == __null");
        return true;
    }
    // Has to come before the active type is set below, because this Init puts it back to AW_NONE.
    // WorldType is read twice, here and for the active type, so g_sQelWorldParam must already
    // describe the new map and stay unchanged meanwhile.
    CQelPLWorldState::Init();
    if (g_sQelWorldParam.WorldType == 1)
        m_pQelWorldFieldManger = std::make_unique<CQelWorldFieldManager4RWWorld>();
    else
        m_pQelWorldFieldManger = std::make_unique<CQelWorldFieldManager>();
    CQelPLWorldState::eActiveWorldType = g_sQelWorldParam.WorldType == 1 ? AW_RWWORLD : AW_HEIGHTFIELD;
    m_pQelWorldFieldManger->Init(nullptr, vPos);
    // Departure [world-without-sectors-refused]: a header the fields could make
    // no sector of leaves nothing to walk on; the world is torn down again and
    // the stage hears it (false), in place of a world that answers nothing.
    if (!m_pQelWorldFieldManger->IsSectorValid(0)) {
        RWS_ASSERT(false, "world " << g_sQelWorldParam.WorldProjectFolderName << " has no sector to enter");
        Destroy();
        return false;
    }
    // Written before the release store, so a thread that sees the published manager through the
    // acquire in Fields() also sees this position, and its first Update starts from vPos.
    m_vPlayerPos = vPos;
    // The loading thread builds the fields while the main thread updates the
    // scene: only a finished field manager is handed over.
    m_pReadyFields.store(m_pQelWorldFieldManger.get(), std::memory_order_release);
    return true;
}

void CQelPLWorldEntity::Destroy()
{
    // Withdrawn first, so that calls to Fields() from here on find no manager while it is being
    // saved and freed. A manager that CreateWorld refused was never published but still goes
    // through the whole teardown below.
    m_pReadyFields.store(nullptr, std::memory_order_release);
    if (m_pQelWorldFieldManger) {
        m_pQelWorldFieldManger->SaveCurFieldsBeforeExit();
        m_pQelWorldFieldManger->Free();
        m_pQelWorldFieldManger.reset();
        CQelPLWorldState::Terminate();
        CQelPLGlobal::SetActiveWorld(nullptr);
    }
}

bool CQelPLWorldEntity::IsAvailablePos(const RwV3d& vPos)
{
    // With a range of -2048 to 2048, x and z may run from -1535 to 1535. Height is not checked,
    // and a NaN coordinate is refused because its comparisons are false.
    const float lo = static_cast<float>(g_sQelWorldParam.WorldValueMin) + 513.0f;
    const float hi = static_cast<float>(g_sQelWorldParam.WorldValueMax) - 513.0f;
    return vPos.x >= lo && vPos.x <= hi && vPos.z >= lo && vPos.z <= hi;
}

int CQelPLWorldEntity::Update(float fElapsed)
{
    CQelPLAttach::Update(fElapsed);
    CQelWorldFieldManager* ready = Fields();
    if (!ready)
        return 1;
    const RwV3d& p = m_vPlayerPos;
    if (!IsAvailablePos(p)) {
        RWS_ASSERT(false, "unavailable avatar pos.");
        return 1;
    }
    const float lo = static_cast<float>(g_sQelWorldParam.WorldValueMin) + 1.0f;
    const float hi = static_cast<float>(g_sQelWorldParam.WorldValueMax) - 1.0f;
    if (p.x < lo || p.x > hi || p.z < lo || p.z > hi) {
        RWS_ASSERT(false, "unavailable camera pos.");
        return 1;
    }
    CQelWorldFieldManager& fields = *ready;
    // The fields move to the new position first, since the state update that follows looks up
    // sectors around the same point in this manager. The return value is 1 on every path, so a
    // caller cannot tell a skipped frame from a streamed one.
    fields.Update(p, fElapsed);
    CQelPLWorldState::Update(p);
    return 1;
}

RpAtomic* CQelPLWorldEntity::GetAtomic(const RwV3d& vPos) const
{
    CQelWorldFieldManager* fields = Fields();
    return fields ? fields->GetAtomic(vPos) : nullptr;
}

bool CQelPLWorldEntity::SetPortalPosition(const RwV3d& vPos, int moveCamera)
{
    // Forgets the current mini-indoor even when there is no manager, so the next space update
    // treats an object found at the destination as newly entered. Without a manager the result is
    // still true, though no field window was moved.
    CQelPLWorldState::InitSpace();
    CQelWorldFieldManager* fields = Fields();
    return fields == nullptr || fields->SetPortalPosition(vPos, moveCamera);
}

float CQelPLWorldEntity::GetWorldSectorHeight(const RwV3d& vPos) const
{
    CQelWorldFieldManager* fields = Fields();
    return fields ? fields->GetWorldSectorHeight(vPos) : -999.0f;
}

bool CQelPLWorldEntity::PickTerrain(int iX, int iY, RwV3d& vOut) const
{
    CQelWorldFieldManager* fields = Fields();
    return fields && fields->PickTerrain(iX, iY, vOut);
}

bool CQelPLWorldEntity::PickTerrain(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) const
{
    CQelWorldFieldManager* fields = Fields();
    return fields && fields->PickTerrain(vStart, vEnd, vOut);
}

// Zero also stands for a missing manager, and vOut is then left as the caller passed it.
unsigned int CQelPLWorldEntity::Pick(int iX, int iY, RwV3d& vOut) const
{
    CQelWorldFieldManager* fields = Fields();
    return fields ? fields->Pick(iX, iY, vOut, nullptr) : 0u;
}

unsigned int CQelPLWorldEntity::Pick(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) const
{
    CQelWorldFieldManager* fields = Fields();
    return fields ? fields->Pick(vStart, vEnd, vOut, nullptr) : 0u;
}

unsigned int CQelPLWorldEntity::PickTerrainAndWater(const RwV3d& vStart, const RwV3d& vEnd, RwV3d& vOut) const
{
    return Pick(vStart, vEnd, vOut);
}

bool CQelPLWorldEntity::GetWorldReady() const
{
    CQelWorldFieldManager* fields = Fields();
    return fields && fields->GetWorldReady();
}

bool CQelPLWorldEntity::GetPlayerPosition(RwV3d& vOut) const
{
    // Until the world is ready vOut keeps its old contents, so the caller has to test the result
    // before using it.
    if (!GetWorldReady())
        return false;
    vOut = m_vPlayerPos;
    return true;
}

bool CQelPLWorldEntity::SetDNEffect(int iLevel)
{
    // The cast turns a negative level into a huge unsigned value, so one comparison refuses both
    // ends. The product repeats the level in the three low bytes: 128 (0x80) becomes 0x808080.
    if (static_cast<unsigned int>(iLevel) > 255u)
        return false;
    g_sQelWorldParam.WorldDNEffect = static_cast<unsigned int>(iLevel) * 0x010101u;
    return true;
}

bool CQelPLWorldEntity::GetWorldDecal(const RwV3d& vPos, const RwV3d& vSize, int iMaxVerts, int& iVertCount,
                                      float& fRadius, RwIm3DVertex* pVerts, float fYOffset) const
{
    const CQelWorldFieldManager* fields = Fields();
    return fields != nullptr && fields->GetWorldDecal(vPos, vSize, iMaxVerts, iVertCount, fRadius, pVerts, fYOffset);
}

int CQelPLWorldEntity::GetActiveWorldType() const
{
    const CQelWorldFieldManager* fields = Fields();
    if (!fields)
        return AW_NONE;
    // Derived from the published manager itself and not from eActiveWorldType, which CreateWorld
    // sets before the fields are finished. This one therefore stays AW_NONE until the world can be
    // used.
    return dynamic_cast<const CQelWorldFieldManager4RWWorld*>(fields) != nullptr ? AW_RWWORLD : AW_HEIGHTFIELD;
}

int CQelPLWorldEntity::GetWorldFieldIdx(const RwV3d& vPos, RwV3d& vOrigin) const
{
    const CQelWorldFieldManager* fields = Fields();
    const int index = fields ? fields->GetFieldIdx(vPos) : -1;
    // An index counts only if the manager also has a field for it; otherwise the result is -1.
    // vOrigin is written in either case, and as zero may be a real origin, the index is what tells
    // success.
    const CQelWorldField* pField = fields ? fields->GetField(index) : nullptr;
    vOrigin = pField != nullptr ? pField->GetOrigin() : RwV3d{0.0f, 0.0f, 0.0f};
    return pField != nullptr ? index : -1;
}

int CQelPLWorldEntity::GetMapNameCode(const RwV3d& vPos) const
{
    // A field not loaded names its map from its property file.
    const CQelWorldFieldManager* fields = Fields();
    sQEL_FIELD_PROP prop;
    // The result is -1 both without a manager and when no properties are found for the position;
    // prop is read only after a successful lookup.
    return fields != nullptr && fields->GetAFieldProp(vPos, prop) ? prop.GetMapNameCode() : -1;
}

void CQelPLWorldEntity::OnDjinnSkyAppearence(int bAppear)
{
    if (CQelWorldFieldManager* fields = Fields())
        fields->OnDjinnSkyAppearence(bAppear);
}

void CQelPLWorldEntity::SetVisiblePlanet(int bVisible)
{
    if (CQelWorldFieldManager* fields = Fields())
        fields->SetVisiblePlanet(bVisible);
}

float CQelPLWorldEntity::GetMonoFactor() const
{
    CQelWorldFieldManager* fields = Fields();
    return fields ? fields->GetMonoFactor() : 2.4f;
}

void CQelPLWorldEntity::RenderWater(CQelWorldSector* pSector, RxD3D9InstanceData* pInstance,
                                    RxD3D9ResEntryHeader* pHeader)
{
    if (CQelWorldFieldManager* fields = Fields())
        fields->RenderWater(pSector, pInstance, pHeader);
}
