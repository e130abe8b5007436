// The dialogs get the hub's messages through plain calls, in the order of the
// routing table, so a dialog's answer never overtakes the one before it.
#include "VyrClient/Client/Main/ui/quest/CQuestGui.h"

#include <cstring>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/quest/CMultiDialogGui.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/quest/CQuestIndicatorGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestMessageGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestNarrationGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestProgressGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestProposalGui.h"
#include "VyrClient/Client/Main/ui/quest/CQuestRewardGui.h"
#include "VyrClient/Client/Main/ui/quest/VyrQuestGiveUpView.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "presentation/core/QelPLEvent.h"
#include "sound/QelSoundDefine.h"

namespace cquestgui_detail {

// Create links these ids and Destroy unlinks them from the same table. An id added here also needs
// a branch in HandleEvents, because a message that matches no branch there is dropped silently.
RWS::CEventId* const kMessages[] = {&g_EventRegQuest_Nfy,
                                    &g_EventUnregQuest_Nfy,
                                    &g_EventUpdateQuestState_Nfy,
                                    &g_EventUpdateQuestProgressInfo_Nfy,
                                    &g_EventShowIndicator_Nfy,
                                    &g_EventShowQuestWindow_Nfy,
                                    &g_EventQuestDirectForward,
                                    &g_EventHideIndicator,
                                    &g_EventQuestNPCDialog_Req,
                                    &g_EventQuestObjDialog_Req,
                                    &g_EventESCinNarrationMode,
                                    &g_EventDialog,
                                    &g_EventTSRemovingVURQuest_Nfy,
                                    &g_EventQuestAcceptProposal_Nfy,
                                    &g_EventQuestAcceptReward_Nfy,
                                    &g_EventQuestAcceptGiveUp_Nfy,
                                    &g_EventResetCinematic,
                                    &g_EventMsgBoxResult,
                                    &g_EventGameServerChangeOut,
                                    &g_EventChangeWorldConceptState,
                                    &g_EventResize};

constexpr unsigned int kPriority = 0x8000;
// The value that means no title. The alarm paths test for it before a text lookup, so a quest
// without a title raises no alarm.
constexpr std::uint32_t kNoTitle = 0xFFFFFFFF;
// Bit masks over the quest state flags. OnQuestState applies them to the bits that are both
// updated and set.
constexpr std::uint32_t kFailed = 0x1, kErrorBlock = 0x2, kCleared = 0x800000;
constexpr std::int32_t kRewardContainerQuest = 0;
constexpr const char* kGiveUpSound = "System\\SYSTEM_QUEST_GIVE_UP.wav";

void PlayJingle(const char* file)
{
    Logic_PlaySound(CHANNEL_GROUP_JINGLE_MUSIC, file, RwV3d{0.0f, 0.0f, 0.0f});
}

// Without an alarm manager the message is dropped, so callers need no check of their own.
void Alarm(const char* key, const std::wstring& title)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage(key, 0, nullptr, title);
}

// The title as plain text; a missing record names its id.
std::wstring TitleOrMissing(std::uint32_t title)
{
    std::wstring text;
    if (SLQuestPlainText(title, text))
        return text;
    wchar_t missing[256];
    // The id is printed as signed, so 0x80000001 shows as -2147483647. The longest result, an
    // 11-character number plus 25 characters of text, stays far below the 256 of the buffer.
    std::swprintf(missing, 256, L"%d QuestTextData is Missing", static_cast<int>(title));
    return missing;
}

// The alarm key of a cleared goal's event type; null for a type without one.
const char* SuccessKey(std::int32_t eventType)
{
    // Types 1, 3 and 4 share the collection text. A null result makes OnQuestState raise no alarm.
    switch (eventType) {
    case 0: return "DST_QUEST_SUCCESS_MOBHUNT";
    case 1:
    case 3:
    case 4: return "DST_QUEST_SUCCESS_COLLECTION";
    case 2: return "DST_QUEST_SUCCESS_DELIVERY";
    case 5: return "DST_QUEST_SUCCESS_CUSTOM";
    case 6: return "DST_QUEST_SUCCESS_VISIT";
    case 7: return "DST_QUEST_SUCCESS_NPCHUNT";
    default: return nullptr;
    }
}

bool DirectionActive()
{
    // A missing concept instance counts as no direction running, so requests then go to the
    // dialogs instead of being refused.
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DIRECT);
}

// The request's own key, which every kind carries first.
const sTS_KEY& RequestKey(const SQelEventQuestDirect_Forward& forward)
{
    // Read through sProposal whatever eTDType says. This holds as long as the key stays the first
    // field of each request kind in the union.
    return forward.uEvtInfoData.sProposal.sTSKey;
}

// Builds, adds and registers one dialog; on failure it is gone and the member null.
template <class T>
bool Build(T*& member, const char* name, int id, CQuestGui* hub)
{
    // T needs a constructor from a name, a Create that takes the hub, a Destroy and a
    // SwitchDialog. Create can fail halfway, so Destroy runs before the delete to release what was
    // already made.
    member = new T(name);
    if (!member->Create(hub)) {
        member->Destroy();
        delete member;
        member = nullptr;
        return false;
    }
    // Added and registered after Create has succeeded, so the failure path above has nothing to
    // take back. The GUI manager must already exist, while a missing dialog manager just skips the
    // registration and still counts as success.
    CQelPLGuiManager::GetInstance()->AddGui(member);
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistDialog(id, member, &T::SwitchDialog);
    return true;
}

// Unregistered first, so that closing dialogs from a Destroy never reaches a dialog already gone.
template <class T>
void Tear(T*& member, int id)
{
    // A null member is skipped, which lets Destroy run after a partial Create and run twice.
    if (!member)
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(id);
    // The GUI manager must let go of the pointer before the delete, or it would keep a dangling
    // one.
    CQelPLGuiManager::GetInstance()->RemoveGui(member);
    member->Destroy();
    delete member;
    member = nullptr;
}

} // namespace cquestgui_detail

CQuestGui::~CQuestGui()
{
    // Harmless after an explicit Destroy, since that call leaves m_bLinked false and the dialog
    // pointers null.
    Destroy();
}

// Builds the dialogs one by one and stops at the first failure. If the reward dialog fails, the
// list, menu and proposal dialogs stay alive and the later ones are not built. Nothing is rolled
// back here: Destroy, at the latest from the destructor, frees what exists.
bool CQuestGui::Create()
{
    using namespace cquestgui_detail;
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, kPriority);
    // Set before the dialogs are built, so that Destroy unlinks the messages even when a build
    // fails.
    m_bLinked = true;
    if (!(Build(m_pQuestList, "QuestListGui", kListId, this) &&
          Build(m_pMultiDialog, "MultiDialogGui", kMenuId, this) &&
          Build(m_pQuestProposal, "QuestProposalGui", kProposalId, this) &&
          Build(m_pQuestReward, "QuestRewardGui", kRewardId, this) &&
          Build(m_pQuestProgress, "QuestProgressGui", kProgressId, this) && BuildIndicator() &&
          Build(m_pQuestMessage, "QuestMessageGui", kMessageId, this)))
        return false;
    // Driven by the hub's messages alone: neither added nor registered.
    m_pQuestNarration = new CQuestNarrationGui();
    // On failure the member stays set, unlike in Build, and Destroy frees it later.
    return m_pQuestNarration->Create(this);
}

// The same steps as Build, written out because this dialog registers with the side dialog manager
// under its own kSideId.
bool CQuestGui::BuildIndicator()
{
    m_pQuestIndicator = new CQuestIndicatorGui("QuestIndicatorGui");
    if (!m_pQuestIndicator->Create(this)) {
        m_pQuestIndicator->Destroy();
        delete m_pQuestIndicator;
        m_pQuestIndicator = nullptr;
        return false;
    }
    CQelPLGuiManager::GetInstance()->AddGui(m_pQuestIndicator);
    if (CSideDialogManager* side = CSideDialogManager::GetInstance())
        side->RegistDialog(CQuestIndicatorGui::kSideId, m_pQuestIndicator, &CQuestIndicatorGui::SwitchDialog);
    return true;
}

void CQuestGui::Destroy()
{
    using namespace cquestgui_detail;
    // Messages are unlinked before the first dialog goes, so the hub receives none while its
    // dialogs are being torn down. The flag keeps a second call from unlinking again.
    if (m_bLinked) {
        for (RWS::CEventId* id : kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    Tear(m_pQuestList, kListId);
    Tear(m_pMultiDialog, kMenuId);
    Tear(m_pQuestProposal, kProposalId);
    Tear(m_pQuestReward, kRewardId);
    Tear(m_pQuestProgress, kProgressId);
    // Not done through Tear, which would look for the registration in the dialog manager rather
    // than the side dialog manager.
    if (m_pQuestIndicator) {
        CQelPLGuiManager::GetInstance()->RemoveGui(m_pQuestIndicator);
        if (CSideDialogManager* side = CSideDialogManager::GetInstance())
            side->UnRegistDialog(CQuestIndicatorGui::kSideId);
        m_pQuestIndicator->Destroy();
        delete m_pQuestIndicator;
        m_pQuestIndicator = nullptr;
    }
    Tear(m_pQuestMessage, kMessageId);
    // No manager knows this one, so there is nothing to remove or unregister before it is freed.
    if (m_pQuestNarration) {
        m_pQuestNarration->Destroy();
        delete m_pQuestNarration;
        m_pQuestNarration = nullptr;
    }
}

// Picks the branch by message id and hands the same message to each dialog concerned, one after
// the other. The order of the calls within a branch is the order in which the dialogs react, so
// keep it when editing.
void CQuestGui::HandleEvents(RWS::CMsg& msg)
{
    // Generic because the dialogs have different types. The null test covers dialogs that were not
    // built or are already torn down.
    const auto to = [&msg](auto* dialog) {
        if (dialog)
            dialog->HandleEvents(msg);
    };
    if (msg.Id == g_EventRegQuest_Nfy) {
        to(m_pQuestList);
        to(m_pQuestProgress);
    } else if (msg.Id == g_EventUnregQuest_Nfy) {
        to(m_pQuestList);
        to(m_pQuestIndicator);
        to(m_pQuestProposal);
        to(m_pQuestProgress);
        to(m_pQuestReward);
        to(m_pMultiDialog);
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        to(m_pQuestProposal);
        to(m_pQuestReward);
        to(m_pMultiDialog);
        to(m_pQuestIndicator);
        to(m_pQuestNarration);
    } else if (msg.Id == g_EventESCinNarrationMode || msg.Id == g_EventResetCinematic) {
        to(m_pQuestNarration);
    } else if (msg.Id == g_EventUpdateQuestState_Nfy) {
        to(m_pQuestList);
        to(m_pQuestIndicator);
        to(m_pQuestProgress);
        // Runs after the dialogs have taken the new state, so the alarm comes last.
        OnQuestState(msg);
    } else if (msg.Id == g_EventUpdateQuestProgressInfo_Nfy) {
        to(m_pQuestIndicator);
        to(m_pQuestProgress);
    } else if (msg.Id == g_EventShowQuestWindow_Nfy) {
        to(m_pQuestProgress);
    } else if (msg.Id == g_EventShowIndicator_Nfy || msg.Id == g_EventHideIndicator || msg.Id == g_EventResize) {
        to(m_pQuestIndicator);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        to(m_pQuestMessage);
        to(m_pQuestIndicator);
        to(m_pQuestList);
    } else if (msg.Id == g_EventGameServerChangeOut) {
        to(m_pQuestList);
    } else if (msg.Id == g_EventQuestDirectForward) {
        // Not a plain fan-out: the receiver depends on the kind of request and on whether a
        // direction is running.
        OnDirectForward(msg);
    } else if (msg.Id == g_EventQuestNPCDialog_Req || msg.Id == g_EventQuestObjDialog_Req) {
        to(m_pMultiDialog);
    } else if (msg.Id == g_EventDialog) {
        to(m_pMultiDialog);
        to(m_pQuestProposal);
        to(m_pQuestReward);
        to(m_pQuestMessage);
    } else if (msg.Id == g_EventQuestAcceptProposal_Nfy) {
        cquestgui_detail::PlayJingle("BGM\\JINGLE_QUEST_START.ogg");
    } else if (msg.Id == g_EventQuestAcceptReward_Nfy) {
        OnAcceptReward(msg);
    } else if (msg.Id == g_EventQuestAcceptGiveUp_Nfy) {
        OnAcceptGiveUp(msg);
    } else if (msg.Id == g_EventMsgBoxResult) {
        OnMsgBoxResult(msg);
    }
}

// Turns a state change into one alarm at most. Notifications without data, without the output flag
// or without a title are ignored.
void CQuestGui::OnQuestState(RWS::CMsg& msg)
{
    using namespace cquestgui_detail;
    const auto* state = static_cast<const SQelEventUpdateQuestState_Nfy*>(msg.pData);
    if (!state || state->bOutStateMsg == 0 || state->uiQuestTitle == kNoTitle)
        return;
    // Keeps the bits that changed and are now set. With updated 0x800001 and state 0x800000 the
    // result is 0x800000, so the goal counts as cleared and type 0 gives the mob hunt key. With
    // updated 0x1 and state 0 the result is 0 and no alarm follows.
    const std::uint32_t both = state->uiUpdatedQuestFlag & state->uiQuestState;
    const char* key = nullptr;
    // Tested first, so a failure wins when the cleared bit arrives in the same update.
    if (both & (kFailed | kErrorBlock))
        key = "DST_QUEST_FAILED";
    else if (both & kCleared)
        key = SuccessKey(state->eEvtInfoType);
    // Null when no relevant bit was raised or the event type has no text. A missing title record
    // still gives an alarm, with the id in place of the name.
    if (key)
        Alarm(key, TitleOrMissing(state->uiQuestTitle));
}

// Sends a trigger request to the dialog for its kind. While a direction is running, proposals,
// selections and quest rewards are refused at once instead of opening a window.
void CQuestGui::OnDirectForward(RWS::CMsg& msg)
{
    using namespace cquestgui_detail;
    const auto* forward = static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
    if (!forward)
        return;
    const bool direction = DirectionActive();
    // Answers with the key taken from the request itself, so no dialog has to hold the request
    // first.
    const auto answerNow = [&] { CQuestCommonGui::RefuseRequest(*forward, RequestKey(*forward)); };
    switch (forward->eTDType) {
    case eTRIGGER_DIRECT_TYPE_PROPOSAL:
        if (direction) {
            answerNow();
            break;
        }
        if (m_pQuestProposal)
            m_pQuestProposal->HandleEvents(msg);
        // The message dialog sees a proposal after the proposal dialog has handled it.
        if (m_pQuestMessage)
            m_pQuestMessage->HandleEvents(msg);
        break;
    case eTRIGGER_DIRECT_TYPE_USER_SELECT:
        if (direction)
            answerNow();
        else if (m_pMultiDialog)
            m_pMultiDialog->HandleEvents(msg);
        break;
    case eTRIGGER_DIRECT_TYPE_REWARD:
        // Tested before the direction check, so a reward of another container type gets neither a
        // window nor a refusal from here.
        if (static_cast<std::int32_t>(forward->uEvtInfoData.sReward.eRewardType) != kRewardContainerQuest)
            break;
        if (direction) {
            answerNow();
            break;
        }
        if (m_pQuestReward)
            m_pQuestReward->HandleEvents(msg);
        // The progress window gets the reward request while it is on show, and after the reward
        // dialog has had it.
        if (m_pQuestProgress && m_pQuestProgress->IsShow())
            m_pQuestProgress->HandleEvents(msg);
        break;
    // Both narration kinds go through even while a direction is running.
    case eTRIGGER_DIRECT_TYPE_NARRATION:
    case eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT:
        if (m_pQuestNarration)
            m_pQuestNarration->HandleEvents(msg);
        break;
    default: break;
    }
}

// The jingle plays whatever the message carries. The alarm needs data, the output flag and a title
// whose text exists; unlike in OnQuestState, a missing record means no alarm.
void CQuestGui::OnAcceptReward(RWS::CMsg& msg)
{
    using namespace cquestgui_detail;
    PlayJingle("BGM\\JINGLE_QUEST_FINISH.ogg");
    const auto* reward = static_cast<const SQelEventQuestAcceptReward_Nfy*>(msg.pData);
    std::wstring title;
    if (reward && reward->bOutStateMsg != 0 && reward->uiQuestTitle != kNoTitle &&
        SLQuestPlainText(reward->uiQuestTitle, title))
        Alarm("DST_QUEST_COMPLETE", title);
}

// The sound plays even without data. No output flag is tested here: a title with a text record is
// enough for the alarm.
void CQuestGui::OnAcceptGiveUp(RWS::CMsg& msg)
{
    using namespace cquestgui_detail;
    Logic_PlaySound(CHANNEL_GROUP_JINGLE_MUSIC, kGiveUpSound, RwV3d{0.0f, 0.0f, 0.0f});
    const auto* giveUp = static_cast<const SQelEventQuestAcceptGiveUp_Nfy*>(msg.pData);
    std::wstring title;
    if (giveUp && giveUp->uiQuestTitle != kNoTitle && SLQuestPlainText(giveUp->uiQuestTitle, title))
        Alarm("DST_QUEST_GAVEUP_MESSAGE", title);
}

void CQuestGui::OnMsgBoxResult(RWS::CMsg& msg)
{
    const auto* result = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
    // Results of other message boxes arrive here too, so the key decides. It is tested for null
    // before strcmp reads it, and a non-zero strcmp means a different box.
    if (!result || result->iResult != 1 || !result->pcKey || std::strcmp(result->pcKey, "DST_QUEST_GIVEUP_MESSAGE") ||
        !result->pData)
        return;
    // Read after the key has matched, because the layout of pData depends on which box sent it.
    // The key is copied into a local before the request goes out.
    const sTS_KEY key = sQuestGiveUpView::Read(result->pData).sKey;
    Logic_PlayGUISound(cquestgui_detail::kGiveUpSound);
    // Sends the request and changes nothing in the hub. The alarm about the abandoned quest
    // follows from OnAcceptGiveUp when the notification arrives.
    CQelSLEventGenerator::GiveUpQuest(key);
}
