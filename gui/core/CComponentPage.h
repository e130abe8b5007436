// One component script page: its parser's entries carry the widgets built
// from them between CreateComponents and DestroyComponents.
#pragma once

#include <memory>
#include <string>

#include "gui/core/CGUIFileParser.h"

namespace gui {
class CComponent;
class CSurfaceManager;

class CComponentPage
{
public:
    explicit CComponentPage(const std::string& file);
    ~CComponentPage();
    CComponentPage(const CComponentPage&) = delete;
    CComponentPage& operator=(const CComponentPage&) = delete;

    bool IsCreate() const { return m_bCreate; }
    // The file was cut short or malformed: its widgets are not all there.
    bool HasReadError() const;
    bool CreateComponents(CComponent* parent, CSurfaceManager* surfaceMgr);
    void DestroyComponents();
    CComponent* GetComponent(const std::string& name) const;
    const CGUIFileParser* GetParser() const { return m_pParser.get(); }

private:
    void Parse();
    CComponent* CreateEntry(CGUIFileParser::ComponentInfo& entry, CComponent* parent);

    bool m_bCreate = false;
    std::string m_strFile;
    std::unique_ptr<CGUIFileParser> m_pParser;
    CComponent* m_pParent = nullptr;
    CSurfaceManager* m_pSurfaceMgr = nullptr;
};
} // namespace gui
