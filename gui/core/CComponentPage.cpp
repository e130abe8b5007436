// Component pages build their widgets level by level and delete them again.
#include "gui/core/CComponentPage.h"

#include <functional>

#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CComponentManager.h"

namespace gui {
CComponentPage::CComponentPage(const std::string& file) : m_strFile(file)
{
    Parse();
}

CComponentPage::~CComponentPage() = default;

bool CComponentPage::HasReadError() const
{
    std::string error;
    m_pParser->ReadError(error);
    return !error.empty();
}

void CComponentPage::Parse()
{
    m_pParser = std::make_unique<CGUIFileParser>(m_strFile);
    // Departure [script-error-names-file]: the warning names the script and the line, which the parser's text
    // alone does not.
    const std::string error = m_pParser->ErrorWithPlace();
    RWS_WARNING(error.empty(), "component page " << m_strFile << ": " << error);
    for (auto& [name, entry] : m_pParser->m_stlComponentInfo)
        entry.options.HoldPlaceAndSize(m_strFile, name);
}

CComponent* CComponentPage::CreateEntry(CGUIFileParser::ComponentInfo& entry, CComponent* parent)
{
    CComponent* component = CComponentManager::CreateComponent(entry.strType, parent, m_pSurfaceMgr);
    entry.pComponent = component;
    if (!component)
        return nullptr;
    component->SetPage(m_strFile);
    component->SetID(entry.strName);
    component->SigSetOptions().Call(entry.options);
    return component;
}

bool CComponentPage::CreateComponents(CComponent* parent, CSurfaceManager* surfaceMgr)
{
    if (m_bCreate)
        return false;
    m_pParent = parent;
    m_pSurfaceMgr = surfaceMgr;
    m_bCreate = true;
    for (auto& [depth, entry] : m_pParser->m_stlDepth) {
        if (!entry->pComponent)
            CreateEntry(*entry, m_pParent);
        if (!entry->pComponent)
            continue;
        for (CGUIFileParser::ComponentInfo* child : entry->listChildren) {
            if (!child->pComponent)
                CreateEntry(*child, entry->pComponent);
            if (child->pComponent)
                entry->pComponent->AddChild(child->pComponent);
        }
    }
    return true;
}

void CComponentPage::DestroyComponents()
{
    if (!m_bCreate)
        return;
    // Departure [page-forgets-subtree]: deleting a widget deletes its whole subtree, so every entry
    // below it forgets its widget, not only the direct children; a grandchild's entry would
    // otherwise keep a freed widget and delete it a second time further down the index.
    std::function<void(CGUIFileParser::ComponentInfo&)> forget = [&](CGUIFileParser::ComponentInfo& entry) {
        for (CGUIFileParser::ComponentInfo* child : entry.listChildren) {
            child->pComponent = nullptr;
            forget(*child);
        }
    };
    for (auto& [depth, entry] : m_pParser->m_stlDepth) {
        if (!entry->pComponent)
            continue;
        delete entry->pComponent;
        entry->pComponent = nullptr;
        forget(*entry);
    }
    m_bCreate = false;
    m_pParent = nullptr;
    m_pSurfaceMgr = nullptr;
}

CComponent* CComponentPage::GetComponent(const std::string& name) const
{
    if (!m_bCreate)
        return nullptr;
    auto it = m_pParser->m_stlComponentInfo.find(name);
    return it == m_pParser->m_stlComponentInfo.end() ? nullptr : it->second.pComponent;
}
} // namespace gui
