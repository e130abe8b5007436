// The private-shop stand: an object model at the owner, turned its way, that
// loads at once.
#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharPrivateShopProxy.h"

#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "presentation/world/object/QelPLObject.h"
#include "presentation/core/QelPLResourceManager.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/maths/QelMath.h"

// Puts a shop model into the scene for an owner and takes it out again when the proxy is
// destroyed. SetData makes the stand, places and turns it, and measures its box for the size
// getters. The scene owns the entity, so the destructor hands it back through DeleteEntity.
CQelSobCharPrivateShopProxy::~CQelSobCharPrivateShopProxy()
{
    if (m_pStand)
        if (CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance())
            scene->DeleteEntity(m_pStand);
}

void CQelSobCharPrivateShopProxy::SetData(CQelSob* owner, CQelPLCharacter*)
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // A second call changes nothing while a stand exists, so the first one is not lost.
    if (!owner || !scene || m_pStand)
        return;
    CQelPLResourceManager* resources = CQelPLResourceManager::GetInstance();
    const int scheduling = resources ? resources->m_bLoadScheduling : 0;
    // Scheduling is off just for this creation, so the box can be measured below; the previous
    // setting is put back at the end.
    if (resources)
        resources->m_bLoadScheduling = 0;
    const RwV3d pos = owner->GetPosition();
    _SPLObjectCreateParam param;
    param.pPos = &pos;
    param.bLoadingSwitch = 1;
    m_pStand = scene->CreateEntity(PLENTITY_OBJECT, "PC_SHOP_001", &param);
    if (m_pStand) {
        m_pStand->SetFlags(m_pStand->GetFlags() & ~0x100u);
        m_pStand->SetSerialID(owner->GetSerialID());
        const RwV3d dir = owner->GetDirection();
        m_pStand->SetRotate(0.0f, CQelMath::LineToAngleY(&dir), 0.0f);
        // A stand whose model gives no box keeps the default size.
        if (const RwBBox* box = m_pStand->GetBoundingBox(); box != nullptr && box->sup.y > box->inf.y) {
            m_fWidth = box->sup.x - box->inf.x;
            m_fHeight = box->sup.y - box->inf.y;
            m_fDepth = box->sup.z - box->inf.z;
        }
    }
    if (resources)
        resources->m_bLoadScheduling = scheduling;
}
