/*
 * Steers the battle's dialogs from three events. A world concept change builds or frees them, a
 * battle state change switches the direction mode and the fighters' gauges, and a player state
 * change raises an alarm text. The single instance stays linked from CreateInstance to
 * DeleteInstance, so it is there before the dialogs and after them. CRBResultGui comes back to it
 * for the counter and the narration, which is why they are kept here and not in the result dialog.
 */
#include "VyrClient/Client/Main/ui/pvp/CRBGui.h"

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/ui/chat/CBalloonManager.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogLifetime.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/hud/CCounterGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBBattleInfoGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBDirectionGui.h"
#include "VyrClient/Client/Main/ui/pvp/CRBResultGui.h"
#include "VyrClient/Client/Main/ui/pvp/PvpHubParts.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "core/RwsDebugStream.h"

#include <SDL3/SDL_log.h>

namespace crbgui_detail {
constexpr unsigned int kPriority = 0x8100;
constexpr unsigned int kConceptPriority = 0x8000;
constexpr int kWorldMapDialog = 58, kMinimapDialog = 6;
constexpr unsigned int kBattleGaugeBalloon = 0x2002;
// BattleGauges passes over members in this state, and MemberState has no alarm text for it.
constexpr std::uint8_t kGone = 6;

CQelRankBattle* RankBattle()
{
    return Avatar_RankBattle();
}

// Builds a battle dialog; one that fails is dropped.
template <typename T, typename... A>
T* Build(const char* name, bool& failed, bool counts, A... args)
{
    // The counts argument says whether a missing dialog makes the whole build fail; the narration
    // passes false and may be absent. The failed flag is only ever set here, so it gathers the
    // outcome of several calls.
    T* dialog = Vyr_MakeDialog<T>(name, args...);
    if (!dialog && counts)
        failed = true;
    return dialog;
}
} // namespace crbgui_detail

CRBGui* CRBGui::m_pInstance = nullptr;

void CRBGui::CreateInstance()
{
    // A second call changes nothing, which keeps the events from being linked twice.
    if (m_pInstance)
        return;
    m_pInstance = new CRBGui;
    m_pInstance->LinkMsg(g_EventRBBattlePlayerState, nullptr, crbgui_detail::kPriority);
    m_pInstance->LinkMsg(g_EventRBBattleStateUpdate, nullptr, crbgui_detail::kPriority);
    m_pInstance->LinkMsg(g_EventChangeWorldConceptState, nullptr, crbgui_detail::kConceptPriority);
}

void CRBGui::DeleteInstance()
{
    if (!m_pInstance)
        return;
    // Unlinked before the object is destroyed and deleted, so that no event can reach a handler
    // that is gone.
    m_pInstance->UnLinkMsg(g_EventRBBattlePlayerState);
    m_pInstance->UnLinkMsg(g_EventRBBattleStateUpdate);
    m_pInstance->UnLinkMsg(g_EventChangeWorldConceptState);
    m_pInstance->Destroy();
    delete m_pInstance;
    m_pInstance = nullptr;
}

CRBGui::~CRBGui() = default;

void CRBGui::Create()
{
    using namespace crbgui_detail;
    // A battle that starts again before its end was told gets fresh dialogs.
    if (m_bCreated)
        Destroy();
    bool failed = false;
    m_pResult = Build<CRBResultGui>("RBResultGui", failed, true);
    m_pBattleInfo = Build<CRBBattleInfoGui>("RBBattleInfoGui", failed, true);
    // The side dialog manager is given the raw pointer here, so this must be paired with the
    // UnRegistDialog in Destroy.
    if (m_pBattleInfo)
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->RegistDialog(CRBBattleInfoGui::kSideDialogId, m_pBattleInfo, &CRBBattleInfoGui::SwitchDialog);
    m_pDirection = Build<CRBDirectionGui>("RBDirectionGui", failed, true);
    m_pCounter = Build<CCounterGui>("RBCounter", failed, true, COUNTER_DISPLAY_2, 0.0f, COUNTER_QUADRANT_3);
    if (m_pCounter) {
        // The counter is built hidden and stopped, and waits for SetCounterTime.
        m_pCounter->Show(false);
        m_pCounter->m_bStop = 1;
    }
    m_pNarration = Build<CResultNarrationGui>("RBResultNarration", failed, false);
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance()) {
        if (m_pResult)
            guis->AddGui(m_pResult);
        if (m_pBattleInfo)
            guis->AddGui(m_pBattleInfo);
        if (m_pDirection)
            guis->AddGui(m_pDirection);
        if (m_pCounter)
            guis->AddGui(m_pCounter);
        if (m_pNarration)
            guis->AddGui(m_pNarration);
    }
    // A failure is reported only after the dialogs that did get built have been added. m_bCreated
    // is set even then, so the next Create first clears away the partial set.
    if (failed)
        RWS_ASSERT(false, "CRBGui::Create : Failed to create RBGui");
    m_bCreated = 1;
}

void CRBGui::Destroy()
{
    using namespace crbgui_detail;
    Vyr_EndDialog(m_pResult);
    // Unregistered while the dialog still exists; after Vyr_EndDialog the manager would be left
    // with a pointer to a dialog that has ended.
    if (m_pBattleInfo)
        if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
            sides->UnRegistDialog(CRBBattleInfoGui::kSideDialogId);
    Vyr_EndDialog(m_pBattleInfo);
    Vyr_EndDialog(m_pDirection);
    Vyr_EndDialog(m_pCounter);
    Vyr_EndDialog(m_pNarration);
    m_bCreated = 0;
}

void CRBGui::DirectionMode(int on)
{
    pvp_hub::DirectionMode(on, m_bDirectAdded);
}

// CRBResultGui::Update calls this when its remaining time has fallen to 10.99 or less.
void CRBGui::SetCounterTime(float seconds)
{
    pvp_hub::StartCounter(m_pCounter, seconds);
}

void CRBGui::HideCounterTime()
{
    pvp_hub::StopCounter(m_pCounter);
}

// CRBResultGui::Update asks this first, so that a running counter isn't started afresh on every
// update.
bool CRBGui::IsCounterShown() const
{
    return pvp_hub::CounterShown(m_pCounter);
}

void CRBGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs()) {
        const auto& change = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        // The event reports changes of other world concepts too; without this test, leaving
        // another one would tear down the battle dialogs.
        if (change.eWorldConcept != WORLD_PLAY_RANK_BATTLE)
            return;
        // State 3 ends the concept: the direction mode is switched off, then the dialogs are
        // freed. State 1 begins it: the two map dialogs are closed, and the battle's own are built
        // before the direction mode is switched on.
        if (change.uiState == 3) {
            DirectionMode(0);
            Destroy();
        } else if (change.uiState == 1) {
            if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
                dialogs->CloseDialog(crbgui_detail::kWorldMapDialog, 1);
                dialogs->CloseDialog(crbgui_detail::kMinimapDialog, 1);
            }
            Create();
            DirectionMode(1);
        }
    } else if (msg.Id == g_EventRBBattleStateUpdate.GetRegisteredMsgs()) {
        // Direction mode lasts from the concept's start to state 3 and comes back at state 7.
        // Gauges are added at 4 and again at 5, so a fighter whose object wasn't found the first
        // time gets a second chance; 6 fades them out.
        switch (static_cast<const SQelEventRBBattleStateUpdate*>(msg.pData)->byBattleState) {
        case 3: DirectionMode(0); break;
        case 4: BattleGauges(false); break;
        case 5:
            SDL_Log("VYR rank battle: fight");
            BattleGauges(false);
            break;
        case 6: BattleGauges(true); break;
        case 7: DirectionMode(1); break;
        default: break;
        }
    } else if (msg.Id == g_EventRBBattlePlayerState.GetRegisteredMsgs()) {
        MemberState(msg.pData);
    }
}

void CRBGui::BattleGauges(bool fadeOut)
{
    using namespace crbgui_detail;
    CQelRankBattle* rb = RankBattle();
    CBalloonManager* balloons = CBalloonManager::GetInstance();
    if (!rb || !balloons)
        return;
    for (const auto* team : {&rb->GetMyTeam(), &rb->GetEnemyTeam()}) {
        // Compares the addresses of the two team containers, so own is 1 for the avatar's team and
        // 0 for the enemy's.
        const int own = team == &rb->GetMyTeam() ? 1 : 0;
        for (const auto& [handle, member] : *team) {
            if (member.byState == kGone)
                continue;
            CQelSob* object = CQelSobManager::Find(handle);
            // A member can be in the battle record without an object in the world; there is then
            // nothing to hang a gauge on.
            if (!object)
                continue;
            if (fadeOut)
                balloons->FadeOutBalloon(object, kBattleGaugeBalloon);
            else
                balloons->AddBattleGauge(object, member.wstrName.c_str(), Logic_GetMaxLp(object), Logic_GetLp(object),
                                         own);
        }
    }
}

void CRBGui::MemberState(const void* payload)
{
    // The payload is used untested, since HandleEvents has already turned null away.
    const auto& state = *static_cast<const SQelEventRBBattlePlayerState*>(payload);
    CQelRankBattle* rb = crbgui_detail::RankBattle();
    const CQelRankBattle::stRankBattleMember* member = rb ? rb->FindMemberData(state.hSerialId) : nullptr;
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    if (!member || !alarms)
        return;
    // States other than 3, 4 and 5 leave the key null and pass in silence. State 4, for example,
    // announces that the member left the area.
    const char* key = state.byState == 3   ? "DST_RANKBATTLE_MEMBER_FAINT"
                      : state.byState == 4 ? "DST_RANKBATTLE_MEMBER_OUTOFAREA"
                      : state.byState == 5 ? "DST_RANKBATTLE_MEMBER_GIVEUP"
                                           : nullptr;
    if (key)
        alarms->FormattedAlarmMessage(key, 0, nullptr, member->wstrName);
}
