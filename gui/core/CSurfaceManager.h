// Keeps the loaded surface scripts as pages and builds surfaces by value.
#pragma once

#include <memory>
#include <string>

#include "gui/core/CSurface.h"

namespace gui {
// Hands out surfaces as values, so a caller may change its copy without touching the page.
// GetSurface finds only what AddPage has loaded, while CreateSurface needs no page.
class CResourceManager;
class CSurfaceManager_Generic;

class CSurfaceManager
{
public:
    explicit CSurfaceManager(CResourceManager* resourceMgr);
    virtual ~CSurfaceManager();
    CSurfaceManager(const CSurfaceManager&) = delete;
    CSurfaceManager& operator=(const CSurfaceManager&) = delete;

    bool AddPage(const std::string& file);
    void RemovePage(const std::string& file);
    CSurface GetSurface(const std::string& page, const std::string& name);
    CSurface CreateSurface(const std::string& file);

    CResourceManager* GetResourceManager() const { return m_pResourceMgr; }

private:
    // May be null: surfaces then come back without a texture.
    CResourceManager* m_pResourceMgr;
    std::shared_ptr<CSurfaceManager_Generic> m_pImpl;
};
} // namespace gui
