// Turns component scripts into widget trees: pages by handle, widgets by
// script name, and the registry of component types.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace gui {
class CComponent;
class CComponentManager_Generic;
class CComponentType;
class CSurfaceManager;

class CComponentManager
{
public:
    CComponentManager();
    virtual ~CComponentManager();
    CComponentManager(const CComponentManager&) = delete;
    CComponentManager& operator=(const CComponentManager&) = delete;

    unsigned long AddPage(const std::string& file);
    void RemovePage(unsigned long& handle);
    bool CreateComponents(unsigned long handle, CComponent* parent, CSurfaceManager* surfaceMgr);
    void DestroyComponents(unsigned long& handle);
    CComponent* GetComponent(unsigned long handle, const std::string& name) const;
    // Whether the page's file was read whole; an unknown handle was not.
    bool IsPageRead(unsigned long handle) const;
    static CComponent* CreateComponent(const std::string& type, CComponent* parent, CSurfaceManager* surfaceMgr);

    static std::map<std::string, CComponentType*> m_stlCompType;

private:
    std::shared_ptr<CComponentManager_Generic> m_pImpl;
};
} // namespace gui
