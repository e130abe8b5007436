// CQelPLEntity: what the base does for every entity: visibility, cull state,
// flags and the controllers it owns.
#include "presentation/core/QelPLEntity.h"

#include "presentation/core/QelElapsedControllerGroup.h"
#include "presentation/core/QelPLEntityBlendController.h"
#include "presentation/core/QelPLGlobal.h"

// Keeps the state that culling, visibility and weight changes share. CullingTest stamps the frame
// and drops old frustum and occluder bits, SetCullFlags records new ones, and IsVisible judges
// them against the render frame. Update runs the two controllers, which are created on first
// request and freed once they report that they are done. The remaining virtuals give neutral
// answers for subclasses to override.
CQelPLEntity::CQelPLEntity() = default;

// The elapsed group goes first, then the blend controller.
CQelPLEntity::~CQelPLEntity()
{
    m_pElapsedController.reset();
    m_pBlendController.reset();
}

int CQelPLEntity::Update(float fElapsed)
{
    // A nonzero result ends the group; a later CreateWeightElapsedController builds a new one.
    if (m_pElapsedController && m_pElapsedController->Update(fElapsed))
        m_pElapsedController.reset();
    if (m_pBlendController) {
        m_pBlendController->Update(fElapsed);
        // Tested after the update, so the pass that drops the last blend has already put the
        // weight back to 1. Pointers obtained from GetAlphaBlendController dangle after this
        // reset.
        if (m_pBlendController->IsEmpty())
            m_pBlendController.reset();
    }
    return 1;
}

int CQelPLEntity::CullingTest(RwCamera*, unsigned short uiFrame)
{
    // The first test of a new frame keeps the PVS bit alone, so 0x7 becomes 0x1; a repeat in the
    // same frame leaves the bits as they are.
    if (uiFrame != m_uiCullTestFrame) {
        m_uiCullTestFrame = uiFrame;
        m_uiCullFlags &= QEL_CULL_PVS;
    }
    if (m_uiFlags & QEL_PLEFLAG_NOT_VISIBLE)
        return 1;
    return m_uiCullFlags != 0 && CQelPLGlobal::m_UseTerrainPVSMode != 0 ? 1 : 0;
}

RwV3d CQelPLEntity::GetDirection()
{
    return RwV3d{0.0f, 0.0f, 1.0f};
}

RwV3d CQelPLEntity::GetPosition()
{
    return CQelPLGlobal::m_vZeroV3;
}

RwMatrix& CQelPLEntity::GetMatrix()
{
    // This is the shared identity, not a copy: writing through the reference changes it for every
    // user.
    return CQelPLGlobal::m_matIden;
}

void CQelPLEntity::SetColor(unsigned char, unsigned char, unsigned char) {}

void CQelPLEntity::SetAddColor(unsigned char, unsigned char, unsigned char) {}

void CQelPLEntity::SetAtomicWeightAlpha(const char*, float) {}

int CQelPLEntity::CreateWeightElapsedController(float fLifeTime, float fWeightValue)
{
    if (!m_pElapsedController) {
        m_pElapsedController = std::make_unique<CQelElapsedControllerGroup>();
        m_pElapsedController->SetControlEntity(this);
    }
    return m_pElapsedController->CreateController(fLifeTime, fWeightValue);
}

void CQelPLEntity::DeleteWeightElapsedController()
{
    m_pElapsedController.reset();
}

void CQelPLEntity::SetVisible(int bVisible)
{
    if (bVisible)
        m_uiFlags &= ~QEL_PLEFLAG_NOT_VISIBLE;
    else
        m_uiFlags |= QEL_PLEFLAG_NOT_VISIBLE;
}

int CQelPLEntity::IsVisible(unsigned int uiCullFlags)
{
    if (m_uiFlags & QEL_PLEFLAG_NOT_VISIBLE)
        return 0;
    if (CQelPLGlobal::m_bEntityNotCulling || uiCullFlags == 0)
        return 1;
    const unsigned int masked = m_uiCullFlags & uiCullFlags;
    if ((masked & QEL_CULL_PVS) && CQelPLGlobal::m_UseTerrainPVSMode)
        return 0;
    // 0xFFFF is the initial stamp, so an entity not tested yet counts as visible whatever its
    // frustum and occluder bits say.
    if (m_uiCullTestFrame == 0xFFFF)
        return 1;
    if (masked & (QEL_CULL_FRUSTUM | QEL_CULL_OCCLUDER))
        return 0;
    // Even with no blocking bit, a stamp from a frame other than the one being rendered hides the
    // entity.
    return m_uiCullTestFrame == CQelPLGlobal::m_uiRenderFrame ? 1 : 0;
}

void CQelPLEntity::SetCullFlags(unsigned int uiFlags, int bEnable)
{
    if (bEnable)
        m_uiCullFlags |= uiFlags;
    else
        m_uiCullFlags &= ~uiFlags;
}

void CQelPLEntity::SetPicking(int bEnable)
{
    if (bEnable)
        m_uiFlags |= QEL_PLEFLAG_PICKING;
    else
        m_uiFlags &= ~QEL_PLEFLAG_PICKING;
}

void CQelPLEntity::EnableWeightElapsedTime(int bEnable)
{
    if (bEnable)
        m_uiFlags |= QEL_PLEFLAG_WEIGHT_ELAPSED_TIME;
    else
        m_uiFlags &= ~QEL_PLEFLAG_WEIGHT_ELAPSED_TIME;
}

RwBBox CQelPLEntity::GetTriggerAABBInfo(const RwV3d&, const RwV3d&, const RwV3d&)
{
    return RwBBox{};
}

CQelPLEntityBlendController* CQelPLEntity::GetAlphaBlendController()
{
    if (!m_pBlendController)
        m_pBlendController = std::make_unique<CQelPLEntityBlendController>(this);
    return m_pBlendController.get();
}
