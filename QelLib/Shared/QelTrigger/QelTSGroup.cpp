/*
 * Keeps a group's containers in a map by id and passes a receiver to one of them or to all. Walks
 * therefore go in id order, whatever the order of attaching. The searches show the group itself to
 * the receiver first, while RunTarget goes straight to the container. Visit results are ORed, so
 * an error from one container does not stop the rest.
 */
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CQelTSGroup::s_RTTI("CQelTSGroup", &CQelTSEntity::s_RTTI);

CQelTSScrObject* CQelTSGroup::BeginChildForScript()
{
    return GetBeginChildCont();
}

CQelTSScrObject* CQelTSGroup::NextChildForScript()
{
    return GetNextChildCont();
}

void CQelTSGroup::AttachChildForScript(CQelTSScrObject* child)
{
    if (!child) {
        std::printf("Can not attach the script object. ParamInfo[%s]. [%s]", "NULL", QelTSLocation().c_str());
        return;
    }
    if (!child->IsDerivedClass("CQelTSCont")) {
        std::printf("Can not do type cast from CQelTSScrObject to CQelTSCont. ParamInfo[%s]. [%s]",
                    child->GetClassName(), QelTSLocation().c_str());
        return;
    }
    CQelTSCont* cont = static_cast<CQelTSCont*>(child);
    // The id is read now, so script data must be applied before attaching; a later SetID does not
    // move the entry. A second container with the same id takes the first one's place, and those
    // without an id share slot 255.
    m_mapCont[cont->GetID()] = cont;
}

void CQelTSGroup::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "gid", m_byID);
}

void CQelTSGroup::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWriteInt(properties, "gid", m_byID);
}

void CQelTSGroup::AppendTreeChildren(std::vector<CQelTSEntity*>& children) const
{
    for (const auto& [id, cont] : m_mapCont) {
        if (cont)
            children.push_back(cont);
    }
}

unsigned int CQelTSGroup::SearchAll(CQelTSRecv* recv, void* param)
{
    if (!recv)
        return QELTS_VISIT_ERROR;
    unsigned int result = recv->Search(this, param);
    for (auto& [id, cont] : m_mapCont) {
        if (cont)
            result |= cont->SearchAll(recv, param);
    }
    return result;
}

unsigned int CQelTSGroup::SearchTarget(unsigned char containerId, CQelTSRecv* recv, void* param)
{
    if (!recv)
        return QELTS_VISIT_ERROR;
    unsigned int result = recv->Search(this, param);
    CQelTSCont* cont = GetChildCont(containerId);
    // A missing container adds the error flag to the group's own result: 0 from Search becomes
    // 0x10000000.
    return result | (cont ? cont->SearchAll(recv, param) : QELTS_VISIT_ERROR);
}

unsigned int CQelTSGroup::RunTarget(unsigned char containerId, CQelTSRecv* recv, void* param)
{
    CQelTSCont* cont = GetChildCont(containerId);
    return cont ? cont->RunAll(recv, param) : QELTS_VISIT_ERROR;
}

CQelTSCont* CQelTSGroup::GetChildCont(unsigned char id) const
{
    auto it = m_mapCont.find(id);
    return it == m_mapCont.end() ? nullptr : it->second;
}

CQelTSCont* CQelTSGroup::GetBeginChildCont()
{
    m_nCursorId = -1;
    return GetNextChildCont();
}

// The cursor is the last id given, with -1 before the start and 256 after the end. With containers
// 3 and 7, the first call gives 3, the second finds 7 by upper_bound(3), and the third finds none.
CQelTSCont* CQelTSGroup::GetNextChildCont()
{
    if (m_nCursorId > 255)
        return nullptr;
    auto it = m_nCursorId < 0 ? m_mapCont.begin() : m_mapCont.upper_bound(static_cast<unsigned char>(m_nCursorId));
    if (it == m_mapCont.end()) {
        // This keeps the walk ended even if a container with a higher id is attached before the
        // next call.
        m_nCursorId = 256;
        return nullptr;
    }
    m_nCursorId = it->first;
    return it->second;
}
