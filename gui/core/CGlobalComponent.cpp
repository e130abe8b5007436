// Global page loading and the shared tooltip component.
#include "gui/core/CGlobalComponent.h"

#include "gui/core/CComponent.h"
#include "gui/core/CComponentManager.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"

namespace gui {
// Holds the one shared record of the global page, created on the first GetInstance call.
// CreateComponent stores the managers and page names, then adds the resource page, the surface
// page and the component page, in that order. SetToolTip looks a component up on that page, and
// DeleteComponent takes everything down and resets the record to its defaults.
CGlobalComponent* CGlobalComponent::GetInstance()
{
    static CGlobalComponent instance;
    return &instance;
}

bool CGlobalComponent::CreateComponent(std::string rsr, std::string srf, std::string frm, CResourceManager* resourceMgr,
                                       CSurfaceManager* surfaceMgr, CComponentManager* componentMgr, CComponent* parent)
{
    m_pResourceMgr = resourceMgr;
    m_pSurfaceMgr = surfaceMgr;
    m_pComponentMgr = componentMgr;
    m_pParent = parent;
    m_strResource = rsr;
    m_strSurface = srf;
    // The arguments are already stored when this fails, so DeleteComponent tests each manager on
    // its own.
    if (!resourceMgr || !surfaceMgr || !componentMgr)
        return false;
    resourceMgr->AddPage(rsr);
    surfaceMgr->AddPage(srf);
    m_hPage = componentMgr->AddPage(frm);
    return componentMgr->CreateComponents(m_hPage, parent, surfaceMgr);
}

void CGlobalComponent::SetToolTip(std::string name)
{
    // The previous tooltip is owned here and goes before the lookup; without a component manager
    // the pointer ends null.
    delete m_pToolTip;
    m_pToolTip = m_pComponentMgr ? m_pComponentMgr->GetComponent(m_hPage, name) : nullptr;
}

void CGlobalComponent::ForgetToolTip(CComponent* component)
{
    if (m_pToolTip == component)
        m_pToolTip = nullptr;
}

void CGlobalComponent::DeleteComponent()
{
    delete m_pToolTip;
    m_pToolTip = nullptr;
    if (m_pComponentMgr && m_hPage)
        m_pComponentMgr->RemovePage(m_hPage);
    if (m_pSurfaceMgr)
        m_pSurfaceMgr->RemovePage(m_strSurface);
    if (m_pResourceMgr)
        m_pResourceMgr->RemovePage(m_strResource);
    *this = CGlobalComponent();
}
} // namespace gui
