/*
 * Connects the avatar's quests with the interface and the server. The constructor links the
 * messages; HandleEvents restores the quests on g_EventSobCreate, lets plain events start a quest,
 * and sends the rest to the quest's controller or on to HandleGameEvent. Controllers sit in the
 * base class's progress map under their quest id, and FindQuest is the usual way to them. The TU_
 * methods turn controller data into interface events, the UG_ methods send packets, and the GU_
 * methods apply what the server answers. Calls for a quest that is not running mostly do nothing.
 */
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQAgency.h"

#include <algorithm>
#include <cstring>

#include "QelLib/Shared/QelTrigger/QelTSCont.h"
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
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCMain.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCPlainEvents.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSQuestProgressRecord.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrTSCQCtrl.h"
#include "VyrClient/Lib/QelSimulation/triggers/VyrUnifiedQuestNarration.h"
#include "VyrShared/VyrTrigger/VyrTSCompleteQInfo.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"
#include "VyrShared/VyrTrigger/events/VyrTSClickNPC.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobCharacters.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobCharacterAttrs.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/TableContainer.h"
#include <functional>
#include <iterator>

// constinit guarantees the record is set up before any dynamic initialisation, so other static
// objects can refer to it at start-up.
constinit const CQelTSRTTI CVyrTSCQAgency::s_RTTI("CVyrTSCQAgency", &CVyrTSQAgency::s_RTTI);

namespace vyrtscqagency_detail {

// Linked at construction, unlinked at destruction, beside the messages both agencies take.
RWS::CEventId* const kQuestMessages[] = {
    &g_EventShowQuestWindow, &g_EventShowIndicator,   &g_EventGiveUpQuest,     &g_EventQuestShare_Nfy,
    &g_EventTLExcuteQuest,   &g_EventTSSkipContainer, &g_EventSobQuestItemAdd,
};

// Compared with GetClassID before an object is cast to its class; the static_casts below rely on
// that test.
constexpr std::uint32_t kNpcClass = 3, kTriggerObjectClass = 23;

// Builds a key of kind 0, the kind the handlers below accept as a quest. Parts not given are 255:
// Key(7) names quest 7 with no group, container or action.
sTS_KEY Key(std::uint16_t questId, std::uint8_t groupId = 255, std::uint8_t containerId = 255,
            std::uint8_t actionId = 255)
{
    sTS_KEY key;
    key.byKind = 0;
    key.tID = questId;
    key.tgID = groupId;
    key.tcID = containerId;
    key.taID = actionId;
    return key;
}

} // namespace vyrtscqagency_detail

using vyrtscqagency_detail::Key;

// The marks over NPCs and trigger objects ask the newest agency.
CVyrTSCQAgency* CVyrTSCQAgency::s_pMarkAgency = nullptr;

// A plain function, so that its address can be given to Logic_LinkQuestInfo. Kind 0 asks for NPC
// clicks and any other kind for object clicks.
const std::vector<sQUEST_INFO>& CVyrTSCQAgency::QuestInfoForMarks(std::uint8_t kind, std::uint32_t triggerId)
{
    // The function returns a reference, so the empty answer has to outlive the call; a local
    // vector would leave it dangling.
    static const std::vector<sQUEST_INFO> kNone;
    if (!s_pMarkAgency)
        return kNone;
    return s_pMarkAgency->GetQuestInfoList(kind == 0 ? eEVENT_GEN_TYPE_CLICK_NPC : eEVENT_GEN_TYPE_CLICK_OBJECT,
                                           triggerId, nullptr);
}

CVyrTSCQAgency::CVyrTSCQAgency()
{
    m_vecQuestInfo.reserve(10);
    for (RWS::CEventId* id : vyrtsc_plain::AgencyMessages())
        LinkMsg(*id, nullptr, 0x8000);
    for (RWS::CEventId* id : vyrtscqagency_detail::kQuestMessages)
        LinkMsg(*id, nullptr, 0x8000);
    // A later agency simply takes the place of an earlier one here; the destructor allows for
    // that.
    s_pMarkAgency = this;
    Logic_LinkQuestInfo(&QuestInfoForMarks);
}

CVyrTSCQAgency::~CVyrTSCQAgency()
{
    // Only the agency still registered withdraws the hook. If a second agency was made before this
    // one is destroyed, the pointer already names the second, and clearing it would take the marks
    // away from the live agency.
    if (s_pMarkAgency == this) {
        s_pMarkAgency = nullptr;
        Logic_LinkQuestInfo(nullptr);
    }
    // Done here and not left to a base destructor, because by then virtual calls would no longer
    // reach this class's overrides.
    DeleteAllControllers();
    for (RWS::CEventId* id : vyrtsc_plain::AgencyMessages())
        UnLinkMsg(*id);
    for (RWS::CEventId* id : vyrtscqagency_detail::kQuestMessages)
        UnLinkMsg(*id);
}

// Makes the controller without building it; Build is left to the caller. Null means that no
// controller was made or that it was of another class.
CVyrTSCQCtrl* CVyrTSCQAgency::NewQuestController(CQelTSTrigger* trigger)
{
    CVyrTSTCtrl* ctrl = MakeController("CVyrTSCQCtrl", trigger);
    if (!ctrl)
        return nullptr;
    if (!ctrl->IsDerivedClass("CVyrTSCQCtrl")) {
        CQelTSLog::Log("Can not do type cast from CQelTSControlObject to CVyrTSCQCtrl. Info[%s]. [%s]",
                       ctrl->GetClassName(), QelTSLocation().c_str());
        // The controller already exists at this point, so it is given back before null is
        // returned; otherwise nobody would hold it.
        DeleteController(ctrl);
        return nullptr;
    }
    return static_cast<CVyrTSCQCtrl*>(ctrl);
}

// Build runs only on a controller that passed the class check.
CVyrTSTCtrl* CVyrTSCQAgency::MakeTriggerController(CQelTSTrigger* trigger)
{
    CVyrTSCQCtrl* ctrl = NewQuestController(trigger);
    if (ctrl)
        ctrl->Build();
    return ctrl;
}

// Null when the quest is not running or its controller is of another class, so callers test the
// result before use.
CVyrTSCQCtrl* CVyrTSCQAgency::FindQuest(std::uint16_t questId) const
{
    CVyrTSTCtrl* ctrl = FindProgressTrigger(questId);
    return ctrl && ctrl->IsDerivedClass("CVyrTSCQCtrl") ? static_cast<CVyrTSCQCtrl*>(ctrl) : nullptr;
}

// Reads the title from the quest script and not from a controller, so it also works for a quest
// the avatar is not running. In lazy loading this call may be what parses the script. An unknown
// quest gives an empty text.
std::wstring CVyrTSCQAgency::GetQuestText(std::uint16_t questId) const
{
    CVyrTSMain* main = GetParent();
    CQelTSTrigger* trigger = main && main->IsDerivedClass("CVyrTSCMain")
                                 ? static_cast<CVyrTSCMain*>(main)->FindQuestFromTS(questId)
                                 : nullptr;
    std::wstring title;
    if (trigger)
        SLQuestPlainText(trigger->GetTitle(), title);
    return title;
}

void CVyrTSCQAgency::HandleEvents(RWS::CMsg& msg)
{
    using namespace vyrtscqagency_detail;
    // Comes before the pData test, since restoring reads the avatar's stored information and
    // nothing from the message.
    if (msg.Id == g_EventSobCreate) {
        RestoreQuests();
        return;
    }
    // Plain events carry no data, so they must be handled before the pData test, which would drop
    // them.
    if (eEVENT_GEN_TYPE kind; vyrtsc_plain::PlainEventKind(msg.Id, kind)) {
        DoFirstQuest(kind, 0, nullptr);
        return;
    }
    // Every branch below casts and reads pData, here and in HandleGameEvent.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventShowQuestWindow) {
        const sTS_KEY& key = static_cast<const SQelEventShowQuestWindow*>(msg.pData)->sTSKey;
        // Keys of another kind do not belong to quests and are ignored. The same check guards most
        // of the branches that follow.
        if (key.byKind == 0)
            TU_ShowQuestWindowNfy(key.tID);
        // The title click is reported after the window notice, and only to a quest that is
        // running.
        if (CVyrTSCQCtrl* ctrl = key.byKind == 0 ? FindQuest(key.tID) : nullptr)
            ctrl->MatchTimingData_QTitleClick();
    } else if (msg.Id == g_EventShowIndicator) {
        const auto* p = static_cast<const SQelEventShowIndicator*>(msg.pData);
        if (p->sTSKey.byKind == 0)
            TU_ShowQuestIndicatorNfy(p->sTSKey.tID, p->bAuto != 0);
    } else if (msg.Id == g_EventGiveUpQuest) {
        const sTS_KEY& key = static_cast<const SQelEventGiveUpQuest*>(msg.pData)->sTSKey;
        if (CVyrTSCQCtrl* ctrl = key.byKind == 0 ? FindQuest(key.tID) : nullptr)
            ctrl->UT_GiveUpQuest();
    } else if (msg.Id == g_EventDoQuest) {
        const auto* p = static_cast<const SQelEventDoQuest*>(msg.pData);
        if (p->sQuestInfo.sKey.byKind == 0)
            UT_EventDoQuest(p->sQuestInfo, p->eEventGenType, p->uiOwnerID, nullptr,
                            static_cast<std::uint32_t>(p->bTransCameraCtrlRight));
    } else {
        HandleGameEvent(msg);
    }
}

// The dialogs' flag means accepted for a proposal and confirmed for the other answers.
void CVyrTSCQAgency::HandleGameEvent(RWS::CMsg& msg)
{
    using namespace vyrtscqagency_detail;
    // True means the message was one of the game events, not that a quest was started, so the
    // tests below are skipped either way.
    if (vyrtsc_plain::GameEvent(
            msg, [this](eEVENT_GEN_TYPE kind, std::uint32_t id, const void* extra) { DoFirstQuest(kind, id, extra); }))
        return;
    if (msg.Id == g_EventQuestProposalDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestProposalDialog_Res*>(msg.pData);
        if (p->sTSKey.byKind == 0)
            UT_ShowProposalDialog(p->sTSKey, p->bResult);
    } else if (msg.Id == g_EventQuestUserSelectDialog_Res || msg.Id == g_EventQuestNarrationUserSelectDialog_Res) {
        // Both selection dialogs answer with the same structure, which is why they share a branch.
        const auto* p = static_cast<const SQelEventQuestUserSelectDialog_Res*>(msg.pData);
        if (p->sTSKey.byKind == 0)
            UT_ShowUserSelectionDialog(p->sTSKey, p->tcSelID, p->bResult);
    } else if (msg.Id == g_EventQuestRewardDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestRewardDialog_Res*>(msg.pData);
        if (p->sTSKey.byKind == 0)
            UT_ShowRewardDialog(p->sTSKey, p->nSelRwdIdx, p->bResult);
    } else if (msg.Id == g_EventQuestNarrationDialog_Res) {
        const auto* p = static_cast<const SQelEventQuestNarrationDialog_Res*>(msg.pData);
        const CVyrTSCQCtrl* ctrl = p->sTSKey.byKind == 0 ? FindQuest(p->sTSKey.tID) : nullptr;
        // The narration's answer goes by the container the quest stands in now: type 0x3000000A
        // takes the unified path. If the quest is not running or has no current container, the
        // ordinary narration path gets the answer.
        if (ctrl && ctrl->GetCurCont() && ctrl->GetCurCont()->GetEntityType() == 0x3000000A)
            UT_ShowUnifiedNarrationDialog(p->sTSKey, p->bResult);
        else if (p->sTSKey.byKind == 0)
            UT_ShowNarrationDialog(p->sTSKey, p->bResult);
    } else if (msg.Id == g_EventQuestShare_Nfy) {
        const std::uint16_t id = static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey.tID;
        if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
            sender->SendQuestShare(id);
        // The title comes from the script, so the message can name the quest whether or not it is
        // running.
        CQelSLEventGenerator::FormatSysMsg(0xFFFFFFFF, "DST_QUEST_SHARE_TRY", 0, GetQuestText(id));
    } else if (msg.Id == g_EventQuestNPCDialog_Res || msg.Id == g_EventQuestObjDialog_Res) {
        const sTS_KEY& key = static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey;
        if (key.byKind == 0 && msg.Id == g_EventQuestNPCDialog_Res)
            UT_ShowNPCConv(key);
        else if (key.byKind == 0)
            UT_ShowObjConv(key);
    } else if (msg.Id == g_EventTLExcuteQuest) {
        UT_DoTutorialQuest(static_cast<const SQelEventTLExcuteQuest*>(msg.pData)->tQuestID);
    } else if (msg.Id == g_EventTSTrevikTeleport_Res) {
        const auto* p = static_cast<const SQelEventTSTrevikTeleport_Res*>(msg.pData);
        if (p->sTSKey.byKind == 0)
            UT_TelTrevik(p->sTSKey, p->byChoice, p->bCancel);
    } else if (msg.Id == g_EventTSColTriggerObject) {
        const std::uint32_t handle = static_cast<const SQelEventTSColTriggerObject*>(msg.pData)->hSerialId;
        // Tested before the attach, so a contact with a guarded object neither attaches it again
        // nor starts a quest.
        if (IsColTrigObjGuarded(handle))
            return;
        AttachColTrigObj(handle);
        CQelSob* sob = CQelSobManager::Find(handle);
        if (sob && sob->GetClassID() == kTriggerObjectClass)
            if (const sOBJECT_TBLDAT* record = static_cast<CQelSobTriggerObject*>(sob)->GetRecord())
                DoFirstQuest(eEVENT_GEN_TYPE_COL_OBJECT, record->tblidx, nullptr);
    } else if (msg.Id == g_EventSobTargetSelect) {
        // Choosing a target and attacking it count as the same click for quests.
        HandleSelect(static_cast<const SQelEventSobTargetSelect*>(msg.pData)->hSerialId);
    } else if (msg.Id == g_EventSobAttackSelect) {
        HandleSelect(static_cast<const SQelEventSobAttackSelect*>(msg.pData)->hSerialId);
    } else if (msg.Id == g_EventSobQuestItemAdd) {
        const std::uint32_t item = static_cast<const SQelEventSobQuestItemAdd*>(msg.pData)->uiTblidx;
        ForEachQuest([item](CVyrTSCQCtrl& ctrl) { ctrl.MatchTimingData_GetQItem(item); });
    } else if (msg.Id == g_EventTSSkipContainer) {
        const auto* p = static_cast<const SQelEventTSSkipContainer*>(msg.pData);
        // This message carries a bare quest id and no key, so there is no kind to check.
        if (CVyrTSCQCtrl* ctrl = FindQuest(p->tID))
            ctrl->SkipContainer(p->tcID);
    }
}

// Visits the running quests in the order of the progress map, passing over empty entries and
// controllers of another class. The visitor must not remove the quest it is given, as that would
// invalidate the loop's iterator.
void CVyrTSCQAgency::ForEachQuest(const std::function<void(CVyrTSCQCtrl&)>& visit)
{
    for (auto& [id, base] : GetProgressMap())
        if (base && base->IsDerivedClass("CVyrTSCQCtrl"))
            visit(static_cast<CVyrTSCQCtrl&>(*base));
}

// NPC and object clicks reach the client timings; a monster click is also a quest event.
void CVyrTSCQAgency::HandleSelect(std::uint32_t handle)
{
    using namespace vyrtscqagency_detail;
    // The object behind a handle may be gone by the time the click arrives; then nothing happens.
    CQelSob* sob = CQelSobManager::Find(handle);
    if (!sob)
        return;
    if (sob->GetClassID() == kNpcClass) {
        SItemUseTargetInfo target;
        // Used only to get the NPC's table index. The class was checked just above, so the result
        // is not tested.
        CVyrTSCMain::ConvertItemUseTargetHandleToInfo(handle, target);
        const std::uint32_t npc = target.tblIdx;
        ForEachQuest([npc](CVyrTSCQCtrl& ctrl) { ctrl.MatchTimingData_NpcClick(npc); });
        return;
    }
    if (sob->GetClassID() == kTriggerObjectClass) {
        const sOBJECT_TBLDAT* object = static_cast<CQelSobTriggerObject*>(sob)->GetRecord();
        // Object tables are kept per world, so an object's index identifies it only together with
        // the world.
        const std::uint32_t world = Logic_GetActiveWorldTableId();
        if (object)
            ForEachQuest([&](CVyrTSCQCtrl& ctrl) { ctrl.MatchTimingData_ObjClick(world, object->tblidx); });
        return;
    }
    // Whatever is neither NPC nor trigger object ends up here; ClickedMob gives null for all but
    // monsters with a table record.
    const sMOB_TBLDAT* record = vyrtsc_plain::ClickedMob(*sob);
    if (!record)
        return;
    SMobTargetInfo target;
    target.hTarget = handle;
    // The id is the monster's group, so a quest can ask for a kind of monster and any member of
    // the group will do. The handle in target tells which one was clicked.
    DoFirstQuest(eEVENT_GEN_TYPE_CLICK_MOB, record->dwMobGroup, &target);
    ForEachQuest([group = record->dwMobGroup](CVyrTSCQCtrl& ctrl) { ctrl.MatchTimingData_MobClick(group); });
}

// Stops the build if the record size the reader expects and the size in the avatar's information
// ever differ; otherwise restoring would read fields from the wrong bytes.
static_assert(kVyrTSQuestProgressBytes == VYR_QUEST_PROGRESS_SIZE);

// The completed-quest record and the version-0 progress records of the avatar's information.
void CVyrTSCQAgency::RestoreQuests()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    // Without the avatar's information nothing is restored, and the state held so far is left as
    // it is.
    if (!info)
        return;
    sCOMPLETE_QUEST_INFO complete;
    // The length is that of the destination, so abyQuestComplete has to be at least as long as
    // abyQCInfo.
    std::memcpy(complete.abyQCInfo, info->abyQuestComplete, sizeof complete.abyQCInfo);
    LoadCompletedQInfo(complete);
    CVyrTSCMain* main = CVyrTSCMain::GetInstance();
    // The count comes with the avatar's information; the cap keeps the loop inside
    // abyQuestProgress when it is larger than the array.
    const int count = std::min<int>(info->byQuestProgressCount, VYR_MAX_COUNT_QUEST_PROGRESS);
    for (int i = 0; i < count; ++i) {
        sPROGRESS_QUEST_INFO record;
        // One unreadable record is passed over and the remaining quests are still restored.
        if (!VyrTS_ReadQuestProgress(record, info->abyQuestProgress[i]))
            continue;
        if (record.byVer != 0) {
            CQelTSLog::Log("The progress quest info version mismatch. Info[%d]. [%s]", record.byVer,
                           QelTSLocation().c_str());
            continue;
        }
        // The trigger is null when there is no trigger main or the quest is not found in the
        // scripts; the record is handed on all the same.
        LoadQuestProgressInfo_V0(main ? main->FindQuestFromTS(record.tId) : nullptr, record);
    }
}

// Finds the NPC a quest points to: the one to hand it in to if the current container is a hand-in,
// else the one that starts it. For a quest that is not running the defaults of the structure come
// back.
CVyrTSCQAgency::sSTARTER_OR_REWARD_EVENT CVyrTSCQAgency::GetStarterOrRewardEventInfo(std::uint16_t questId) const
{
    sSTARTER_OR_REWARD_EVENT info;
    const CVyrTSCQCtrl* ctrl = FindQuest(questId);
    if (!ctrl)
        return info;
    CQelTSEntity* event = nullptr;
    if (CQelTSCont* cur = ctrl->GetCurCont()) {
        // A hand-in is a reward container or a GCOND container carrying the reward mark. The cast
        // is valid only because the type is tested first in the same && expression.
        const bool handIn =
            cur->GetEntityType() == VYRTS_CONT_TYPE_REWARD ||
            (cur->GetEntityType() == VYRTS_CONT_TYPE_GCOND && static_cast<CVyrTSContGCond*>(cur)->IsRewardMark());
        if (handIn) {
            event = cur->GetEventEntity();
            info.bIsEventStarter = 0;
        }
    }
    // Also reached when a hand-in container has no event entity. bIsEventStarter is 0 by then and
    // becomes 1 if the starting container is found.
    if (!event) {
        // The starter is looked for in one place only: the first container of group 0, and only if
        // that is a start container.
        CQelTSGroup* group = ctrl->GetTrigger() ? ctrl->GetTrigger()->GetGroup(0) : nullptr;
        CQelTSCont* start = group ? group->GetChildCont(0) : nullptr;
        if (start && start->GetEntityType() == VYRTS_CONT_TYPE_START) {
            event = start->GetEventEntity();
            info.bIsEventStarter = 1;
        }
    }
    // Only an NPC click supplies a type and an id. With any other event both keep their defaults,
    // though bIsEventStarter may already have been set.
    if (event && event->GetEntityType() == CVyrTSClickNPC::ENTITY_TYPE) {
        info.uiEventType = 0;
        info.uiEventId = static_cast<CVyrTSClickNPC*>(event)->GetNPCIdx();
    }
    return info;
}

// The window's contents come from the running controller, so a quest that is not running opens no
// window.
void CVyrTSCQAgency::TU_ShowQuestWindowNfy(std::uint16_t questId)
{
    const CVyrTSCQCtrl* ctrl = FindQuest(questId);
    if (!ctrl)
        return;
    const sSTARTER_OR_REWARD_EVENT event = GetStarterOrRewardEventInfo(questId);
    CQelSLEventGenerator::ShowQuestWindow_Nfy(
        Key(questId), ctrl->GetArea(), ctrl->GetTitle(), ctrl->GetSort(), ctrl->GetGrade(),
        static_cast<eGRADE_TYPE>(ctrl->GetGradeType()), ctrl->GetGoal(), ctrl->GetContents(), ctrl->GetDefRwd(),
        ctrl->GetSelRwd(), ctrl->GetRewardExp(), ctrl->GetRewardKelto(), ctrl->GetSvrEvtTypeForUI(),
        ctrl->GetSToCEvtBlock().uData, ctrl->GetTimeLimitForUI(), event.uiEventType, event.uiEventId,
        event.bIsEventStarter);
}

void CVyrTSCQAgency::TU_ShowQuestIndicatorNfy(std::uint16_t questId, bool show)
{
    const CVyrTSCQCtrl* ctrl = FindQuest(questId);
    if (!ctrl)
        return;
    CQelSLEventGenerator::ShowIndicator_Nfy(Key(questId), ctrl->GetCurState(), ctrl->GetTitle(), ctrl->GetGoal(),
                                            ctrl->GetSvrEvtTypeForUI(), ctrl->GetSToCEvtBlock().uData,
                                            ctrl->GetTimeLimitForUI(), show ? 1 : 0);
}

void CVyrTSCQAgency::TU_RegQuestInfoNfy(std::uint16_t questId, std::uint8_t containerId, std::uint8_t actionId,
                                        bool newRegister, bool questShare, std::uint32_t area, std::uint32_t state,
                                        std::uint32_t title, std::uint32_t goal, eQUEST_SORT_TYPE sort)
{
    // The key has group 0 here, where the other notices without a group carry 255. The remaining
    // values come from the caller, so no running controller is needed.
    CQelSLEventGenerator::RegQuest_Nfy(Key(questId, 0, containerId, actionId), newRegister, questShare, area, state,
                                       title, goal, sort);
}

void CVyrTSCQAgency::TU_UnregQuestInfoNfy(std::uint16_t questId)
{
    CQelSLEventGenerator::UnregQuest_Nfy(Key(questId));
}

void CVyrTSCQAgency::TU_UpdateQuestStateNfy(std::uint16_t questId, bool outStateMsg, std::uint32_t changed,
                                            std::uint32_t state, std::uint32_t title, eSTOC_EVT_DATA_TYPE evtType,
                                            const uSTOC_EVT_DATA& evtData)
{
    // Looked up again for each notice, because the NPC changes from starter to hand-in as the
    // quest moves on.
    const sSTARTER_OR_REWARD_EVENT event = GetStarterOrRewardEventInfo(questId);
    CQelSLEventGenerator::UpdateQuestState_Nfy(Key(questId), outStateMsg ? 1 : 0, changed, state, title, evtType,
                                               evtData, event.uiEventType, event.uiEventId, event.bIsEventStarter);
}

void CVyrTSCQAgency::TU_UpdateQuestProgressInfoNfy(std::uint16_t questId, eSTOC_EVT_DATA_TYPE evtType,
                                                   const uSTOC_EVT_DATA& evtData, std::uint32_t timeLimit)
{
    CQelSLEventGenerator::UpdateQuestProgressInfo_Nfy(Key(questId), evtType, evtData, timeLimit);
}

void CVyrTSCQAgency::TU_AcceptProposal(std::uint16_t questId, std::uint8_t groupId, std::uint8_t containerId)
{
    CQelSLEventGenerator::QuestAcceptProposal_Nfy(Key(questId, groupId, containerId));
}

void CVyrTSCQAgency::TU_AcceptReward(std::uint16_t questId, std::uint8_t groupId, std::uint8_t containerId,
                                     std::uint32_t title, bool outStateMsg)
{
    CQelSLEventGenerator::QuestAcceptReward_Nfy(Key(questId, groupId, containerId), title, outStateMsg ? 1 : 0);
}

void CVyrTSCQAgency::TU_AcceptGiveUp(std::uint16_t questId, std::uint8_t groupId, std::uint32_t title)
{
    CQelSLEventGenerator::QuestAcceptGiveUp_Nfy(Key(questId, groupId), title);
}

void CVyrTSCQAgency::TU_FinishQuest(std::uint8_t tsType, std::uint16_t questId)
{
    CQelSLEventGenerator::TSFinished(tsType, questId);
}

void CVyrTSCQAgency::UG_Avatar_TS_Confirm_Step(std::uint16_t questId, std::uint8_t current, std::uint8_t next,
                                               const std::uint32_t* params, std::uint8_t eventType,
                                               std::uint32_t eventData)
{
    // Without a packet generator the request is dropped and the caller is not told; the other UG_
    // methods do the same.
    if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
        sender->SendTSConfirmStepReq(0, questId, current, next, params, eventType, eventData);
}

void CVyrTSCQAgency::UG_Avatar_TS_GiveUp_Quest(std::uint16_t questId)
{
    if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
        sender->SendQuestGiveUpReq(questId);
}

void CVyrTSCQAgency::UG_TS_Update_State(std::uint16_t questId, std::uint8_t type, std::uint16_t state,
                                        std::uint32_t param)
{
    if (CQelSLPacketGenerator* sender = API_GetSLPacketGenerator())
        sender->SendTSUpdateState(questId, 0, type, state, param);
}

void CVyrTSCQAgency::ShowResult(std::uint16_t resultCode)
{
    // Code 0 is success and shows nothing.
    if (resultCode == 0)
        return;
    CQelSLEventGenerator::SysMsg(0xFFFFFFFF, Logic_GetResultCodeString(resultCode, "").c_str(), 1);
}

void CVyrTSCQAgency::GU_Avatar_TS_GiveUp_Quest(std::uint16_t resultCode, std::uint16_t questId)
{
    // The player sees the error even if the quest is no longer running. The controller gets the
    // code as well, on success and on failure, and decides what follows.
    ShowResult(resultCode);
    if (CVyrTSCQCtrl* ctrl = FindQuest(questId))
        ctrl->GU_Avatar_TS_GiveUp_Quest(resultCode);
}

void CVyrTSCQAgency::GU_TS_Update_State(std::uint16_t questId, std::uint8_t type, std::uint16_t state,
                                        std::uint32_t param)
{
    // An update for a quest that is not running is ignored.
    if (CVyrTSCQCtrl* ctrl = FindQuest(questId))
        ctrl->GU_TS_Update_State(type, state, param);
}

// Removes the running quests from firstId up to but not including endId: 100 and 110 remove quests
// 100 to 109. Equal ids remove none.
void CVyrTSCQAgency::GU_TS_RemoveVURQuest(std::uint16_t firstId, std::uint16_t endId)
{
    PROGRESS_MAP& running = GetProgressMap();
    for (auto it = running.lower_bound(firstId); it != running.end() && it->first < endId;) {
        // Id and controller are copied out first, since the entry is gone after the erase.
        const std::uint16_t id = it->first;
        CVyrTSTCtrl* ctrl = it->second;
        // erase returns the next entry, which keeps the loop valid. Taking the quest out of the
        // map before deleting its controller means no lookup can find it half destroyed.
        it = running.erase(it);
        DeleteController(ctrl);
        CQelSLEventGenerator::RemovingVURQuest_Nfy(id);
    }
    if (CVyrTSCompleteQInfo* complete = GetCompletedQInfo())
        complete->InitQuest(firstId, endId);
}

// Only marks the quest in the completed record; a running controller of that quest is not touched
// here.
void CVyrTSCQAgency::GU_Qeust_Force_Completion(std::uint16_t questId)
{
    if (CVyrTSCompleteQInfo* complete = GetCompletedQInfo())
        complete->SetClearQuest(questId, true);
}
