/*
 * Turns game messages, avatar moves and server notices into trigger events, then starts or
 * advances the player triggers that accept them. A query first lists the running triggers that can
 * progress, then those whose trial start passes; UT_EventDoTrigger checks a record again before
 * acting on it. TU_ methods raise dialogs and other requests for a controller, and the answers
 * come back through HandleEvents to the UT_ methods, which find the controller by trigger id. UG_
 * methods send steps and states to the server, and GU_ methods take in its replies. The query list
 * is one member rebuilt by each query, so its contents last only until the next.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTAgency.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"
#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrClient/Lib/QelSimulation/core/QelResultCode.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLInputEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCDialogRequest.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCPlainEvents.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCTRunParam.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"
#include "VyrShared/VyrTrigger/VyrTSTRecv.h"
#include "VyrShared/VyrTrigger/actions/VyrTSActTelTrevik.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContStart.h"
#include "core/QelTimer.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"

constinit const CQelTSRTTI CVyrTSCTAgency::s_RTTI("CVyrTSCTAgency", &CVyrTSTAgency::s_RTTI);

namespace vyrtsctagency_detail {

// Stands in byKind of the keys built here and goes to the server with each request. Answers whose
// key has another kind are dropped.
constexpr std::uint8_t kPlayerTrigger = 1;
constexpr std::uint32_t kTriggerObjectClass = 23;
constexpr std::uint32_t kUnifiedNarration = 0x3000000A;

// Group and action stay 0xFF because a record names at most a trigger and its container. A
// container of 0xFF means that there is none yet.
sTS_KEY TriggerKey(std::uint16_t triggerId, std::uint8_t containerId)
{
    sTS_KEY key;
    key.byKind = kPlayerTrigger;
    key.tID = triggerId;
    key.tgID = 0xFF;
    key.tcID = containerId;
    key.taID = 0xFF;
    return key;
}

} // namespace vyrtsctagency_detail

using vyrtsctagency_detail::kPlayerTrigger;
using vyrtsctagency_detail::TriggerKey;

// The reserve sets capacity only; the list can grow past ten records.
CVyrTSCTAgency::CVyrTSCTAgency()
{
    m_sQuestInfoList.vecQuestInfo.reserve(10);
    for (RWS::CEventId* id : vyrtsc_plain::AgencyMessages())
        LinkMsg(*id, nullptr, 0x8000);
}

// Unlinking walks the same list as the constructor, so an id added to AgencyMessages is covered at
// both ends.
CVyrTSCTAgency::~CVyrTSCTAgency()
{
    DeleteAllControllers();
    for (RWS::CEventId* id : vyrtsc_plain::AgencyMessages())
        UnLinkMsg(*id);
}

CVyrTSTCtrl* CVyrTSCTAgency::MakeTriggerController(CQelTSTrigger* trigger)
{
    CVyrTSTCtrl* ctrl = MakeController("CVyrTSCTCtrl", trigger);
    // The controller is made by class name, so its type is checked before it is handed out.
    // TryStart relies on this for its unchecked cast. A wrong type is deleted here, and the caller
    // sees null as if nothing had been made.
    if (ctrl && !ctrl->IsDerivedClass("CVyrTSCTCtrl")) {
        CQelTSLog::Log("Can not do type cast from CQelTSControlObject to CVyrTSCTCtrl. Info[%s]. [%s]",
                       ctrl->GetClassName(), QelTSLocation().c_str());
        DeleteController(ctrl);
        return nullptr;
    }
    return ctrl;
}

// Null covers both a trigger that is not running and a controller of another class, so callers
// need just one test.
CVyrTSCTCtrl* CVyrTSCTAgency::FindTrigger(std::uint16_t triggerId) const
{
    CVyrTSTCtrl* ctrl = FindProgressTrigger(triggerId);
    return ctrl && ctrl->IsDerivedClass("CVyrTSCTCtrl") ? static_cast<CVyrTSCTCtrl*>(ctrl) : nullptr;
}

CQelTSTrigger* CVyrTSCTAgency::FindTriggerFromTS(std::uint16_t triggerId) const
{
    CVyrTSMain* main = GetParent();
    return main && main->IsDerivedClass("CVyrTSCMain") ? static_cast<CVyrTSCMain*>(main)->FindTriggerFromTS(triggerId)
                                                       : nullptr;
}

void CVyrTSCTAgency::Update()
{
    CVyrTSTAgency::Update();
    if (m_pUnifiedNarration)
        m_pUnifiedNarration->Update();
    // Uses the same clock as AttachColTrigObj, so that both calls measure a guard's time alike.
    m_sColTrigObj.Expire(vyr_time_detail::clock_ms());
}

// Makes a controller and runs the trigger's target 0, 0 with it as a trial. The controller
// returned is not in the progress map yet: the caller must either attach it or delete it, as
// UT_EventDoTrigger and ListStartable do.
CVyrTSCTCtrl* CVyrTSCTAgency::TryStart(CQelTSTrigger* trigger, eEVENT_GEN_TYPE kind, std::uint32_t id,
                                       const void* extra)
{
    CVyrTSTCtrl* made = MakeTriggerController(trigger);
    if (!made)
        return nullptr;
    auto* ctrl = static_cast<CVyrTSCTCtrl*>(made);
    // The event must be set before RunTarget, because the entities tested in the run look to the
    // controller for it.
    ctrl->SetEventGen(kind, id, extra);
    sCTRUN_PARAM param(ctrl, this);
    CVyrTSTRecv* recv = GetRecv();
    // Without a receiver nothing can be tested, so a non-zero value stands in for the result and
    // the start fails below.
    const unsigned int result = recv ? trigger->RunTarget(0, 0, recv, &param) : 0x10000000;
    // Cleared whether the run passed or not, so the trial's event does not stay on the controller.
    // Its extra data may be a local of a caller, as the region in UT_UpdateAvatarPos is.
    ctrl->ClearAllEventGenInfo();
    if (result != 0) {
        DeleteController(ctrl);
        return nullptr;
    }
    return ctrl;
}

// Returns the member itself, not a copy. A caller that goes on to anything that may query again
// must copy what it needs first, as DoEvery and DoFirst do.
const sQUEST_INFO_LIST& CVyrTSCTAgency::GetQuestInfoList(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)
{
    m_sQuestInfoList.dwObjFuncFlags = 0;
    m_sQuestInfoList.vecQuestInfo.clear();
    // The function flags come from the object's table record in the active world and are filled in
    // even if no trigger answers the event.
    if (kind == eEVENT_GEN_TYPE_CLICK_OBJECT || kind == eEVENT_GEN_TYPE_COL_OBJECT) {
        CTableContainer* tables = API_GetTableContainer();
        CObjectTable* objects = tables ? tables->GetObjectTable(Logic_GetActiveWorldTableId()) : nullptr;
        if (const auto* record = objects ? static_cast<const sOBJECT_TBLDAT*>(objects->FindData(id)) : nullptr)
            m_sQuestInfoList.dwObjFuncFlags = record->dwFunction;
    }
    // A kind without a mapper name lists no triggers, running ones included, but the flags found
    // above are still returned.
    if (!GetEventMapperName(kind))
        return m_sQuestInfoList;
    // The order matters to DoFirst: a running trigger that can progress is taken before one that
    // could be started.
    ListRunning(kind, id, extra);
    ListStartable(kind, id, extra);
    return m_sQuestInfoList;
}

void CVyrTSCTAgency::ListRunning(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)
{
    for (auto& [triggerId, ctrl] : GetProgressMap()) {
        if (!ctrl || !ctrl->CanProgress(kind, id, extra))
            continue;
        sQUEST_INFO entry;
        // The container id ties the record to the trigger's present step, and UT_EventDoTrigger
        // compares it before it delivers the event. With no current container the key holds 0xFF,
        // and the record then has no effect.
        entry.sKey = TriggerKey(triggerId, ctrl->GetCurCont() ? ctrl->GetCurCont()->GetID() : 0xFF);
        entry.eProgType = 1;
        entry.uiTitle = ctrl->GetTrigger() ? ctrl->GetTrigger()->GetTitle() : 0xFFFFFFFF;
        entry.iStartDialog = -1;
        m_sQuestInfoList.vecQuestInfo.push_back(entry);
    }
}

void CVyrTSCTAgency::ListStartable(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)
{
    const std::vector<unsigned short>* ids = FindMappedTriggers(kind, id, Logic_GetActiveWorldTableId(), "pctrigger");
    if (!ids)
        return;
    for (const unsigned short triggerId : *ids) {
        // A trigger in the progress map is left to ListRunning, so it is not offered as a second
        // start.
        if (FindProgressTrigger(triggerId))
            continue;
        CQelTSTrigger* trigger = FindTriggerFromTS(triggerId);
        CVyrTSCTCtrl* probe = trigger ? TryStart(trigger, kind, id, extra) : nullptr;
        if (!probe)
            continue;
        // The probe only answers whether the trigger could start now. It is deleted at once, and
        // the record keeps just the id, title and start dialog.
        DeleteController(probe);
        sQUEST_INFO entry;
        entry.sKey = TriggerKey(triggerId, 0xFF);
        entry.eProgType = 0;
        entry.uiTitle = trigger->GetTitle();
        entry.iStartDialog = GetStartDialog(*trigger);
        m_sQuestInfoList.vecQuestInfo.push_back(entry);
    }
}

void CVyrTSCTAgency::UT_EventDoTrigger(const sQUEST_INFO& info, eEVENT_GEN_TYPE kind, std::uint32_t id,
                                       const void* extra)
{
    const std::uint16_t triggerId = info.sKey.tID;
    // A running trigger gets the event only if it still stands at the container recorded. If the
    // record says container 3 and the trigger has since moved to 4, the event is dropped.
    if (info.eProgType != 0) {
        CVyrTSCTCtrl* ctrl = FindTrigger(triggerId);
        if (ctrl && ctrl->GetCurCont() && ctrl->GetCurCont()->GetID() == info.sKey.tcID)
            ctrl->UT_GameEvent(kind, id, extra);
        return;
    }
    // Tested at the start itself, since the number of running triggers may have changed after the
    // list was made. The second test keeps one trigger from running twice.
    if (GetProgressMap().size() >= kMaxRunning || FindProgressTrigger(triggerId))
        return;
    CQelTSTrigger* trigger = FindTriggerFromTS(triggerId);
    // The trial is run again because the probe behind the record was deleted, and its conditions
    // may no longer hold.
    CVyrTSCTCtrl* started = trigger ? TryStart(trigger, kind, id, extra) : nullptr;
    if (!started)
        return;
    // Attaching comes before the event. Methods such as TU_Hint answer through FindTrigger, which
    // would not find the controller if the event were delivered first.
    AttachProgressTrigger(triggerId, started);
    started->UT_GameEvent(kind, id, extra);
}

// Each record is checked again when its turn comes. With one place left below kMaxRunning and two
// startable records, the second is refused while the first keeps running.
void CVyrTSCTAgency::DoEvery(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)
{
    // Starting a trigger does not query again, but a copy keeps the walk safe.
    const std::vector<sQUEST_INFO> records = GetQuestInfoList(kind, id, extra).vecQuestInfo;
    for (const sQUEST_INFO& record : records)
        UT_EventDoTrigger(record, kind, id, extra);
}

void CVyrTSCTAgency::DoFirst(eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra)
{
    const std::vector<sQUEST_INFO>& records = GetQuestInfoList(kind, id, extra).vecQuestInfo;
    if (records.empty())
        return;
    // Copied out because records refers to the member list, which another query during the event
    // would clear.
    const sQUEST_INFO first = records.front();
    UT_EventDoTrigger(first, kind, id, extra);
}

void CVyrTSCTAgency::UT_UpdateAvatarPos(unsigned int worldTableId, float x, float z)
{
    sCOL_RGN_DATA region;
    // A change of world needs two updates, one for the world left and one for the world entered,
    // and each raises its own event. The region stays on the stack, so it is valid only during
    // this call.
    if (m_sRegion.Report(worldTableId, x, z, region))
        DoFirst(eEVENT_GEN_TYPE_COL_RGN, 0, &region);
}

void CVyrTSCTAgency::AttachColTrigObj(std::uint32_t handle)
{
    m_sColTrigObj.Attach(handle, vyr_time_detail::clock_ms());
}

void CVyrTSCTAgency::HandleEvents(RWS::CMsg& msg)
{
    using namespace vyrtsctagency_detail;
    // Plain events are looked for before the data test, because they need no data and would be
    // lost behind it.
    if (eEVENT_GEN_TYPE kind; vyrtsc_plain::PlainEventKind(msg.Id, kind)) {
        DoFirst(kind, 0, nullptr);
        return;
    }
    if (!msg.pData)
        return;
    // The record comes back from a choice among listed quests, so it may be out of date;
    // UT_EventDoTrigger deals with that. Records of another kind are left alone.
    if (msg.Id == g_EventDoQuest) {
        const auto* p = static_cast<const SQelEventDoQuest*>(msg.pData);
        if (p->sQuestInfo.sKey.byKind == kPlayerTrigger)
            UT_EventDoTrigger(p->sQuestInfo, p->eEventGenType, p->uiOwnerID, nullptr);
    } else if (msg.Id == g_EventSobTargetSelect) {
        HandleSelect(static_cast<const SQelEventSobTargetSelect*>(msg.pData)->hSerialId);
    } else if (msg.Id == g_EventSobAttackSelect) {
        HandleSelect(static_cast<const SQelEventSobAttackSelect*>(msg.pData)->hSerialId);
    } else {
        // HandleGameEvent does not tell whether it took the message, so the dialog answers are
        // tried as well; they ignore ids they do not list.
        HandleGameEvent(msg);
        HandleDialogAnswer(msg);
    }
}

void CVyrTSCTAgency::HandleGameEvent(RWS::CMsg& msg)
{
    using namespace vyrtsctagency_detail;
    // A rank battle starts the first trigger of its kind; the other events every trigger that waits for them.
    if (vyrtsc_plain::GameEvent(msg, [this](eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra) {
            if (kind == eEVENT_GEN_TYPE_RB)
                DoFirst(kind, id, extra);
            else
                DoEvery(kind, id, extra);
        }))
        return;
    if (msg.Id == g_EventTSColTriggerObject) {
        // A handle under guard is ignored, so repeated collision reports of one object do not
        // raise the event again until the guard lapses.
        const std::uint32_t handle = static_cast<const SQelEventTSColTriggerObject*>(msg.pData)->hSerialId;
        if (IsColTrigObjGuarded(handle))
            return;
        // The guard is set before the object is looked up, so it also holds for a handle that
        // leads to no event.
        AttachColTrigObj(handle);
        CQelSob* sob = CQelSobManager::Find(handle);
        // The class id test is what makes the cast to the trigger object valid. The event's id is
        // the object's table index, not its handle.
        if (sob && sob->GetClassID() == kTriggerObjectClass)
            if (const sOBJECT_TBLDAT* record = static_cast<CQelSobTriggerObject*>(sob)->GetRecord())
                DoFirst(eEVENT_GEN_TYPE_COL_OBJECT, record->tblidx, nullptr);
    }
}

// The dialogs' flag means accepted for a proposal and confirmed for the other answers.
void CVyrTSCTAgency::HandleDialogAnswer(RWS::CMsg& msg)
{
    // Gives null for another kind of key as well as for a trigger that has ended, so late or
    // foreign answers fall away.
    auto running = [this](const sTS_KEY& key) { return key.byKind == kPlayerTrigger ? FindTrigger(key.tID) : nullptr; };
    if (msg.Id == g_EventQuestProposalDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestProposalDialog_Res*>(msg.pData);
        if (CVyrTSCTCtrl* ctrl = running(p->sTSKey))
            ctrl->UT_ShowProposalDialog(p->sTSKey, p->bResult);
    } else if (msg.Id == g_EventQuestUserSelectDialog_Res || msg.Id == g_EventQuestNarrationUserSelectDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestUserSelectDialog_Res*>(msg.pData);
        // The dialog reports whether the player confirmed, while the controller expects a cancel
        // flag, hence the negation; a bResult of 1 arrives as cancel 0. The proposal above passes
        // its flag unchanged.
        if (CVyrTSCTCtrl* ctrl = running(p->sTSKey))
            ctrl->UT_ShowUserSelectionDialog(p->sTSKey, p->tcSelID, !p->bResult);
    } else if (msg.Id == g_EventQuestRewardDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestRewardDialog_Res*>(msg.pData);
        if (CVyrTSCTCtrl* ctrl = running(p->sTSKey))
            ctrl->UT_ShowRewardDialog(p->sTSKey, p->nSelRwdIdx, !p->bResult);
    } else if (msg.Id == g_EventQuestNarrationDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestNarrationDialog_Res*>(msg.pData);
        const CVyrTSCTCtrl* ctrl = running(p->sTSKey);
        // One message serves both kinds of narration, so the type of the current container tells
        // them apart. If the trigger has ended, the plain branch is taken, and its own lookup then
        // finds nothing to answer.
        if (ctrl && ctrl->GetCurCont() &&
            ctrl->GetCurCont()->GetEntityType() == vyrtsctagency_detail::kUnifiedNarration)
            UT_ShowUnifiedNarrationDialog(p->sTSKey, !p->bResult);
        else if (p->sTSKey.byKind == kPlayerTrigger)
            UT_ShowNarrationDialog(p->sTSKey, !p->bResult);
    } else if (msg.Id == g_EventQuestNPCDialog_Res || msg.Id == g_EventQuestObjDialog_Res) {
        // Both conversation messages are read through SQelEventQuestKey, as only the key is
        // needed.
        const sTS_KEY& key = static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey;
        if (key.byKind == kPlayerTrigger && msg.Id == g_EventQuestNPCDialog_Res)
            UT_ShowNPCConv(key);
        else if (key.byKind == kPlayerTrigger)
            UT_ShowObjConv(key);
    } else if (msg.Id == g_EventTSTrevikTeleport_Res) {
        const auto* p = static_cast<const SQelEventTSTrevikTeleport_Res*>(msg.pData);
        if (p->sTSKey.byKind == kPlayerTrigger)
            UT_TelTrevik(p->sTSKey, p->byChoice, p->bCancel);
    }
}

// A monster's group is a trigger event.
void CVyrTSCTAgency::HandleSelect(std::uint32_t handle)
{
    CQelSob* sob = CQelSobManager::Find(handle);
    // Null for a selected object that does not count as a monster, which ends the handling without
    // an event.
    const sMOB_TBLDAT* record = sob ? vyrtsc_plain::ClickedMob(*sob) : nullptr;
    if (!record)
        return;
    SMobTargetInfo target;
    target.hTarget = handle;
    // The id is the group, so two monsters of one group raise the same event; the handle in target
    // tells which one was selected.
    DoEvery(eEVENT_GEN_TYPE_CLICK_MOB, record->dwMobGroup, &target);
}

void CVyrTSCTAgency::TU_ShowProposalDialog(const sTS_KEY& key, CVyrTSContProposal* proposal, CVyrTSContReward* reward)
{
    // The proposal is dereferenced and must not be null; the reward is passed on as a pointer.
    CVyrTSCDialogRequest::Proposal(key, *proposal, reward);
}

void CVyrTSCTAgency::TU_ShowRewardDialog(const sTS_KEY& key, CVyrTSCTCtrl* ctrl, CVyrTSContReward* reward)
{
    // Without a reward container there is nothing to show, and no request is made. A missing
    // controller only costs the title, which becomes 0xFFFFFFFF.
    if (!reward)
        return;
    CVyrTSCDialogRequest::sQUEST_WORDS words;
    words.uiTitle = ctrl && ctrl->GetTrigger() ? ctrl->GetTrigger()->GetTitle() : 0xFFFFFFFF;
    CVyrTSCDialogRequest::Reward(key, *reward, words);
}

void CVyrTSCTAgency::TU_ShowUserSelectionDialog(const sTS_KEY& key, CVyrTSCTCtrl* ctrl, CVyrTSContUsrSel* select)
{
    const std::uint32_t title = ctrl->GetTrigger() ? ctrl->GetTrigger()->GetTitle() : 0xFFFFFFFF;
    if (CVyrTSCDialogRequest::UserSelection(key, *select, title))
        return;
    CQelTSLog::Log("Trigger user select window type mismatch. Info[%d,%d]. [%s]", key.tID, key.tcID,
                   QelTSLocation().c_str());
    // No window will answer in this case, so the trigger is answered here as cancelled, with 255
    // in place of a selection; otherwise it would go on waiting.
    ctrl->UT_ShowUserSelectionDialog(key, 255, true);
}

void CVyrTSCTAgency::TU_ShowNarrationDialog(const sTS_KEY& key, CVyrTSContNarration* narration)
{
    CVyrTSCDialogRequest::Narration(key, *narration);
}

// A record that is missing, not for the player or does not build is answered at once as cancelled.
void CVyrTSCTAgency::TU_ShowUnifiedNarrationDialog(const sTS_KEY& key, CVyrTSContUnifiedNarration* narration)
{
    // The cancel takes the usual answer path, so a narration that is not playing is dropped before
    // the controller hears of it.
    if (!CVyrTSCDialogRequest::PlayUnifiedNarration(m_pUnifiedNarration, key, *narration))
        UT_ShowUnifiedNarrationDialog(key, true);
}

void CVyrTSCTAgency::TU_ShowNPCConv(const sTS_KEY& key, CVyrTSActNPCConv* action)
{
    CVyrTSCDialogRequest::NPCConv(key, *action);
}

void CVyrTSCTAgency::TU_ShowObjConv(const sTS_KEY& key, CVyrTSActObjConv* action)
{
    CVyrTSCDialogRequest::ObjConv(key, *action);
}

void CVyrTSCTAgency::TU_CameraDirection(const sTS_KEY& key, CVyrTSActOPCam*)
{
    // The action is not used; the controller gets its answer before this call returns, so it must
    // be ready for that inside its own request.
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_CameraDirection(key);
}

void CVyrTSCTAgency::TU_Hint(const sTS_KEY& key, CVyrTSActHint* action)
{
    // Nothing reports back from a hint, so the request is followed at once by the answer.
    // TU_Open_Window works the same way.
    CVyrTSCDialogRequest::Hint(*action);
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_Hint(key);
}

void CVyrTSCTAgency::TU_Open_Window(const sTS_KEY& key, CVyrTSActOpenWindow* action)
{
    CVyrTSCDialogRequest::OpenWindow(*action);
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_Open_Window(key);
}

void CVyrTSCTAgency::TU_PC_ConvNfy(const sTS_KEY&, CVyrTSActPCConv* action)
{
    CVyrTSCDialogRequest::PCConv(*action);
}

void CVyrTSCTAgency::TU_TelTrevik(const sTS_KEY& key, CVyrTSActTelTrevik*)
{
    // Only the key goes out. The choice and the cancel flag return with
    // g_EventTSTrevikTeleport_Res and reach the controller through UT_TelTrevik.
    CQelSLEventGenerator::TSTrevikTeleport_Req(key);
}

void CVyrTSCTAgency::TU_FinishQuest(std::uint8_t tsType, std::uint16_t triggerId)
{
    CQelSLEventGenerator::TSFinished(tsType, triggerId);
}

void CVyrTSCTAgency::UT_ShowNarrationDialog(const sTS_KEY& key, bool cancel)
{
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_ShowNarrationDialog(key, cancel);
}

// The dialog answers each step: a narration of the trigger that still plays
// reads on; otherwise it goes and the trigger has its answer.
void CVyrTSCTAgency::UT_ShowUnifiedNarrationDialog(const sTS_KEY& key, bool cancel)
{
    // All three must hold: there is a narration, it belongs to this trigger and it is still
    // playing. The cancel flag is not looked at in that case.
    if (m_pUnifiedNarration && m_pUnifiedNarration->GetKey().tID == key.tID && m_pUnifiedNarration->IsUsing()) {
        m_pUnifiedNarration->NextState(key);
        return;
    }
    // Dropped before the controller is told, because its answer may move the trigger to another
    // narration, which a later reset would destroy.
    m_pUnifiedNarration.reset();
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_ShowUnifiedNarrationDialog(key, cancel);
}

void CVyrTSCTAgency::UT_ShowNPCConv(const sTS_KEY& key)
{
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_ShowNPCConv(key);
}

void CVyrTSCTAgency::UT_ShowObjConv(const sTS_KEY& key)
{
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_ShowObjConv(key);
}

void CVyrTSCTAgency::UT_TelTrevik(const sTS_KEY& key, std::uint8_t choice, int cancel)
{
    if (CVyrTSCTCtrl* ctrl = FindTrigger(key.tID))
        ctrl->UT_TelTrevik(key, choice, cancel);
}

void CVyrTSCTAgency::UG_Avatar_TS_Confirm_Step(std::uint16_t triggerId, std::uint8_t current, std::uint8_t next,
                                               const std::uint32_t* params, std::uint8_t eventType,
                                               std::uint32_t eventData)
{
    // Without a packet generator the request is dropped, and the caller is not told.
    if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
        sender->SendTSConfirmStepReq(kPlayerTrigger, triggerId, current, next, params, eventType, eventData);
}

void CVyrTSCTAgency::UG_TS_Update_State(std::uint16_t triggerId, std::uint8_t type, std::uint16_t state,
                                        std::uint32_t param)
{
    if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
        sender->SendTSUpdateState(triggerId, kPlayerTrigger, type, state, param);
}

// A failed step is told to the player whether or not the trigger still runs.
void CVyrTSCTAgency::GU_Avatar_TS_Confirm_Step(std::uint16_t resultCode, std::uint16_t triggerId, std::uint8_t current,
                                               std::uint8_t next)
{
    if (resultCode != 0)
        CQelSLEventGenerator::SysMsg(0xFFFFFFFF, Logic_GetResultCodeString(resultCode, "").c_str(), 1);
    // The controller is told of failures as well as successes; a result code of 0 is success.
    if (CVyrTSCTCtrl* ctrl = FindTrigger(triggerId))
        ctrl->GU_Avatar_TS_Confirm_Step(resultCode, current, next);
}

void CVyrTSCTAgency::GU_TS_Update_State(std::uint16_t triggerId, std::uint8_t type, std::uint16_t state,
                                        std::uint32_t param)
{
    if (CVyrTSCTCtrl* ctrl = FindTrigger(triggerId))
        ctrl->GU_TS_Update_State(type, state, param);
}

void CVyrTSCTAgency::GU_TS_Update_Event_Nfy(std::uint32_t serverEventId)
{
    // Reaches running and startable triggers alike: for event 40, a running trigger that waits for
    // it advances, and an idle one mapped to it may start.
    DoEvery(eEVENT_GEN_TYPE_RCV_SVR_EVT, serverEventId, nullptr);
}
