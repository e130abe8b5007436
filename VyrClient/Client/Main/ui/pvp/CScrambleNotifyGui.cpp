/*
 * Plays the full-screen movies that accompany a dojo scramble, from the title through the start,
 * seal and warning notices to the conclusion and the reward. HandleEvents turns dojo and cinematic
 * events into a movie name, LoadFlash starts that movie, and OpenNotice shows the window through
 * the dialog manager. Movie callbacks drive the rest: they show and hide the texts, lead from the
 * conclusion to the reward movie and close the window at the end. m_strMovie names the movie in
 * progress and is empty when there is none. Reward values are stored when their event arrives and
 * read later by ShowReward.
 */
#include "VyrClient/Client/Main/ui/pvp/CScrambleNotifyGui.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "presentation/core/QelPLEvent.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"

#include <SDL3/SDL_log.h>

#include <cstring>

namespace scramblenotify_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr unsigned int kMainPriority = 50000;
constexpr std::uint8_t kPoints = 11, kSealOwnerChanged = 12, kResult = 13, kReward = 14;
constexpr std::uint8_t kStateReady = 5, kStateBattle = 6;
constexpr unsigned int kLabelColour = 0xFFFFFF, kValueColour = 0x00FCFF;
constexpr const char* kConclusion = "Dojo_Scramble_Conclusion.swf";
constexpr const char* kResultMovie = "Dojo_Scramble_Result.swf";

// Walked by both Create and Destroy, so links and unlinks stay paired.
RWS::CEventId* const kLinked[] = {&g_EventDojoNotify, &g_EventDojoStateNotify, &g_EventCinematicGuiCommand,
                                  &g_EventResize};

CQelSobAvatar* Avatar()
{
    return CQelSLGlobal::FindAvatar();
}

// Gives 0xFFFFFFFF when there is no avatar or the avatar has no guild, so callers can compare ids
// without a null check.
std::uint32_t AvatarGuildId()
{
    CQelSobAvatar* avatar = Avatar();
    const CQelGuild* guild = avatar ? avatar->GetGuild() : nullptr;
    return guild ? guild->GetGuildID() : 0xFFFFFFFF;
}

// Copies the bytes instead of casting the pointer, because a value inside an event record need not
// lie on a 4-byte boundary. The four bytes are taken in the machine's own byte order, and the
// caller must make sure they exist.
std::uint32_t U32At(const std::uint8_t* at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Keeps the frame's size and moves it to the middle of the client area: an 800x600 frame in a
// 1920x1080 client becomes left 560, top 240, right 1360, bottom 840. A frame larger than the
// client gets a negative corner and hangs over equally on both sides, so 1000 wide in 800 starts
// at -100.
CRectangle Centred(const CRectangle& frame)
{
    const int w = frame.GetWidth(), h = frame.GetHeight();
    const int x = (Vyr_ClientWidth() - w) / 2, y = (Vyr_ClientHeight() - h) / 2;
    return {x, y, x + w, y + h};
}
} // namespace scramblenotify_detail

namespace snd = scramblenotify_detail;

CScrambleNotifyGui::CScrambleNotifyGui(const char* name) : CQelPLGui(name) {}

CScrambleNotifyGui::~CScrambleNotifyGui() = default;

// Returns 0 when the layout or any widget it looks up is missing. The signals are connected after
// those checks, which is why the handlers use the widget pointers without testing them.
int CScrambleNotifyGui::Create()
{
    using namespace scramblenotify_detail;
    if (!CQelPLGui::Create("", "", "gui\\ScrambleNotify.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    const auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    m_pRoot = GetComponent("dlgMain");
    m_pNotify = dynamic_cast<gui::CFlash*>(GetComponent("flashNotify"));
    m_pNotify2 = dynamic_cast<gui::CFlash*>(GetComponent("flashNotify2"));
    m_StartWidget.pDialog = dynamic_cast<gui::CDialog*>(GetComponent("dlgStart"));
    m_StartWidget.pFlash = dynamic_cast<gui::CFlash*>(GetComponent("flash"));
    // The order matters: boxes 0 and 1 are filled by team index below, so team 0 lands in the
    // offence box and team 1 in the defence box. Box 2 is the rule title, and the movie's Text1 to
    // Text3 commands address the same three indices.
    m_StartWidget.apBox = {box("stbStart_OffenceGuildName"), box("stbStart_DefenceGuildName"),
                           box("stbStart_RuleTitle")};
    m_StartWidget.pRule = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxStart_Rule"));
    m_pRewardDialog = dynamic_cast<gui::CDialog*>(GetComponent("dlgReward"));
    m_pReward = dynamic_cast<gui::CFlash*>(GetComponent("flashReward"));
    m_pGuildName = box("stbGuildName");
    m_pDojoName = box("stbDojoName");
    m_pRewardReputation = box("stbRewardReputation");
    m_pRewardItem = box("stbRewardItem");
    // Four captions first, then their four values. The loop at the end of Create relies on this
    // split at index 4 for the label texts and the colours.
    m_vecRewardBoxes = {box("stbGuildNameStatic"),
                        box("stbDojoNameStatic"),
                        box("stbRewardReputationStatic"),
                        box("stbRewardItemStatic"),
                        m_pGuildName,
                        m_pDojoName,
                        m_pRewardReputation,
                        m_pRewardItem};
    if (!m_pRoot || !m_pNotify || !m_pNotify2 || !m_StartWidget.pDialog || !m_StartWidget.pFlash ||
        !m_StartWidget.pRule || !m_pRewardDialog || !m_pReward)
        return 0;
    for (gui::CStaticBox* b : m_StartWidget.apBox)
        if (!b)
            return 0;
    for (gui::CStaticBox* b : m_vecRewardBoxes)
        if (!b)
            return 0;
    m_pRoot->SetPriority(kMainPriority);
    m_vecSlots.push_back(m_pNotify->SigMovieEnd().Connect(this, &CScrambleNotifyGui::OnMovieEnd_Notify));
    // The title movie has its own text commands but shares its end handler with the plain notices,
    // since both just close the window when they finish.
    m_StartWidget.vecSlots.push_back(
        m_StartWidget.pFlash->SigFSCallBack().Connect(this, &CScrambleNotifyGui::OnFSCallback_StartWidget));
    m_StartWidget.vecSlots.push_back(
        m_StartWidget.pFlash->SigMovieEnd().Connect(this, &CScrambleNotifyGui::OnMovieEnd_Notify));
    m_vecSlots.push_back(m_pReward->SigFSCallBack().Connect(this, &CScrambleNotifyGui::OnFSCallback_RewardWidget));
    m_vecSlots.push_back(m_pReward->SigMovieEnd().Connect(this, &CScrambleNotifyGui::OnMovieEnd_Reward));
    m_vecSlots.push_back(m_pReward->SigPaint().Connect(this, &CScrambleNotifyGui::OnPaint));
    m_vecSlots.push_back(m_pReward->SigMouseMove().Connect(this, &CScrambleNotifyGui::OnMouseMove));
    m_vecSlots.push_back(m_pReward->SigMouseLeave().Connect(this, &CScrambleNotifyGui::OnMouseLeave));

    char font[] = "Default";
    for (gui::CStaticBox* b : m_StartWidget.apBox)
        b->CreateFontStd(font, 110, 0);
    m_StartWidget.pRule->SetLineSpace(8);
    // The avatar or its dojo may be absent at this point; the guild name boxes are then left
    // without a new text.
    CQelDojo* dojo = Avatar() ? Avatar()->GetDojo() : nullptr;
    for (int team = 0; team < 2; ++team)
        if (const sQelScrambleTeam* record = dojo ? dojo->GetTeam(team) : nullptr)
            m_StartWidget.apBox[static_cast<std::size_t>(team)]->SetText(record->wszGuildName);
    m_StartWidget.apBox[2]->SetText(DisplayText("DST_DOJO_SCRAMBLE_RULE_TITLE").c_str());
    if (const std::wstring rule = DisplayText("DST_DOJO_SCRAMBLE_RULE"); !rule.empty())
        m_StartWidget.pRule->SetHtmlFromMemory(rule.c_str(), static_cast<int>(rule.size()));
    // The texts stay hidden until the title movie calls for them through OnFSCallback_StartWidget.
    for (gui::CStaticBox* b : m_StartWidget.apBox)
        b->Show(false);
    m_StartWidget.pRule->Show(false);

    m_slot.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_TABLE, 1);
    // An offset from the reward movie's top left corner, not from the root: LocateComponent gives
    // the slot that corner as its parent position.
    m_slot.SetPosition_fromParent(495, 389);
    static constexpr const char* kLabels[] = {"DST_DOJO_INFO_GUILD_NAME", "DST_DOJO_NAME",
                                              "DST_DOJO_SCRAMBLE_REWARD_REPUTATION", "DST_DOJO_SCRAMBLE_REWARD_ITEM"};
    for (std::size_t i = 0; i < m_vecRewardBoxes.size(); ++i) {
        gui::CStaticBox* b = m_vecRewardBoxes[i];
        b->CreateFontStd(font, 110, 0);
        b->SetTextColor(i < 4 ? kLabelColour : kValueColour, 1);
        if (i < 4)
            b->SetText(DisplayText(kLabels[i]).c_str());
        b->Show(false);
    }
    // Registered once for the dialog's whole life, not per notice, because Update also runs the
    // warning cooldown while the window is hidden.
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    for (RWS::CEventId* id : kLinked)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    Show(false);
    return 1;
}

// The two flags make the unregistering happen only if Create got that far, and clearing them lets
// a second call skip it. The narration window is separately owned, so it is ended here and not
// left to DestroyComponents.
void CScrambleNotifyGui::Destroy()
{
    m_slot.Destroy();
    EndNarration();
    if (m_bUpdating)
        CQelPLGuiManager::GetInstance()->RemoveUpdateFuncWithoutRefCheck(this);
    m_bUpdating = false;
    if (m_bLinked)
        for (RWS::CEventId* id : snd::kLinked)
            UnLinkMsg(*id);
    m_bLinked = false;
    // Connections are dropped while the widgets that emit the signals still exist;
    // DestroyComponents comes after.
    m_StartWidget.vecSlots.clear();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CScrambleNotifyGui::Update(float elapsed)
{
    // Comes before the visibility test so that the cooldown also runs down while no notice is
    // open. It stops at zero: 0.3 left with 0.5 elapsed gives 0, not -0.2.
    if (m_fCooldown > 0.0f)
        m_fCooldown = m_fCooldown > elapsed ? m_fCooldown - elapsed : 0.0f;
    if (!IsShow())
        return;
    for (gui::CFlash* movie : {m_pNotify, m_pNotify2, m_StartWidget.pFlash, m_pReward})
        movie->Update(elapsed);
}

// Closing does the clean-up before hiding, so the notice movies are unloaded, the narration
// removed and the root disabled whichever caller closes the dialog.
int CScrambleNotifyGui::SwitchDialog(bool open)
{
    if (!open)
        FinishFlash();
    Show(open);
    return 1;
}

void CScrambleNotifyGui::OpenNotice()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(kDialogId, 0xFFFFFFFF, 1);
}

void CScrambleNotifyGui::CloseNotice()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

// Starts the movie but does not show the window; a caller that gets true must call OpenNotice
// itself. On a null argument or a failed load it stops whatever was playing, closes the window and
// returns false, so callers need no error handling of their own.
bool CScrambleNotifyGui::LoadFlash(gui::CFlash* movie, const char* file)
{
    if (movie && file && movie->Load(file, 0)) {
        // Placement is worked out after the load because it depends on the frame resolution of the
        // movies.
        LocateComponent();
        movie->SetFrameCallback(0);
        movie->PlayMovie(1);
        m_strMovie = file;
        SDL_Log("VYR scramble notice: %s", file);
        return true;
    }
    RWS_WARNING(false, "Not eixst file : " << (file ? file : "NULL") << ". You can continue the game.");
    FinishFlash();
    CloseNotice();
    return false;
}

// Returns to the state with no notice. The empty m_strMovie is what lets a later reward event
// start its movie at once, and the disabled root is the normal state for everything but the
// reward.
void CScrambleNotifyGui::FinishFlash()
{
    m_strMovie.clear();
    for (gui::CFlash* movie : {m_pNotify, m_pNotify2, m_StartWidget.pFlash})
        if (movie)
            movie->Unload();
    m_bPaintSlot = false;
    EndNarration();
    if (m_pRoot)
        m_pRoot->Enable(false);
}

// This dialog owns the narration window through a raw pointer. The window leaves the manager's
// list before it is deleted, so the manager is not left with a dangling entry, and the null check
// lets several clean-up paths call this in any order.
void CScrambleNotifyGui::EndNarration()
{
    if (!m_pNarration)
        return;
    CQelPLGuiManager::GetInstance()->RemoveGui(m_pNarration);
    m_pNarration->Destroy();
    delete m_pNarration;
    m_pNarration = nullptr;
}

// A new notice replaces the one in progress. FinishFlash must come first: after LoadFlash it would
// unload the new movie and clear its name.
void CScrambleNotifyGui::PlayNotice(const char* file)
{
    FinishFlash();
    if (LoadFlash(m_pNotify, file))
        OpenNotice();
}

// Lays everything out again for the current client size, so it runs on each successful load and on
// a resize.
void CScrambleNotifyGui::LocateComponent()
{
    const int width = Vyr_ClientWidth(), height = Vyr_ClientHeight();
    const CRectangle start = snd::Centred(m_StartWidget.pFlash->GetFrameResolution());
    m_StartWidget.pDialog->SetPosition(start);
    // The title and reward dialogs carry the screen position, so the movies inside them start at
    // 0,0 of their dialog. The reward movie below follows the same pattern.
    m_StartWidget.pFlash->SetPosition(CRectangle(0, 0, start.GetWidth(), start.GetHeight()));
    const CRectangle reward = snd::Centred(m_pReward->GetFrameResolution());
    m_pRewardDialog->SetPosition(reward);
    m_pReward->SetPosition(CRectangle(0, 0, reward.GetWidth(), reward.GetHeight()));
    // With the reward dialog at 560,240 the slot's offset of 495,389 puts it at 1055,629 on the
    // screen. Without this line the icon and its hit area would stay behind when the dialog moves.
    m_slot.SetParentPosition(reward.left, reward.top);
    m_pNotify->SetPosition(snd::Centred(m_pNotify->GetFrameResolution()));
    m_pNotify2->SetPosition(CRectangle(0, 0, width, height));
    // The root keeps its corner and takes the full client size.
    const CRectangle at = m_pRoot->GetPosition();
    m_pRoot->SetPosition(CRectangle(at.left, at.top, at.left + width, at.top + height));
}

void CScrambleNotifyGui::HandleEvents(RWS::CMsg& msg)
{
    using namespace scramblenotify_detail;
    // Handled before the pData test because a resize needs no payload here; the other events are
    // dropped without one.
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        LocateComponent();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCinematicGuiCommand.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventCinematicGuiCommand*>(msg.pData);
        CQelSobAvatar* avatar = Avatar();
        // The cinematic command opens the title movie only in the ready state. The avatar test
        // stands before the dojo access, so short-circuiting keeps a null avatar from being
        // dereferenced.
        if (!p->pcCommand || std::strcmp(p->pcCommand, "DojoTeamInfoGui") != 0 || !p->bShow || !avatar ||
            avatar->GetDojo()->GetScramble()->uiState != kStateReady)
            return;
        if (LoadFlash(m_StartWidget.pFlash, "Dojo_Scramble_Title.swf"))
            OpenNotice();
    } else if (msg.Id == g_EventDojoStateNotify.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventDojoMessageNotify*>(msg.pData);
        // Only the change to the battle state has a notice; it also clears the cinematic manager.
        if (p->byDojoState != kStateBattle)
            return;
        PlayNotice("Dojo_Scramble_Start.swf");
        if (CQelDTCinematicManager* cinematics = CQelDTCinematicManager::GetInstance())
            cinematics->Clear();
    } else if (msg.Id == g_EventDojoNotify.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelEventDojoNotify*>(msg.pData);
        switch (p->byDojoEventType) {
        case kPoints:
            if (p->pExData)
                PointsWarning(static_cast<const std::uint8_t*>(p->pExData));
            break;
        case kSealOwnerChanged:
            // pExData2 points to the guild id of the seal's owner. If it equals the avatar's guild
            // the success movie plays, otherwise the defence one, which is also what an avatar
            // without a guild gets for another guild's id.
            if (Avatar() && p->pExData2)
                PlayNotice(U32At(static_cast<const std::uint8_t*>(p->pExData2)) == AvatarGuildId()
                               ? "Dojo_Seal_Offence_Success.swf"
                               : "Dojo_Seal_Defence_Fail.swf");
            break;
        case kResult:
            // Whatever the avatar's guild, the notice in progress stops.
            // Departure [scramble-other-win-closes-notice]: another guild's win closes the notice too, so no
            // empty, disabled full-screen window is left open behind the stopped movie.
            FinishFlash();
            // uiParam is the winning guild's id, so only its members go on to the conclusion
            // movie.
            if (!Avatar() || AvatarGuildId() != p->uiParam) {
                CloseNotice();
                break;
            }
            if (LoadFlash(m_pNotify, kConclusion)) {
                OpenNotice();
                // The call goes into the movie itself, so it has to follow a successful load.
                m_pNotify->Invoke("Conclusion", "%d", 1);
            }
            break;
        case kReward:
            // The three values are stored before anything can leave this case, because ShowReward
            // reads them only when the reward movie asks. A missing item pointer becomes kNoItem
            // and a missing count becomes 0.
            m_uiReputation = p->uiParam;
            m_uiRewardItem = p->pExData ? U32At(static_cast<const std::uint8_t*>(p->pExData)) : kNoItem;
            m_byRewardCount = p->pExData2 ? *static_cast<const std::uint8_t*>(p->pExData2) : 0;
            // The conclusion still playing brings the result at its end.
            if (!m_strMovie.empty())
                break;
            FinishFlash();
            if (LoadFlash(m_pReward, kResultMovie)) {
                OpenNotice();
                // The reward is the one movie with an item slot that answers the mouse, so the
                // root is enabled here and in OnMovieEnd_Notify, and disabled again when the movie
                // ends.
                m_pRoot->Enable(true);
            }
            break;
        default: break;
        }
    }
}

// Plays the warning when the other team's lead in points or its number of seals reaches a limit.
// Each limit has an armed flag: it fires once on reaching the limit and is armed again only after
// the value drops below it. The record must hold at least 16 bytes, as the last value read is the
// four bytes at offset 12.
void CScrambleNotifyGui::PointsWarning(const std::uint8_t* record)
{
    // Leaves before the flags are touched. A limit reached while a notice is open or the cooldown
    // runs is therefore not used up, and the first record after that still fires if the value has
    // stayed there.
    if (IsShow() || m_fCooldown > 0.0f)
        return;
    CQelSobAvatar* avatar = snd::Avatar();
    if (!avatar)
        return;
    const std::uint32_t own = avatar->GetDojo()->GetScramble()->uiAvatarTeam;
    // Teams are 0 and 1; any other value means the avatar is on neither side and has no opponent
    // to be warned about.
    if (own > 1)
        return;
    // Each pair holds team 1's value first.
    const std::int64_t lead = static_cast<std::int64_t>(snd::U32At(record + 12)) - snd::U32At(record + 8);
    // Turns the difference into the opponent's lead. With 300 at offset 8 for team 1 and 500 at
    // offset 12 for team 0, lead is 200: a team 1 player sees 200, a team 0 player -200. The
    // 64-bit subtraction keeps a negative difference from wrapping round.
    const std::int64_t otherLead = own == 1 ? lead : -lead;
    bool fire = false;
    if (otherLead < kPointLead) {
        m_bPointWarningArmed = 1;
    } else if (m_bPointWarningArmed) {
        m_bPointWarningArmed = 0;
        fire = true;
    }
    const int otherSeals = own == 1 ? record[7] : record[6];
    if (otherSeals < kSealLead) {
        m_bSealWarningArmed = 1;
    } else if (m_bSealWarningArmed) {
        m_bSealWarningArmed = 0;
        fire = true;
    }
    if (!fire)
        return;
    // Both limits reached in one record still give a single warning and a single cooldown.
    m_fCooldown = kWarningCooldown;
    PlayNotice("Dojo_Screamble_Warnning.swf");
}

// The title movie sends a plain name to show a text and the same name with End to hide it, so
// comparing with the plain name yields the flag for Show: Text1 gives true, Text1End false. Other
// commands are ignored.
void CScrambleNotifyGui::OnFSCallback_StartWidget(const char* command, const char*)
{
    if (!command)
        return;
    const std::string c = command;
    if (c == "Text1" || c == "Text1End")
        m_StartWidget.apBox[0]->Show(c == "Text1");
    else if (c == "Text2" || c == "Text2End")
        m_StartWidget.apBox[1]->Show(c == "Text2");
    else if (c == "Text3" || c == "Text3End") {
        m_StartWidget.apBox[2]->Show(c == "Text3");
        m_StartWidget.pRule->Show(c == "Text3");
    }
}

void CScrambleNotifyGui::OnFSCallback_RewardWidget(const char* command, const char*)
{
    if (!command || std::strcmp(command, "npc") != 0)
        return;
    // ShowReward uses the avatar without testing it, so this check has to stay ahead of the call.
    if (!snd::Avatar()) {
        RWS_ASSERT(false, "Not exist avatar instance");
        return;
    }
    ShowReward();
}

// Fills and shows the reward texts once the movie has reached its npc command, then adds the
// narration window on top of the same notice.
void CScrambleNotifyGui::ShowReward()
{
    for (gui::CStaticBox* b : m_vecRewardBoxes)
        b->Show(true);
    m_bPaintSlot = true;
    const CQelGuild* guild = snd::Avatar()->GetGuild();
    const std::wstring guildName = guild ? guild->GetGuildName() : L"";
    m_pGuildName->SetText(guildName.c_str());
    m_pRewardReputation->SetText(m_uiReputation);
    // A guild named Alpha with the display text Dojo gives Alpha Dojo.
    m_pDojoName->SetText((guildName + L" " + DisplayText("DST_DOJO")).c_str());
    if (m_uiRewardItem == kNoItem) {
        m_pRewardItem->SetText(L"-");
    } else {
        m_slot.SetIcon(m_uiRewardItem, m_byRewardCount);
        if (Logic_GetItemDataFromTable(m_uiRewardItem)) {
            const wchar_t* name = Logic_GetItemName(m_uiRewardItem);
            if (CAlarmManager* alarms = CAlarmManager::GetInstance())
                alarms->FormattedAlarmMessage("DST_DOJO_REWARD_ITEM", 0, nullptr, name ? name : L"",
                                              static_cast<int>(m_byRewardCount));
            // The slot's icon stands in for the text, so the box shown by the loop above is hidden
            // again; without an item it stays and shows a dash.
            m_pRewardItem->Show(false);
        } else {
            RWS_ASSERT(false, "Not exist item table of index : " << m_uiRewardItem);
        }
    }
    // A repeated npc command refreshes the texts but keeps the existing narration, since
    // overwriting the pointer would leak the first window.
    if (m_pNarration) {
        RWS_ASSERT(false, "Already created scramble reward NPC narration instance");
        return;
    }
    m_pNarration = new CResultNarrationGui("ScrambleResultNarration");
    if (!m_pNarration->Create()) {
        // The window has not been added to the manager yet, so it is taken down here directly
        // instead of through EndNarration, which would also remove it from the manager.
        m_pNarration->Destroy();
        delete m_pNarration;
        m_pNarration = nullptr;
        return;
    }
    CQelPLGuiManager::GetInstance()->AddGui(m_pNarration);
    m_pNarration->Show(true);
    m_pNarration->SetData("Dojo_Scramble_Result_npc.swf", DisplayText("DST_DOJO_REWARD_NPC_NARRATION").c_str());
}

void CScrambleNotifyGui::OnMovieEnd_Notify(gui::CComponent*)
{
    m_pRoot->Enable(false);
    // The name has to be compared before CloseNotice, because closing can run SwitchDialog and
    // with it FinishFlash, which empties m_strMovie.
    if (m_strMovie == snd::kConclusion) {
        CloseNotice();
        FinishFlash();
        // The second half of the conclusion: the reward movie follows in the same window, using
        // the values that the reward event stored.
        if (LoadFlash(m_pReward, snd::kResultMovie)) {
            OpenNotice();
            m_pRoot->Enable(true);
        }
        return;
    }
    CloseNotice();
}

void CScrambleNotifyGui::OnMovieEnd_Reward(gui::CComponent*)
{
    m_bPaintSlot = false;
    m_pRoot->Enable(false);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Hides the item window only if this dialog asked for it, so one opened by another dialog
    // stays up.
    if (info && info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_TABLE_ITEM &&
        info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(false, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr,
                             CInfoWndManager::INFOWND_REQUEST_NONE);
    EndNarration();
    CloseNotice();
}

// Shows the item window while the pointer is over the slot and hides it elsewhere on the reward
// movie.
void CScrambleNotifyGui::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (!m_slot.PtInRect(x, y)) {
        info->ShowInfoWindow(false, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr,
                             CInfoWndManager::INFOWND_REQUEST_NONE);
        return;
    }
    // An empty slot has nothing to show, and a window this dialog has already opened is left
    // alone, so it is not requested again on every mouse move.
    if (m_slot.GetSerial() == kNoItem ||
        (info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_TABLE_ITEM && info->GetRequestGui() == kDialogId))
        return;
    info->ShowInfoWindow(true, CInfoWndManager::INFOWND_STATE_TABLE_ITEM,
                         m_slot.GetParentX() + m_slot.GetX_fromParent(), m_slot.GetParentY() + m_slot.GetY_fromParent(),
                         Logic_GetItemDataFromTable(m_slot.GetSerial()), kDialogId);
}

void CScrambleNotifyGui::OnMouseLeave(gui::CComponent*)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, CInfoWndManager::INFOWND_NOTSHOW, 0, 0, nullptr,
                             CInfoWndManager::INFOWND_REQUEST_NONE);
}

// Runs on the reward movie's paint signal. The flag limits the drawing to the time between
// ShowReward and the end of the movie or the next FinishFlash.
void CScrambleNotifyGui::OnPaint()
{
    if (m_bPaintSlot)
        m_slot.Paint(false);
}
