/*
 * Keeps the map from trigger id to running controller. Controllers are made by the parent's
 * control factory, updated from the map, and given back to that factory once finished or when the
 * map is emptied. Event lookups take a separate path: the event kind becomes a mapper name, and
 * the parent's mapper of that name supplies the trigger ids. Both paths need the parent to be set
 * first; without it no controller is made and no list is found.
 */
#include "VyrShared/VyrTrigger/VyrTSTAgency.h"

#include <cstdio>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "VyrShared/VyrTrigger/VyrTSCtrlFactory.h"
#include "VyrShared/VyrTrigger/VyrTSMain.h"
#include "VyrShared/VyrTrigger/VyrTSTCtrl.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContStart.h"

constinit const CQelTSRTTI CVyrTSTAgency::s_RTTI("CVyrTSTAgency", &CQelTSAgency::s_RTTI);

namespace vyrtstagency_detail {

// By kind; kind 12 has none.
constexpr const char* kEventMappers[] = {
    "CVyrTSEMNPC",
    "CVyrTSEMObject_%d",
    "CVyrTSEMObject_%d",
    "CVyrTSEMItem",
    "CVyrTSEMItem",
    "CVyrTSEMItem",
    "CVyrTSEMItem",
    "CVyrTSEMSvrEvt",
    "CVyrTSEMSkill",
    "CVyrTSEMColRgn",
    "CVyrTSEMRB",
    "CVyrTSEMMob",
    nullptr,
    "CVyrTSEMBindStone",
    "CVyrTSEMSearchQuest",
    "CVyrTSEMItemUpgrade",
    "CVyrTSEMTeleport",
    "CVyrTSEMTolvar",
    "CVyrTSEMSlotMachine",
    "CVyrTSEMQuiboMix",
    "CVyrTSEMPrivateShop",
    "CVyrTSEMFreeBattle",
    "CVyrTSEMItemIdentity",
    "CVyrTSEMUseMail",
    "CVyrTSEMParty",
    "CVyrTSEMFLink",
    "CVyrTSEMSideIcon",
    "CVyrTSEMLevelCheck",
    "CVyrTSEMQuest",
    "CVyrTSEMDialogOpen",
};
// The kind is the index, so a new kind needs its entry at the matching position. The assert
// catches a wrong number of entries, not a wrong order.
static_assert(sizeof kEventMappers / sizeof kEventMappers[0] == eEVENT_GEN_TYPE_DIALOG_OPEN + 1);

} // namespace vyrtstagency_detail

const char* CVyrTSTAgency::GetEventMapperName(eEVENT_GEN_TYPE kind)
{
    return kind <= eEVENT_GEN_TYPE_DIALOG_OPEN ? vyrtstagency_detail::kEventMappers[kind] : nullptr;
}

const std::vector<unsigned short>* CVyrTSTAgency::FindMappedTriggers(eEVENT_GEN_TYPE kind, std::uint32_t target,
                                                                     std::uint32_t worldTableId,
                                                                     const char* archive) const
{
    const char* format = GetEventMapperName(kind);
    if (!m_pParent || !format)
        return nullptr;
    char name[64];
    // Only the object names hold a %d; the other formats ignore the extra argument. World table id
    // 3 gives "CVyrTSEMObject_3" for kind 1, while kind 0 stays "CVyrTSEMNPC".
    std::snprintf(name, sizeof name, format, worldTableId);
    const CQelTSEvtMapper* mapper = m_pParent->FindEventMapper(name);
    return mapper ? mapper->FindTSList(target, archive) : nullptr;
}

int CVyrTSTAgency::GetStartDialog(CQelTSTrigger& trigger)
{
    CQelTSGroup* group = trigger.GetGroup(0);
    CQelTSCont* start = group ? group->GetChildCont(0) : nullptr;
    // The class check guards the static cast: a container 0 of another class counts as no start
    // container.
    return start && start->IsDerivedClass("CVyrTSContStart") ? static_cast<CVyrTSContStart*>(start)->GetStartDialog()
                                                             : -1;
}

void CVyrTSTAgency::Update()
{
    // Erasing invalidates the current iterator, so that branch continues from erase's return
    // value. A controller that finishes during its own Update stays in the map until the next
    // call.
    for (auto it = m_mapProgress.begin(); it != m_mapProgress.end();) {
        CVyrTSTCtrl* ctrl = it->second;
        if (ctrl && (ctrl->GetCurState() & eTS_PROG_STATE_FINISHED)) {
            DeleteController(ctrl);
            it = m_mapProgress.erase(it);
            continue;
        }
        if (ctrl)
            ctrl->Update();
        ++it;
    }
}

CVyrTSTCtrl* CVyrTSTAgency::MakeTriggerController(CQelTSTrigger* trigger)
{
    return MakeController("CVyrTSTCtrl", trigger);
}

CVyrTSTCtrl* CVyrTSTAgency::MakeController(const char* typeName, CQelTSTrigger* trigger)
{
    CVyrTSCtrlFactory* factory = m_pParent ? m_pParent->GetControlFactory() : nullptr;
    if (!factory)
        return nullptr;
    CQelTSControlObject* object = factory->CreateObj(typeName);
    if (!object)
        return nullptr;
    if (!object->IsDerivedClass("CVyrTSTCtrl")) {
        CQelTSLog::Log("Can not do type cast from CQelTSControlObject to CVyrTSTCtrl. Info[%s]. [%s]",
                       object->GetClassName(), QelTSLocation().c_str());
        // No other owner knows the object yet, so it has to go back to the factory here.
        factory->DeleteObj(object);
        return nullptr;
    }
    auto* ctrl = static_cast<CVyrTSTCtrl*>(object);
    // The new controller is not in the map, so neither Update nor DeleteAllControllers reaches it
    // until it is attached.
    ctrl->SetTrigger(trigger);
    ctrl->SetParent(this);
    return ctrl;
}

CVyrTSTCtrl* CVyrTSTAgency::FindProgressTrigger(unsigned short tid) const
{
    auto it = m_mapProgress.find(tid);
    return it == m_mapProgress.end() ? nullptr : it->second;
}

void CVyrTSTAgency::DeleteAllControllers()
{
    for (auto& [tid, ctrl] : m_mapProgress)
        DeleteController(ctrl);
    // The pointers are dead after the loop, so the entries must go before anything looks a trigger
    // up.
    m_mapProgress.clear();
}

void CVyrTSTAgency::DeleteController(CVyrTSTCtrl* ctrl)
{
    CQelTSControlObject* object = ctrl;
    if (m_pParent && m_pParent->GetControlFactory())
        m_pParent->GetControlFactory()->DeleteObj(object);
}
