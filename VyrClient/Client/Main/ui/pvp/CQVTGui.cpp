/*
 * Runs the client side of a tournament from one linked instance: game events arrive at
 * HandleEvents, which makes, closes or ends dialogs and passes match progress to handlers for
 * fighters or for spectators. Two groups of dialogs live on different clocks. The news, request,
 * tournament and match info pages follow the tournament's own state, while the match dialogs exist
 * between Create and Destroy as the avatar enters and leaves the match world. Team, member and
 * stage data is not kept here but read from the match controller of the world concept each time.
 * CreateInstance has to run before events can arrive, and DeleteInstance takes both groups down.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"

#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTAwardResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTFinalDirectionGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTFinalMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMajorDirectionGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMajorMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObBlueGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchIndiObRedGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObBlueGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchTeamObRedGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchObserverVersusGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMatchResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorDirectionGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTNewsGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTRequestGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentMatchInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/PvpHubParts.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelWorldPlayConcept.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"

// Null means no instance is linked. CreateInstance and DeleteInstance both test it, so a repeated
// call of either does nothing.
CQVTGui* CQVTGui::s_pInstance = nullptr;

namespace cqvtgui_detail {

// Used for the links in kMessages and for the resize link; object creation takes the lower
// priority below.
constexpr unsigned int kPriority = 0x8000;

// CreateInstance and DeleteInstance both walk this list, so an event added here is linked and
// unlinked together, but it also needs its own branch in HandleEvents. Two events stay out of it:
// g_EventSobCreate, which has another priority, and g_EventResize, which is linked only while
// match dialogs exist.
RWS::CEventId* const kMessages[] = {
    &g_EventTolvarStateInfoNfy,       &g_EventTolvarUpdateStateNfy,  &g_EventChangeWorldConceptState,
    &g_EventTolvarProgressMessageNfy, &g_EventMajorMatchStateUpdate, &g_EventFinalMatchStateUpdate,
    &g_EventMinorMatchStateUpdate,    &g_EventMinorMatchPlayerState, &g_EventMajorMatchPlayerState,
    &g_EventFinalMatchPlayerState,    &g_EventMinorMatchUpdateScore};

// Below the object manager's own delivery, so the new object is there to carry a gauge.
constexpr unsigned int kSobCreatePriority = 0x7000;
// Compared with uiClassId of a created object; objects of other classes never get as far as the
// member lookup.
constexpr std::uint32_t kPlayerClass = 2;
// Values of a member's byState. A member that gave up is announced in SetPlayerState; an absent
// one gets no gauge.
constexpr std::uint8_t kMemberGaveUp = 4, kMemberAbsent = 5;
// The stage states a fighter's gauge shows in.
constexpr std::uint8_t kStageReady = 5, kStageRun = 6;
// In seconds. The alarm text shows it cast to int while the counter takes the float, so a value
// such as 7.5 would read as 7 but count from 7.5.
constexpr float kPreliminaryWait = 10.0f;

// Made, added and registered; a dialog that cannot be made is ended and left out.
template <class T>
T* Make(const char* name, int id)
{
    T* dialog = Vyr_AddDialog<T>(name);
    if (!dialog)
        return nullptr;
    // Without a dialog manager the dialog is still returned and kept, only unregistered; End makes
    // the same allowance.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->RegistDialog(id, dialog, &T::SwitchDialog);
    return dialog;
}

// The counterpart of Make, harmless on a null pointer. The id is unregistered first, so the
// manager does not keep a switch callback to a dialog that has ended. CreateTolvarNews tests the
// same pointer for null, so one left set here would keep its dialog from being made again.
template <class T>
void End(T*& dialog, int id)
{
    if (!dialog)
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->UnRegistDialog(id);
    Vyr_EndDialog(dialog);
}

// The HUD a spectator does without during a stage: avatar status, target status, timed notice, side
// dialogs and party menu.
constexpr int kSpectatorClosed[] = {DIALOG_HP, DIALOG_TARGHUD, 35, DIALOG_SIDEDIALOG, 11};

// Gives null both when there is no world concept and when its controller is of another type, since
// dynamic_cast of a null pointer is null as well. It stays silent, for callers that may run
// outside a match.
CQelWorldConceptQVT* Match()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? dynamic_cast<CQelWorldConceptQVT*>(concepts->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
}

// Closes without ending: the dialog object and its registration stay, so it can be opened again.
void CloseIfOpen(int id)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (dialogs && dialogs->IsOpenDialog(id))
        dialogs->CloseDialog(id, 1);
}

// The assert only reports; null is still returned, so each caller has to test the result before
// using it.
CQelWorldConceptQVT* MatchOrAssert()
{
    CQelWorldConceptQVT* qvt = Match();
    if (!qvt)
        RWS_ASSERT(false, "CQelTTolvar::HandleEvents : must World concept is valid");
    return qvt;
}

// The name fills the placeholder of the text found under key. With no alarm manager the message is
// dropped.
void Alarm(const char* key, const std::wstring& name)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage(key, 0, nullptr, name);
}

// Skips a member whose object is not in the world yet. Such a member gets its gauge from
// HandleEventSobCreate once the object is created, if the stage is still on.
void AddGauge(const CQelWorldConceptQVT& qvt, const stTTolvarMember& member)
{
    if (member.byState == kMemberAbsent)
        return;
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    CQelSob* object = CQelSobManager::Find(member.hSerial);
    if (!balloons || !object)
        return;
    // A member without a team counts as the other side, so the last argument is 0 for it.
    const bool ownTeam = member.pTeam && member.pTeam->wTeamIndex == qvt.GetMyTeamIndex();
    balloons->AddBattleGauge(object, Logic_GetName(object), Logic_GetMaxLp(object), Logic_GetLp(object),
                             ownTeam ? 1 : 0);
}

} // namespace cqvtgui_detail

namespace qhub = cqvtgui_detail;

// Ends no dialogs and removes no links itself; DeleteInstance has to do both before the delete.
CQVTGui::~CQVTGui() = default;

// The guard keeps a second call from making another instance and linking its events again.
void CQVTGui::CreateInstance()
{
    if (s_pInstance)
        return;
    s_pInstance = new CQVTGui();
    for (RWS::CEventId* id : qhub::kMessages)
        s_pInstance->LinkMsg(*id, nullptr, qhub::kPriority);
    s_pInstance->LinkMsg(g_EventSobCreate, nullptr, qhub::kSobCreatePriority);
}

// Order matters. The links go first so no event can make new dialogs during the teardown, then the
// direction mode is left, and both dialog groups are ended while the instance that holds their
// pointers still exists. Destroy removes the resize link if there is one.
void CQVTGui::DeleteInstance()
{
    if (!s_pInstance)
        return;
    for (RWS::CEventId* id : qhub::kMessages)
        s_pInstance->UnLinkMsg(*id);
    s_pInstance->UnLinkMsg(g_EventSobCreate);
    s_pInstance->DirectionMode(0);
    s_pInstance->Destroy();
    s_pInstance->DestroyTolvarNews();
    delete s_pInstance;
    s_pInstance = nullptr;
}

// Each dialog is made only if its pointer is null. The state events can therefore call this
// repeatedly, and one that could not be made earlier gets another try.
void CQVTGui::CreateTolvarNews()
{
    if (!m_pNews)
        m_pNews = qhub::Make<CQVTNewsGui>("QVTNewsGui", CQVTNewsGui::kDialogId);
    if (!m_pRequest)
        m_pRequest = qhub::Make<CQVTRequestGui>("QVTRequestGui", CQVTRequestGui::kDialogId);
    if (!m_pTournament)
        m_pTournament = qhub::Make<CQVTTournamentGui>("TolvarTournamentGui", CQVTTournamentGui::kDialogId);
    if (!m_pMatchInfo)
        m_pMatchInfo = qhub::Make<CQVTTournamentMatchInfoGui>("TolvarTournamentMatchInfoGui",
                                                              CQVTTournamentMatchInfoGui::kDialogId);
}

// These four pages are not touched by Destroy, so they outlast a match; they end here when the
// tournament state says so or with the instance.
void CQVTGui::DestroyTolvarNews()
{
    qhub::End(m_pNews, CQVTNewsGui::kDialogId);
    qhub::End(m_pRequest, CQVTRequestGui::kDialogId);
    qhub::End(m_pTournament, CQVTTournamentGui::kDialogId);
    qhub::End(m_pMatchInfo, CQVTTournamentMatchInfoGui::kDialogId);
}

// Callers do not check the present mode first. A spectator of a preliminary, for example, gets 0
// at states 5, 6 and 8 in turn, so repeating a mode has to be harmless.
void CQVTGui::DirectionMode(int enter)
{
    pvp_hub::DirectionMode(enter, m_bDirectAdded);
}

void CQVTGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventTolvarStateInfoNfy) {
        CreateTolvarNews();
    } else if (msg.Id == g_EventTolvarUpdateStateNfy) {
        const auto* info = static_cast<const sTOLVAR_UPDATE_STATE_INFO*>(msg.pData);
        if (!info)
            return;
        const std::uint8_t state = info->byState;
        // States 0 and 5 end the pages and show progress message 21; 1 and 6 make them and send
        // code 0. Any other state leaves both pages and message as they are.
        if (state == 0 || state == 5) {
            DestroyTolvarNews();
            ProgressMessageNotify(21);
        } else if (state == 1 || state == 6) {
            CreateTolvarNews();
            ProgressMessageNotify(0);
        }
    } else if (msg.Id == g_EventTolvarProgressMessageNfy) {
        if (const auto* progress = static_cast<const SQelEventTolvarProgressNfy*>(msg.pData))
            ProgressMessageNotify(progress->byProgressCode);
    } else if (msg.Id == g_EventChangeWorldConceptState) {
        const auto* change = static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // The event reports changes of other world concepts too; those must not touch the match
        // dialogs.
        if (!change || change->eWorldConcept != WORLD_PLAY_TOLVAR)
            return;
        // The tournament page is closed by id because Destroy ends only the match dialogs. The
        // direction mode is left before those dialogs go.
        if (change->uiState == 3) {
            qhub::CloseIfOpen(CQVTTournamentGui::kDialogId);
            DirectionMode(0);
            Destroy();
        } else if (change->uiState == 2) {
            CQelWorldConcept* worldConcept = CQelWorldConcept::GetInstance();
            auto* qvt =
                worldConcept
                    ? dynamic_cast<CQelWorldConceptQVT*>(worldConcept->GetWorldConceptController(WORLD_PLAY_TOLVAR))
                    : nullptr;
            if (!qvt) {
                RWS_ASSERT(false, "CQVTGui::HandleEvents : must World concept is valid");
                return;
            }
            // Type 0 does not enter the direction mode here; instead the pages that could cover
            // the match are closed. They stay made, ready for use after it.
            if (qvt->GetQVTType() != 0) {
                DirectionMode(1);
            } else {
                for (int id : {CQVTNewsGui::kDialogId, CQVTRequestGui::kDialogId, CQVTTournamentGui::kDialogId})
                    qhub::CloseIfOpen(id);
            }
            Create(qvt->GetQVTType());
        }
    } else if (msg.Id == g_EventMinorMatchStateUpdate || msg.Id == g_EventMajorMatchStateUpdate ||
               msg.Id == g_EventFinalMatchStateUpdate) {
        CQelWorldConceptQVT* qvt = qhub::MatchOrAssert();
        if (!qvt)
            return;
        // An avatar found among the members is a fighter, anyone else a spectator. A final's
        // update goes to the major handlers, which read its data as SQelMajorMatchStateUpdate, so
        // both events have to carry that layout.
        const bool fighter = qvt->FindMember(Logic_GetAvatarHandle()) != nullptr;
        if (msg.Id == g_EventMinorMatchStateUpdate)
            fighter ? HandleEventMinorMatchStateUpdateEntrance(msg) : HandleEventMinorMatchStateUpdateObserver(msg);
        else
            fighter ? HandleEventMajorMatchStateUpdateEntrance(msg) : HandleEventMajorMatchStateUpdateObserver(msg);
    } else if (msg.Id == g_EventMinorMatchPlayerState || msg.Id == g_EventMajorMatchPlayerState ||
               msg.Id == g_EventFinalMatchPlayerState) {
        // All three player events are read through the same struct, and only hPlayer is taken. The
        // new state comes from the member table, so the controller must have updated its member
        // before this event is delivered here.
        if (const auto* player = static_cast<const SQelMinorMatchPlayerState*>(msg.pData))
            SetPlayerState(player->hPlayer);
    } else if (msg.Id == g_EventMinorMatchUpdateScore) {
        const auto* score = static_cast<const SQelMinorMatchUpdateScore*>(msg.pData);
        CQelWorldConceptQVT* qvt = score ? qhub::MatchOrAssert() : nullptr;
        if (!qvt)
            return;
        // dwValue1 is the serial of the killer and dwValue2 that of the killed. Unless both are
        // members, nothing is announced.
        const stTTolvarMember* killer = qvt->FindMember(score->dwValue1);
        const stTTolvarMember* killed = qvt->FindMember(score->dwValue2);
        if (killer && killed)
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->FormattedAlarmMessage("DST_TOLVAR_MINOR_KILL_ANNOUNCE", 0, nullptr, killer->wstrName,
                                              killed->wstrName);
    } else if (msg.Id == g_EventSobCreate) {
        HandleEventSobCreate(msg);
    } else if (msg.Id == g_EventResize) {
        const auto* size = static_cast<const SQelPLEventResize*>(msg.pData);
        // Keeps the counter at the lower left, 125 above the bottom edge: a height of 720 puts it
        // at y 595.
        if (size && m_pCounter)
            m_pCounter->SetPosition(5, size->iHeight - 125);
    }
}

// Announces a member's present state. An unknown serial is ignored, and a state without a text
// gives no message.
void CQVTGui::SetPlayerState(unsigned int serial)
{
    CQelWorldConceptQVT* qvt = qhub::MatchOrAssert();
    const stTTolvarMember* member = qvt ? qvt->FindMember(serial) : nullptr;
    if (!member)
        return;
    // Only the player's own avatar in a preliminary takes this branch. Other members of a
    // preliminary go on to the general announcements below.
    if (qvt->GetQVTType() == CQelWorldConceptQVT::MATCH_MINOR && serial == Logic_GetAvatarHandle()) {
        // The avatar down in a preliminary is told how long until it stands again.
        const char* wait = nullptr;
        // Back in the fight, the countdown is no longer needed. States other than these three
        // leave the counter as it is.
        if (member->byState == stTTolvarMember::STATE_FIGHTING)
            HideCounterTime();
        else if (member->byState == stTTolvarMember::STATE_KNOCKED_OUT)
            wait = "DST_TOLVAR_MINOR_WAIT_FOR_KO";
        else if (member->byState == stTTolvarMember::STATE_RING_OUT)
            wait = "DST_TOLVAR_MINOR_WAIT_FOR_RINGOUT";
        if (wait) {
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->FormattedAlarmMessage(wait, 0, nullptr, static_cast<int>(qhub::kPreliminaryWait));
            SetCounterTime(qhub::kPreliminaryWait);
        }
        // Returns even when nothing was shown, so the avatar does not also get the general
        // announcement about itself.
        return;
    }
    if (member->byState == stTTolvarMember::STATE_KNOCKED_OUT)
        qhub::Alarm("DST_RANKBATTLE_MEMBER_FAINT", member->wstrName);
    else if (member->byState == stTTolvarMember::STATE_RING_OUT)
        qhub::Alarm("DST_RANKBATTLE_MEMBER_OUTOFAREA", member->wstrName);
    else if (member->byState == qhub::kMemberGaveUp)
        qhub::Alarm("DST_RANKBATTLE_MEMBER_GIVEUP", member->wstrName);
}

// Catches fighters whose object appears after SetBattleGauge has run, for instance one that comes
// into view in mid-stage.
void CQVTGui::HandleEventSobCreate(RWS::CMsg& msg)
{
    const auto* create = static_cast<const SQelEventSobCreate*>(msg.pData);
    if (!create || create->uiClassId != qhub::kPlayerClass)
        return;
    // Players are also created outside a match, where a missing controller is normal, so this uses
    // Match and not the asserting lookup.
    CQelWorldConceptQVT* qvt = qhub::Match();
    if (!qvt)
        return;
    const std::uint8_t state = qvt->GetQVTState();
    if (state != qhub::kStageReady && state != qhub::kStageRun)
        return;
    if (const stTTolvarMember* member = qvt->FindMember(create->hSerialId))
        qhub::AddGauge(*qvt, *member);
}

// A fighter's preliminary: states 2 and 9 enter the direction mode, 5 leaves it, 6 puts up the
// gauges and 8 fades them. An update with bFlag unset changes nothing.
void CQVTGui::HandleEventMinorMatchStateUpdateEntrance(RWS::CMsg& msg)
{
    const auto* update = static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
    if (!update || !update->bFlag)
        return;
    switch (update->byMatchState) {
    case 2:
    case 9: DirectionMode(1); break;
    case 5: DirectionMode(0); break;
    case 6: SetBattleGauge(); break;
    case 8: UnsetBattleGauge(); break;
    default: break;
    }
}

// Spectators see the gauges from state 5, one state before the fighters do. Each stage state also
// leaves the direction mode, so a spectator whose first update is 6 still gets out of it. Going
// from 5 to 6 asks for the same gauges twice.
void CQVTGui::HandleEventMinorMatchStateUpdateObserver(RWS::CMsg& msg)
{
    const auto* update = static_cast<const SQelMinorMatchStateUpdate*>(msg.pData);
    if (!update || !update->bFlag)
        return;
    switch (update->byMatchState) {
    case 5:
    case 6:
        DirectionMode(0);
        SetBattleGauge();
        break;
    case 8:
        DirectionMode(0);
        UnsetBattleGauge();
        break;
    case 9: DirectionMode(1); break;
    default: break;
    }
}

// The state numbers are not those of a preliminary: here the stage opens at 4, gauges go up at 5
// and fade at 6, and 7 returns to the direction mode, where a preliminary uses 5, 6, 8 and 9.
void CQVTGui::HandleEventMajorMatchStateUpdateEntrance(RWS::CMsg& msg)
{
    const auto* update = static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
    if (!update || !update->bFlag)
        return;
    // The fighters leave the narration for the stage and go back to it for the match's end.
    switch (update->byMatchState) {
    case 4: DirectionMode(0); break;
    case 5: SetBattleGauge(); break;
    case 6: UnsetBattleGauge(); break;
    case 7: DirectionMode(1); break;
    default: break;
    }
}

// Also serves a final's spectators. State 7 enters the direction mode, 4 to 6 are the stage, and
// the rest are ignored.
void CQVTGui::HandleEventMajorMatchStateUpdateObserver(RWS::CMsg& msg)
{
    const auto* update = static_cast<const SQelMajorMatchStateUpdate*>(msg.pData);
    if (!update || !update->bFlag)
        return;
    const std::uint8_t state = update->byMatchState;
    if (state == 7) {
        DirectionMode(1);
        return;
    }
    if (state < 4 || state > 6)
        return;
    DirectionMode(0);
    // Repeated at 4, 5 and 6, so a HUD part opened again during one state is closed at the next.
    for (int id : qhub::kSpectatorClosed)
        qhub::CloseIfOpen(id);
    // Only 6 fades the gauges; 4 and 5 both put them up, which fills in members whose object was
    // missing the first time.
    if (state == 6)
        UnsetBattleGauge();
    else
        SetBattleGauge();
}

// Goes over all members of both teams and leaves it to AddGauge to skip those who are absent or
// have no object.
void CQVTGui::SetBattleGauge()
{
    CQelWorldConceptQVT* qvt = qhub::MatchOrAssert();
    if (!qvt)
        return;
    for (const auto& [serial, member] : qvt->GetMembers())
        qhub::AddGauge(*qvt, *member);
}

void CQVTGui::UnsetBattleGauge()
{
    CQelWorldConceptQVT* qvt = qhub::Match();
    if (!qvt) {
        RWS_ASSERT(false, "CQelTTolvar::HandleEvents : must World concept is valid");
        return;
    }
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    if (!balloons)
        return;
    // The 5 is the value of kMemberAbsent, the same test by which AddGauge leaves a member without
    // a gauge; the two have to change together. Members whose object is gone have nothing to fade.
    for (const auto& [serial, member] : qvt->GetMembers())
        if (member->byState != 5)
            if (CQelSob* object = CQelSobManager::Find(serial))
                balloons->FadeOutBalloon(object, BALLOON_TYPE_BATTLE_GAUGE);
}

// Makes the dialogs for one kind of match. The narration and the counter are made for any type,
// even one that none of the branches knows.
void CQVTGui::Create(unsigned char matchType)
{
    // A match world entered again before its end was told gets fresh dialogs.
    if (m_bCreated)
        Destroy();
    if (matchType == CQelWorldConceptQVT::MATCH_MINOR) {
        m_pMinorDirection = Vyr_AddDialog<CQVTMinorDirectionGui>("QVTMinorDirectionGui");
        m_pMinorResult = Vyr_AddDialog<CQVTMinorMatchResultGui>("QVTMatchResultGui");
        m_pMinorMatchInfo = Vyr_AddDialog<CQVTMinorMatchInfoGui>("QVTMinorMatchInfoGui");
        // The side dialog manager is separate from the dialog manager and has its own ids. Each
        // registration made in this method needs its matching removal in Destroy.
        if (m_pMinorMatchInfo)
            if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
                sides->RegistDialog(CQVTMinorMatchInfoGui::kSideDialogId, m_pMinorMatchInfo,
                                    &CQVTMinorMatchInfoGui::SwitchDialog);
    } else if (matchType == CQelWorldConceptQVT::MATCH_MAJOR) {
        m_pMajorMatchInfo = Vyr_AddDialog<CQVTMajorMatchInfoGui>("QVTMajorMatchInfoGui");
        if (m_pMajorMatchInfo)
            if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
                sides->RegistDialog(CQVTMajorMatchInfoGui::kSideDialogId, m_pMajorMatchInfo,
                                    &CQVTMajorMatchInfoGui::SwitchDialog);
        m_pMajorDirection = Vyr_AddDialog<CQVTMajorDirectionGui>("QVTMajorDirectionGui");
        // A final uses the same class, name and pointer with another type argument. That works
        // because only one match's dialogs exist at a time.
        m_pMatchResult = Vyr_AddDialog<CQVTMatchResultGui>("QVTMatchResultGui", MATCHWORLD_TYPE_MAJOR_MATCH);
        m_pObserverVersus = Vyr_AddDialog<CQVTMatchObserverVersusGui>("QVTMatchObserverVersusGui");
    } else if (matchType == CQelWorldConceptQVT::MATCH_FINAL) {
        m_pFinalDirection = Vyr_AddDialog<CQVTFinalDirectionGui>("QVTFinalDirectionGui");
        m_pFinalMatchInfo = Vyr_AddDialog<CQVTFinalMatchInfoGui>("QVTFinalMatchInfoGui");
        if (m_pFinalMatchInfo)
            if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
                sides->RegistDialog(CQVTFinalMatchInfoGui::kSideDialogId, m_pFinalMatchInfo,
                                    &CQVTFinalMatchInfoGui::SwitchDialog);
        m_pMatchResult = Vyr_AddDialog<CQVTMatchResultGui>("QVTMatchResultGui", MATCHWORLD_TYPE_FINAL_MATCH);
        m_pAwardResult = Vyr_AddDialog<CQVTAwardResultGui>("QVTAwardResultGui");
        // A final's spectator follows its stages on the same versus bar as a knock-out's.
        m_pObserverVersus = Vyr_AddDialog<CQVTMatchObserverVersusGui>("QVTMatchObserverVersusGui");
    }
    // Spectator panels, for single fighters and for teams, that knock-out matches and finals
    // share; a preliminary has none.
    if (matchType == CQelWorldConceptQVT::MATCH_MAJOR || matchType == CQelWorldConceptQVT::MATCH_FINAL) {
        m_pIndiObRed = Vyr_AddDialog<CQVTMatchIndiObRedGui>("QVTMatchIndiObRedGui");
        m_pIndiObBlue = Vyr_AddDialog<CQVTMatchIndiObBlueGui>("QVTMatchIndiObBlueGui");
        m_pTeamObRed = Vyr_AddDialog<CQVTMatchTeamObRedGui>("QVTMatchTeamObRedGui");
        m_pTeamObBlue = Vyr_AddDialog<CQVTMatchTeamObBlueGui>("QVTMatchTeamObBlueGui");
    }
    m_pNarration = Vyr_AddDialog<CResultNarrationGui>("QVTResultNarration");
    m_pCounter = Vyr_AddDialog<CCounterGui>("QVTCounter", COUNTER_DISPLAY_2, 0.0f, static_cast<eCounterQuadrant>(3));
    if (m_pCounter) {
        // Starts hidden and stopped, so nothing is counted until SetCounterTime is called.
        m_pCounter->Show(false);
        m_pCounter->m_bStop = 1;
    }
    // Linked here and not in CreateInstance because the handler only moves the counter. m_bCreated
    // records the link for Destroy.
    LinkMsg(g_EventResize, nullptr, qhub::kPriority);
    m_bCreated = 1;
}

// May be called at any time: at the end of a match, before a new Create, or from DeleteInstance
// with no match made. Each match type fills only some of the pointers, so Vyr_EndDialog is
// regularly handed null ones.
void CQVTGui::Destroy()
{
    // Without this test, a call with no match made would remove a link that was never set.
    if (m_bCreated)
        UnLinkMsg(g_EventResize);
    Vyr_EndDialog(m_pMinorDirection);
    // The pointer tells whether the side dialog was registered, so this has to come before the
    // dialog is ended. The major and final info dialogs follow the same order.
    if (m_pMinorMatchInfo)
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->UnRegistDialog(CQVTMinorMatchInfoGui::kSideDialogId);
    Vyr_EndDialog(m_pMinorMatchInfo);
    if (m_pMajorMatchInfo)
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->UnRegistDialog(CQVTMajorMatchInfoGui::kSideDialogId);
    Vyr_EndDialog(m_pMajorMatchInfo);
    Vyr_EndDialog(m_pMajorDirection);
    if (m_pFinalMatchInfo)
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->UnRegistDialog(CQVTFinalMatchInfoGui::kSideDialogId);
    Vyr_EndDialog(m_pFinalDirection);
    Vyr_EndDialog(m_pFinalMatchInfo);
    Vyr_EndDialog(m_pMatchResult);
    Vyr_EndDialog(m_pAwardResult);
    Vyr_EndDialog(m_pMinorResult);
    Vyr_EndDialog(m_pNarration);
    Vyr_EndDialog(m_pCounter);
    Vyr_EndDialog(m_pObserverVersus);
    Vyr_EndDialog(m_pIndiObRed);
    Vyr_EndDialog(m_pIndiObBlue);
    Vyr_EndDialog(m_pTeamObRed);
    Vyr_EndDialog(m_pTeamObBlue);
    // Lets the next Create go ahead without another teardown and keeps a second Destroy from
    // unlinking again.
    m_bCreated = 0;
}

// m_pCounter is handed on unchecked, and Create allows for it being null, so the helpers behind
// these three counter methods have to accept a null counter.
void CQVTGui::SetCounterTime(float seconds)
{
    pvp_hub::StartCounter(m_pCounter, seconds);
}

// Called when the avatar is fighting again, which can happen with no countdown running.
void CQVTGui::HideCounterTime()
{
    pvp_hub::StopCounter(m_pCounter);
}

bool CQVTGui::IsCounterShown() const
{
    return pvp_hub::CounterShown(m_pCounter);
}
