// CQelPLOccluder_Base: each frame the planes follow the camera and a working
// occluder announces itself to the manager.
#include "presentation/world/environment/QelPLOccluder_Base.h"

#include "presentation/world/environment/QelOccluderControl.h"

CQelPLOccluder_Base::CQelPLOccluder_Base()
{
    m_uiClassType = PLENTITY_OCCLUDER;
    m_uiLayer = 13;
    m_uiFlags = 0x70;
}

int CQelPLOccluder_Base::Update(float)
{
    switch (m_uiPlaneType) {
    case kTwoSided: UpdateTwoside(); break;
    case kBillboard: UpdateBillboard(); break;
    default: UpdateOneside(); break;
    }
    m_bRunable = 0;
    if ((m_uiFuncFlag & kFuncNotCreated) != 0 || !VisibilityTest())
        return 1;
    m_bRunable = IsTriggerWorking();
    if (m_bRunable)
        if (CQelOccluderControl* pManager = CQelOccluderControl::GetInstance())
            pManager->AddOccluderVisiblity(this);
    return 1;
}
