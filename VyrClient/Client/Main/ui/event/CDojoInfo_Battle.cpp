// The challenger comes with the NPC's reply; when the avatar's guild owns the
// dojo, the guild's own name and master are shown as they change.
#include "VyrClient/Client/Main/ui/event/CDojoInfo_Battle.h"

#include <string>

#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CMsgBoxManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCommunityEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "VyrShared/VyrWire/packets/VyrDojoPackets.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/core/CComponent.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cdojoinfo_battle_detail {

// Fills and draws the battle page from components that belong to the parent window, which this
// page looks up by name and never deletes. SwitchDialog stores the dojo index on opening; after
// that, HandleEvents uses it to pick out the notices meant for this dojo. Challenger names come
// straight from the NPC reply, while scramble and guild notices go through ShowAvatarGuild, which
// reads the avatar's own guild. The same two boxes show either source, so the latest accepted
// notice wins. Clear empties the page and forgets the index.
constexpr int kBattleDialogId = 107;
// Values of byDojoEventType in a dojo notice: the first carries the challenger's names in pExData,
// the second empties the page.
constexpr std::uint8_t kBattleNpcInfo = 4, kBattleLost = 5;
// Values of iType in a guild notice; other guild changes do not touch the two names shown here.
constexpr int kGuildMasterChanged = 3, kBattleGuildNameChanged = 17;
// Pairs of component name and display string key. Create fails if one of these components is
// missing from the form, so a new row needs its static box there too.
constexpr const char* kBattleCaptions[][2] = {
    {"stbDuelDefence_PlayerStatic", "DST_DOJO_BATTLE_DUEL_DEFFENCE_PLAYER"},
    {"stbDuelDefence_NameStatic", "DST_STATUS_NAME"},
    {"stbDuelDefence_LevelStatic", "DST_STATUS_LEVEL"},
    {"stbDuelDefence_RaceStatic", "DST_RACE"},
    {"stbDuelOffenceGuild_Static", "DST_DOJO_BATTLE_DULE_OFFENCE_PLAYER"},
    {"stbDuelOffenceGuild_NameStatic", "DST_DOJO_INFO_GUILD_NAME"},
    {"stbDuelOffenceGuild_MasterStatic", "DST_GUILD_MASTER"},
    {"stbScrambleOffenceGuild_Static", "DST_DOJO_BATTLE_SCRAMBLE_OFFENCE_PLAYER"},
    {"stbScrambleOffenceGuild_NameStatic", "DST_DOJO_INFO_GUILD_NAME"},
    {"stbScrambleOffenceGuild_MasterStatic", "DST_GUILD_MASTER"},
};

template <class T>
T* BattleComponent(CQelPLGui* parent, const std::string& name)
{
    // Gives null both for an unknown name and for a component of another class, so one null test
    // in Create covers both.
    return dynamic_cast<T*>(parent->GetComponent(name));
}

// Asks the dialog manager, because the messages stay linked while the window is closed and the
// page has no open flag of its own here. Without a manager the window counts as closed.
bool BattleIsOpen()
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    return dialogs && dialogs->IsOpenDialog(kBattleDialogId);
}

} // namespace cdojoinfo_battle_detail

using namespace cdojoinfo_battle_detail;

bool CDojoInfo_Battle::Create(CQelPLGui* parent)
{
    if (!parent) {
        RWS_ASSERT(false, "CDojoInfo_Battle::Create, Invalid parent point");
        return false;
    }
    // Kept for OnMove, which reads the parent's root each time the window moves.
    m_pParent = parent;
    m_pAskDuelButton = BattleComponent<gui::CButton>(parent, "btnAskDuel");
    m_pAskScrambleButton = BattleComponent<gui::CButton>(parent, "btnAskScramble");
    m_pDuelOffenceGuildName = BattleComponent<gui::CStaticBox>(parent, "stbDuelOffenceGuild_Name");
    m_pDuelOffenceGuildMaster = BattleComponent<gui::CStaticBox>(parent, "stbDuelOffenceGuild_Master");
    m_pScrambleOffenceGuildName = BattleComponent<gui::CStaticBox>(parent, "stbScrambleOffenceGuild_Name");
    m_pScrambleOffenceGuildMaster = BattleComponent<gui::CStaticBox>(parent, "stbScrambleOffenceGuild_Master");
    if (!m_pAskDuelButton || !m_pAskScrambleButton || !m_pDuelOffenceGuildName || !m_pDuelOffenceGuildMaster ||
        !m_pScrambleOffenceGuildName || !m_pScrambleOffenceGuildMaster)
        return false;
    // Everything ActiveTab must show or hide belongs in this list. A component left out would stay
    // visible on the other tab. Entries are added only after their null check, so ActiveTab can
    // use them unchecked.
    m_vecComponents = {m_pAskDuelButton,          m_pAskScrambleButton,        m_pDuelOffenceGuildName,
                       m_pDuelOffenceGuildMaster, m_pScrambleOffenceGuildName, m_pScrambleOffenceGuildMaster};
    for (const auto& [name, key] : kBattleCaptions) {
        auto* caption = BattleComponent<gui::CStaticBox>(parent, name);
        if (!caption)
            return false;
        caption->SetText(DisplayText(key).c_str());
        m_vecComponents.push_back(caption);
    }
    for (std::size_t i = 0; i < m_aDefencePlayer.size(); ++i) {
        sDUEL_DEFENCE_PLAYER& row = m_aDefencePlayer[i];
        // The row number is the suffix of the component names, counted from 0: the first row uses
        // stbDefencePlayerName_0. The form needs all four components for each row, and one missing
        // makes Create fail.
        const std::string n = std::to_string(i);
        row.pName = BattleComponent<gui::CStaticBox>(parent, "stbDefencePlayerName_" + n);
        row.pLevel = BattleComponent<gui::CStaticBox>(parent, "stbDefencePlayerLevel_" + n);
        row.pRace = BattleComponent<gui::CStaticBox>(parent, "stbDefencePlayerRace_" + n);
        // The name starts like that of a static box, but the component has to be a button, or the
        // cast gives null and Create fails.
        row.pButton = BattleComponent<gui::CButton>(parent, "stbDefencePlayerButton_" + n);
        if (!row.pName || !row.pLevel || !row.pRace || !row.pButton)
            return false;
        m_vecComponents.insert(m_vecComponents.end(), {row.pName, row.pLevel, row.pRace, row.pButton});
    }
    const std::wstring ask = DisplayText("DST_DOJO_BATTLE_APPLICATION_FOR_BATTLE");
    m_pAskDuelButton->SetText(ask.c_str());
    m_pAskScrambleButton->SetText(ask.c_str());
    // Without a surface manager the page is still created, only with no surfaces set; the
    // positions below are given in either case.
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager()) {
        m_srfDuelBackground.SetType(CWindowby3::WT_HORIZONTAL);
        m_srfDuelBackground.SetSurface(0, surfaces->GetSurface("DojoInfo.srf", "srfDuelPlayerBackLineLeft"));
        m_srfDuelBackground.SetSurface(1, surfaces->GetSurface("DojoInfo.srf", "srfDuelPlayerBackLineCenter"));
        m_srfDuelBackground.SetSurface(2, surfaces->GetSurface("DojoInfo.srf", "srfDuelPlayerBackLineRight"));
        m_srfDuelBackground.SetSize(281, 111);
        for (CSurfaceGui& bar : m_srfBar)
            bar.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfBar"));
    }
    m_srfDuelBackground.SetPositionfromParent(24, 109);
    // Offsets from the window's top, one for each bar. The loop runs over m_srfBar, so that array
    // must not hold more entries than this one.
    const int barTops[] = {63, 264, 361};
    for (std::size_t i = 0; i < m_srfBar.size(); ++i)
        m_srfBar[i].SetPositionfromParent(10, barTops[i]);
    m_vecSlots.push_back(m_pAskDuelButton->SigClicked().Connect(this, &CDojoInfo_Battle::OnClicked_AskDuelButton));
    m_vecSlots.push_back(
        m_pAskScrambleButton->SigClicked().Connect(this, &CDojoInfo_Battle::OnClicked_AskScrambleButton));
    return true;
}

// The pointers are tested one by one, so this also works on a page whose Create stopped early. The
// buttons and captions keep their text, as that does not depend on the dojo.
void CDojoInfo_Battle::Clear()
{
    for (gui::CStaticBox* box : {m_pDuelOffenceGuildName, m_pDuelOffenceGuildMaster, m_pScrambleOffenceGuildName,
                                 m_pScrambleOffenceGuildMaster})
        if (box)
            box->Clear();
    for (sDUEL_DEFENCE_PLAYER& row : m_aDefencePlayer) {
        for (gui::CStaticBox* box : {row.pName, row.pLevel, row.pRace})
            if (box)
                box->Clear();
        row.srfPicture.UnsetTexture();
    }
    // From here on, notices for the former dojo no longer match. This also holds after a lost
    // notice while the window is still open: the index is set again only by the next
    // SwitchDialog(true).
    m_uiDojoIndex = kNone;
}

// Affects components only. The background, bars and pictures are not components; they disappear
// because the window calls OnPaint for the selected page alone.
void CDojoInfo_Battle::ActiveTab(bool show)
{
    for (gui::CComponent* component : m_vecComponents)
        component->Show(show);
}

// The arguments are ignored, since the surfaces are placed from the root's current rectangle and
// not by the distance moved. m_pParent must be set, so Create has to come first.
void CDojoInfo_Battle::OnMove(int, int)
{
    const CRectangle s = m_pParent->GetRoot()->GetScreenRect();
    m_srfDuelBackground.SetPositionbyParent(s.left, s.top);
    for (CSurfaceGui& bar : m_srfBar)
        bar.SetPositionbyParent(s.left, s.top);
    for (sDUEL_DEFENCE_PLAYER& row : m_aDefencePlayer)
        row.srfPicture.SetPositionbyParent(s.left, s.top);
}

void CDojoInfo_Battle::OnPaint()
{
    // The background is drawn before the bars and pictures, so that it does not cover them.
    m_srfDuelBackground.Render(false);
    for (CSurfaceGui& bar : m_srfBar)
        bar.Render();
    for (sDUEL_DEFENCE_PLAYER& row : m_aDefencePlayer)
        row.srfPicture.Render();
}

void CDojoInfo_Battle::SwitchDialog(bool open, unsigned int dojoIndex)
{
    if (open) {
        // Only the index is stored on opening; the names appear when a matching notice arrives.
        m_uiDojoIndex = dojoIndex;
        return;
    }
    Clear();
    // A challenge question still on screen is removed with the window, so it cannot be answered
    // after the dojo is no longer shown. The key must be the one OnClicked_AskScrambleButton uses.
    if (CMsgBoxManager* boxes = CMsgBoxManager::GetInstance())
        boxes->DeleteMsgBox("DST_DOJO_SCRAMBLE_ASK_CHALLENGE");
}

void CDojoInfo_Battle::HandleEvents(RWS::CMsg& msg)
{
    if (!BattleIsOpen())
        return;
    if (msg.Id == g_EventDojoNotify) {
        const auto& e = *static_cast<const SQelEventDojoNotify*>(msg.pData);
        // With index 5 stored, a notice whose uiParam is 7 is dropped here, so another dojo's
        // challenger or loss cannot change this page.
        if (e.uiParam != m_uiDojoIndex)
            return;
        // A reply without extra data is left alone, and the names already shown stay.
        if (e.byDojoEventType == kBattleNpcInfo && e.pExData) {
            const auto* info = static_cast<const sVYR_DOJO_NPC_INFO*>(e.pExData);
            const auto name = info->wszChallengeName.View(), master = info->wszChallengeLeaderName.View();
            // The view's characters are copied one by one into a wide string, which gives SetText
            // the null-terminated text that a view alone does not promise.
            m_pScrambleOffenceGuildName->SetText(std::wstring(name.begin(), name.end()).c_str());
            m_pScrambleOffenceGuildMaster->SetText(std::wstring(master.begin(), master.end()).c_str());
        } else if (e.byDojoEventType == kBattleLost) {
            Clear();
        }
    } else if (msg.Id == g_EventScrambleDefaultInfoNotify) {
        if (static_cast<const SQelEventScrambleDefaultInfo*>(msg.pData)->uiDojoTableIndex == m_uiDojoIndex)
            ShowAvatarGuild(true);
    } else if (msg.Id == g_EventNotifyGuild) {
        const int type = static_cast<const SQelEventNotifyGuild*>(msg.pData)->iType;
        // A guild notice is not compared with a dojo index here; ShowAvatarGuild finds the dojo
        // and tests its guild instead.
        if (type == kBattleGuildNameChanged || type == kGuildMasterChanged)
            ShowAvatarGuild(false);
    }
}

// Writes the two boxes only after every lookup has succeeded, so a failure leaves both old texts
// and never mixes a new guild name with an old master.
void CDojoInfo_Battle::ShowAvatarGuild(bool fromScramble)
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    // After a scramble notice the dojo is looked up by the stored index, which has just been
    // matched. After a guild notice it is found through the avatar's current target, so that path
    // relies on the target still leading to a dojo.
    const sQelDojoInfo* dojo =
        fromScramble ? Avatar_Dojo()->GetDojoInfo(m_uiDojoIndex) : Logic_GetDojoInfo(Logic_GetAvatarTargetHandle());
    if (!dojo) {
        RWS_ASSERT(false, "Invalid dojo info pointer");
        return;
    }
    CQelGuild* guild = Avatar_Guild();
    // An avatar without a guild, or whose guild id differs from the dojo's, is an ordinary case:
    // the boxes keep what they show, with no assertion.
    if (!guild || dojo->uiGuildId != guild->GetGuildID())
        return;
    // The guild gives only its master's id, so the name is taken from the member list. A master
    // missing from that list trips the assertion, and neither box is changed.
    const sGuildMember* master = guild->GetMemberbyKey(guild->GetMasterID());
    if (!master) {
        RWS_ASSERT(false, "Not exist guild member of charID : " << guild->GetMasterID());
        return;
    }
    m_pScrambleOffenceGuildName->SetText(guild->GetGuildName());
    m_pScrambleOffenceGuildMaster->SetText(master->wszMemberName);
}

void CDojoInfo_Battle::OnClicked_AskDuelButton(gui::CComponent*) {}

// The box's yes sends the challenge from the message-box manager.
void CDojoInfo_Battle::OnClicked_AskScrambleButton(gui::CComponent*)
{
    // Departure [dojo-challenge-keeps-its-npc]: the box carries the NPC the answer challenges,
    // the avatar's target at the click, so a target changed before the answer is not challenged.
    sMsgBoxData data;
    data.hNPCHandle = Logic_GetAvatarTargetHandle();
    // The scramble cost is formatted into the question, so the player sees the price before
    // answering. Without an alarm manager the click does nothing.
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->FormattedAlarmMessage("DST_DOJO_SCRAMBLE_ASK_CHALLENGE", 0, &data, Logic_FormatKold(kScrambleCost));
}
