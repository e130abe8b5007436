/*
 * Keeps a container's children in attach order and passes a receiver over them, ORing the results
 * into one. Script code attaches children one at a time, steps through them with a cursor, and
 * moves the id and previous links to and from properties. Lookups scan the same list and give the
 * first match. Children are plain pointers, so they must outlive their use here.
 */
#include "QelLib/Shared/QelTrigger/QelTSCont.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSAction.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"
#include "QelLib/Shared/QelTrigger/QelTSScrProperty.h"

constinit const CQelTSRTTI CQelTSCont::s_RTTI("CQelTSCont", &CQelTSEntity::s_RTTI);

CQelTSScrObject* CQelTSCont::BeginChildForScript()
{
    m_nCursor = 0;
    return NextChildForScript();
}

// Gives null once the cursor has passed the last child. There is one cursor per container, so a
// second walk started inside the first disturbs it.
CQelTSScrObject* CQelTSCont::NextChildForScript()
{
    return m_nCursor < m_vecChildren.size() ? m_vecChildren[m_nCursor++] : nullptr;
}

void CQelTSCont::AttachChildForScript(CQelTSScrObject* child)
{
    if (!child) {
        std::printf("Can not attach the script object. ParamInfo[%s]. [%s]", "NULL", QelTSLocation().c_str());
        return;
    }
    if (!child->IsDerivedClass("CQelTSEntity")) {
        std::printf("Can not do type cast from CQelTSScrObject to CQelTSEntity. ParamInfo[%s]. [%s]",
                    child->GetClassName(), QelTSLocation().c_str());
        return;
    }
    m_vecChildren.push_back(static_cast<CQelTSEntity*>(child));
}

void CQelTSCont::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "cid", m_byID);
    if (const std::string* links = properties.Find("prelnk"))
        ParsePrevLinks(*links);
}

void CQelTSCont::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWriteInt(properties, "cid", m_byID);
    if (m_vecPrevLink.empty())
        return;
    properties.SetValue("prelnk", QelTSWriteList(m_vecPrevLink));
}

void CQelTSCont::AppendTreeChildren(std::vector<CQelTSEntity*>& children) const
{
    children.insert(children.end(), m_vecChildren.begin(), m_vecChildren.end());
}

unsigned int CQelTSCont::SearchAll(CQelTSRecv* recv, void* param)
{
    if (!recv)
        return QELTS_VISIT_ERROR;
    unsigned int result = recv->Search(this, param);
    for (CQelTSEntity* child : m_vecChildren)
        result |= child->SearchSelf(recv, param);
    return result;
}

// Unlike SearchAll, this does not show the container itself to the receiver. With a null receiver
// the default RunSelf of a child gives QELTS_VISIT_ERROR, while an empty container still passes.
unsigned int CQelTSCont::RunAll(CQelTSRecv* recv, void* param)
{
    unsigned int result = QELTS_VISIT_PASS;
    for (CQelTSEntity* child : m_vecChildren)
        result |= child->RunSelf(recv, param);
    return result;
}

CQelTSEntity* CQelTSCont::FindChildEntity(unsigned char actionId) const
{
    // Actions start with id 255, so looking it up would match one that was never given an id.
    if (actionId == QELTS_INVALID_ID)
        return nullptr;
    for (CQelTSEntity* child : m_vecChildren) {
        if (child->IsDerivedClass("CQelTSAction") && static_cast<CQelTSAction*>(child)->GetActionId() == actionId)
            return child;
    }
    return nullptr;
}

CQelTSEntity* CQelTSCont::GetEventEntity() const
{
    for (CQelTSEntity* child : m_vecChildren) {
        // The range starts at 1, so a plain CQelTSEvent, whose type is 0, is passed over.
        if (QelTSIsEventType(child->GetEntityType()))
            return child;
    }
    return nullptr;
}

bool CQelTSCont::ParsePrevLinks(const std::string& text)
{
    std::vector<std::uint32_t> ids;
    if (!QelTSReadLenientList(text, ids)) {
        m_vecPrevLink.clear();
        return false;
    }
    for (const std::uint32_t id : ids)
        m_vecPrevLink.push_back(static_cast<unsigned char>(id));
    return true;
}
