/*
 * Keeps the groups of one trigger in a map by id and passes searches and runs down to them. While
 * a script is loaded, children arrive through AttachChildForScript(), which checks their class
 * before AttachGroup() files them. While a script is taken from the tree, the Begin and Next calls
 * walk the same map with a cursor stored in the trigger, so only one such walk can be under way at
 * a time. Search results are bit masks that are combined with OR.
 */
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSRecv.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

// Constant initialisation makes the record and its link to the parent usable before any dynamic
// initialiser runs.
constinit const CQelTSRTTI CQelTSTrigger::s_RTTI("CQelTSTrigger", &CQelTSEntity::s_RTTI);

CQelTSScrObject* CQelTSTrigger::BeginChildForScript()
{
    m_nCursorId = -1;
    return NextChildForScript();
}

CQelTSScrObject* CQelTSTrigger::NextChildForScript()
{
    if (m_nCursorId > 255)
        return nullptr;
    // The cursor keeps the last id returned, not an iterator, so the map may change between calls.
    // With groups 2 and 7 the calls return 2, then 7; the next finds nothing, sets 256 and returns
    // null, as do later calls.
    auto it = m_nCursorId < 0 ? m_mapGroup.begin() : m_mapGroup.upper_bound(static_cast<unsigned char>(m_nCursorId));
    if (it == m_mapGroup.end()) {
        m_nCursorId = 256;
        return nullptr;
    }
    m_nCursorId = it->first;
    return it->second;
}

void CQelTSTrigger::AttachChildForScript(CQelTSScrObject* child)
{
    if (!child) {
        std::printf("Can not attach the script object. ParamInfo[%s]. [%s]", "NULL", QelTSLocation().c_str());
        return;
    }
    // The static_cast below is unchecked, so this test by class name is what makes it valid. A
    // refused child is reported but not deleted.
    if (!child->IsDerivedClass("CQelTSGroup")) {
        std::printf("Can not do type cast from CQelTSScrObject to CQelTSGroup. ParamInfo[%s]. [%s]",
                    child->GetClassName(), QelTSLocation().c_str());
        return;
    }
    AttachGroup(static_cast<CQelTSGroup*>(child));
}

void CQelTSTrigger::AttachGroup(CQelTSGroup* group)
{
    if (!group) {
        std::printf("Can not set the group. ParamInfo[%s]. [%s]", "NULL", QelTSLocation().c_str());
        return;
    }
    // The id is read once, here; changing a group's id afterwards does not move it in the map.
    if (!m_mapGroup.emplace(group->GetID(), group).second)
        std::printf("Is exists already. ParamInfo[%d]. [%s]", group->GetID(), QelTSLocation().c_str());
}

void CQelTSTrigger::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "tid", m_tID);
    QelTSRead(properties, "rq", m_bRepeatQuest);
    QelTSRead(properties, "sq", m_bShareQuest);
    QelTSRead(properties, "sm", m_bShowMark);
    QelTSRead(properties, "title", m_uiTitle);
    QelTSRead(properties, "qc", m_uiQuestCategory);
}

void CQelTSTrigger::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    // The keys must stay the same as in ApplyScriptDataForScript(), or a written script would not
    // read back.
    QelTSWriteInt(properties, "tid", m_tID);
    QelTSWriteInt(properties, "rq", m_bRepeatQuest);
    QelTSWriteInt(properties, "sq", m_bShareQuest);
    QelTSWriteInt(properties, "sm", m_bShowMark);
    // The cast turns the initial 0xFFFFFFFF into -1.
    QelTSWriteInt(properties, "title", static_cast<int>(m_uiTitle));
    QelTSWriteInt(properties, "qc", static_cast<int>(m_uiQuestCategory));
}

void CQelTSTrigger::AppendTreeChildren(std::vector<CQelTSEntity*>& children) const
{
    for (const auto& [id, group] : m_mapGroup) {
        if (group)
            children.push_back(group);
    }
}

unsigned int CQelTSTrigger::SearchAll(CQelTSRecv* recv, void* param)
{
    if (!recv)
        return QELTS_VISIT_ERROR;
    // The trigger is visited first, then its groups in ascending id order.
    unsigned int result = recv->Search(this, param);
    for (auto& [id, group] : m_mapGroup) {
        if (group)
            result |= group->SearchAll(recv, param);
    }
    return result;
}

unsigned int CQelTSTrigger::SearchTarget(unsigned char groupId, unsigned char containerId, CQelTSRecv* recv,
                                         void* param)
{
    if (!recv)
        return QELTS_VISIT_ERROR;
    // The receiver sees the trigger before the group is looked up, so an unknown id returns
    // QELTS_VISIT_ERROR after that visit has taken place.
    unsigned int result = recv->Search(this, param);
    CQelTSGroup* group = GetGroup(groupId);
    if (!group)
        return QELTS_VISIT_ERROR;
    return result | group->SearchTarget(containerId, recv, param);
}

unsigned int CQelTSTrigger::RunTarget(unsigned char groupId, unsigned char containerId, CQelTSRecv* recv, void* param)
{
    // Unlike SearchTarget(), this does not visit the trigger itself and hands recv on unchecked.
    CQelTSGroup* group = GetGroup(groupId);
    return group ? group->RunTarget(containerId, recv, param) : QELTS_VISIT_ERROR;
}

CQelTSGroup* CQelTSTrigger::GetGroup(unsigned char id) const
{
    auto it = m_mapGroup.find(id);
    return it == m_mapGroup.end() ? nullptr : it->second;
}
