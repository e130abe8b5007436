// The interface's global script page and the one tooltip component every component uses.
#pragma once

#include <string>

namespace gui {
class CComponent;
class CResourceManager;
class CSurfaceManager;
class CComponentManager;

class CGlobalComponent
{
public:
    static CGlobalComponent* GetInstance();

    bool CreateComponent(std::string rsr, std::string srf, std::string frm, CResourceManager* resourceMgr,
                         CSurfaceManager* surfaceMgr, CComponentManager* componentMgr, CComponent* parent);
    void SetToolTip(std::string name);
    void DeleteComponent();

    CComponent* GetToolTip() const { return m_pToolTip; }
    // A tooltip component destroyed elsewhere must not be used again.
    void ForgetToolTip(CComponent* component);

private:
    CComponent* m_pToolTip = nullptr;
    unsigned long m_hPage = 0;
    CResourceManager* m_pResourceMgr = nullptr;
    CSurfaceManager* m_pSurfaceMgr = nullptr;
    CComponentManager* m_pComponentMgr = nullptr;
    CComponent* m_pParent = nullptr;
    std::string m_strResource;
    std::string m_strSurface;
};
} // namespace gui
