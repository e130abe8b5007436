// Everything the bar shows comes from the avatar's party state through the
// party's value messages; its commands go to the game server, directly or
// through a message box.
#include "VyrClient/Client/Main/ui/status/CPartyMenu.h"


#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrConceptMessages.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CPopupManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/status/CPartyMemberGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "core/RwsDebugStream.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/QelStringConvert.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"

namespace cpartymenu_detail {
constexpr unsigned short kPriority = 32400;
constexpr int kStripX = 0, kStripY = 228, kButtonGap = 2;
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
// The place goes out with IconPopupShow and is matched again in OnPopupResult, so one number ties
// a button to its popup and to the answer.
enum EPlace : int { kPlaceMember = 26, kPlaceKolda = 27, kPlaceItem = 28, kPlaceSwitch = 29, kPlaceDungeon = 30 };
constexpr const char* kLeaderOnly = "GAME_PARTY_ONLY_ALLOWED_TO_PARTY_LEADER";
// Table argument for kLeaderOnly; the DST_ keys go out with the default table 0.
constexpr int kServerTexts = 1;

template <class T>
T* Find(CQelPLGui& gui, const char* name)
{
    // Null both when the name is absent and when the widget is of another type, so Create needs
    // only one test for either case.
    return dynamic_cast<T*>(gui.GetComponent(name));
}

CQelParty* AvatarParty()
{
    return Avatar_Party();
}

// Null while there is no global object, so callers test the result before sending.
CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

void Alarm(const char* key, int table = 0)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key, table);
}

} // namespace cpartymenu_detail

CPartyMenu::CPartyMenu(const char* name) : CQelPLGui(name) {}

// Destroy may have run already; its flags keep the unlinking and the page removal from happening
// twice.
CPartyMenu::~CPartyMenu()
{
    Destroy();
}

// Loads the pages, finds the widgets, wires the buttons and links the messages, in that order.
// After a failure past the page load m_bPagesMade stays true, so Destroy still removes the pages,
// while m_bLinked is still false and nothing is unlinked.
bool CPartyMenu::Create()
{
    using namespace cpartymenu_detail;
    m_bPagesMade = CQelPLGui::Create("", "gui\\PartyMenu.srf", "gui\\PartyMenu.frm") != 0;
    if (!m_bPagesMade)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pPartyName = Find<gui::CStaticBox>(*this, "stbPartyName");
    m_pMainMenu = Find<gui::CButton>(*this, "btnMainMenu");
    m_pDivideKolda = Find<gui::CButton>(*this, "btnDivideKolda");
    m_pDivideItem = Find<gui::CButton>(*this, "btnDivideItem");
    m_pDungeon = Find<gui::CButton>(*this, "btnDungeon");
    m_pSwitchMenu = Find<gui::CButton>(*this, "btnSwitchMenu");
    m_pSpreadMenu = Find<gui::CButton>(*this, "btnSpreadMenu");
    m_pFoldMenu = Find<gui::CButton>(*this, "btnFoldMenu");
    // The button methods use these pointers without testing them, so one missing widget fails the
    // whole bar.
    if (!m_pRoot || !m_pPartyName || !m_pMainMenu || !m_pDivideKolda || !m_pDivideItem || !m_pDungeon ||
        !m_pSwitchMenu || !m_pSpreadMenu || !m_pFoldMenu)
        return false;
    m_pRoot->SetPriority(kPriority);
    m_pRoot->SetPosition(kStripX, kStripY);
    m_pMainMenu->SetToolTip(DisplayText("DST_PARTYGUI_MEMBER"));
    m_pDivideKolda->SetToolTip(DisplayText("DST_PARTYGUI_KOLDA_LOOTING"));
    m_pDivideItem->SetToolTip(DisplayText("DST_PARTYGUI_ITEM_LOOTING"));
    m_pDungeon->SetToolTip(DisplayText("DST_PARTYGUI_DUNGEON"));
    m_pSwitchMenu->SetToolTip(DisplayText("DST_PARTYGUI_SWITCH"));
    m_pSpreadMenu->SetToolTip(DisplayText("DST_PARTYGUI_SPREAD"));
    m_pFoldMenu->SetToolTip(DisplayText("DST_PARTYGUI_FOLD"));
    m_slotMainMenu = m_pMainMenu->SigClicked().Connect(this, &CPartyMenu::OnClick_MemberMenuButton);
    m_slotKolda = m_pDivideKolda->SigClicked().Connect(this, &CPartyMenu::OnClick_DevideKoldaButton);
    m_slotItem = m_pDivideItem->SigClicked().Connect(this, &CPartyMenu::OnClick_DevideItemButton);
    m_slotDungeon = m_pDungeon->SigClicked().Connect(this, &CPartyMenu::OnClick_DungeonButton);
    m_slotSwitch = m_pSwitchMenu->SigClicked().Connect(this, &CPartyMenu::OnClick_SwitchButton);
    m_slotSpread = m_pSpreadMenu->SigClicked().Connect(this, &CPartyMenu::OnClick_SpreadMenuButton);
    m_slotFold = m_pFoldMenu->SigClicked().Connect(this, &CPartyMenu::OnClick_FoldMenuButton);
    m_pSpreadMenu->Show(false);

    m_srfNameBack.SetSurface(guis->GetSurfaceManager()->GetSurface("PartyMenu.srf", "srfPartyNameBackground"));
    // Puts the name plate two pixels above the strip: a plate 20 high gets y = -22.
    m_srfNameBack.SetPositionfromParent(0, -m_srfNameBack.GetHeight() - 2);
    m_bShowBuff = m_bShowMember = true;
    SpreadButtons();
    m_pPartyName->Show(false);
    MemberButton_UpdateTooltip();
    // Has to follow SpreadButtons, which shows all five buttons and enables folding. The bar
    // starts out as for an avatar without a party, with the member button alone beside a disabled
    // fold button.
    NoPartyButtons();
    const CRectangle screen = m_pRoot->GetScreenRect();
    // OnMove is not connected yet, so the plate's first screen position is set by hand.
    m_srfNameBack.SetPositionbyParent(screen.left, screen.top);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CPartyMenu::OnMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CPartyMenu::OnPaint);
    LinkMsg(g_EventPartyUpdateValue, nullptr, 0x8000);
    LinkMsg(g_EventChangeWorldConceptState, nullptr, 0x8000);
    LinkMsg(g_EventIconPopupResult, nullptr, 0x8000);
    m_bLinked = true;
    // The bar stays hidden until SwitchDialog opens it.
    Show(false);
    return true;
}

// Takes things down in the reverse sense of Create: popups and gauges first, then messages, then
// slots, and the widgets last.
void CPartyMenu::Destroy()
{
    Clear();
    if (m_bLinked) {
        UnLinkMsg(g_EventPartyUpdateValue);
        UnLinkMsg(g_EventChangeWorldConceptState);
        UnLinkMsg(g_EventIconPopupResult);
        m_bLinked = false;
    }
    // Emptied while the widgets whose signals they are tied to still exist.
    for (gui::CSlot* slot : {&m_slotMainMenu, &m_slotKolda, &m_slotItem, &m_slotDungeon, &m_slotSwitch, &m_slotSpread,
                             &m_slotFold, &m_slotMove, &m_slotPaint})
        *slot = gui::CSlot();
    // Run again by the destructor: the pages go once.
    if (!m_bPagesMade)
        return;
    m_bPagesMade = false;
    DestroyComponents();
    // Update tests this pointer, so a late frame call returns at once.
    m_pRoot = nullptr;
    CQelPLGui::Destroy();
}

// Lays the given buttons out from left to right behind the fold button and fits the strip's width
// to the last one. The fold and spread buttons are not touched here; each caller sets them itself.
void CPartyMenu::ChainButtons(std::initializer_list<gui::CButton*> shown)
{
    using namespace cpartymenu_detail;
    for (gui::CButton* button : {m_pMainMenu, m_pDivideKolda, m_pDivideItem, m_pDungeon, m_pSwitchMenu})
        button->Show(false);
    // The fold button's rectangle is the anchor even in the folded state, where that button is
    // hidden. With its right edge at 20 the first button goes to 22; if that one is 30 wide, it
    // ends at 52 and the next starts at 54.
    int x = m_pFoldMenu->GetPosition().right + kButtonGap;
    // Starting from the fold button's edge gives a valid width even for an empty list.
    int right = m_pFoldMenu->GetScreenRect().right;
    for (gui::CButton* button : shown) {
        button->Show(true);
        button->SetPosition(x, 0);
        x = button->GetPosition().right + kButtonGap;
        right = button->GetScreenRect().right;
    }
    const CRectangle strip = m_pRoot->GetPosition();
    // Both edges are in screen coordinates, so the strip's own place cancels out: a last button
    // ending at 260 in a strip starting at 100 gives a width of 160.
    m_pRoot->SetSize(right - m_pRoot->GetScreenRect().left, strip.GetHeight());
}

void CPartyMenu::SpreadButtons()
{
    m_pSpreadMenu->Show(false);
    m_pFoldMenu->Show(true);
    // NoPartyButtons turns clicking off, so it has to be turned on again when a party begins.
    m_pFoldMenu->ClickEnable(true);
    ChainButtons({m_pMainMenu, m_pDivideKolda, m_pDivideItem, m_pDungeon, m_pSwitchMenu});
    CheckPopup();
}

// Only the member and switch buttons remain; both loot buttons and the dungeon button go.
void CPartyMenu::FoldButtons()
{
    m_pSpreadMenu->Show(true);
    m_pFoldMenu->Show(false);
    ChainButtons({m_pMainMenu, m_pSwitchMenu});
    CheckPopup();
}

// Leaves open popups alone. The callers that run when a party ends call Clear next, and that
// closes them.
void CPartyMenu::NoPartyButtons()
{
    m_pSpreadMenu->Show(false);
    m_pFoldMenu->Show(true);
    m_pFoldMenu->ClickEnable(false);
    ChainButtons({m_pMainMenu});
}

// Closes popups only if one of the bar's own five is open, so that a change to the bar does not
// shut a popup belonging to another window. Once one is found, AllPopupClose takes them all and
// there is no need to look further.
void CPartyMenu::CheckPopup()
{
    using namespace cpartymenu_detail;
    CPopupManager* popups = CPopupManager::GetInstance();
    if (!popups)
        return;
    for (int place : {kPlaceMember, kPlaceKolda, kPlaceItem, kPlaceDungeon, kPlaceSwitch})
        if (popups->IsVisiblePopupGui(place)) {
            popups->AllPopupClose();
            return;
        }
}

// The list keeps ownership: the pointer is good only until DelMember or Clear removes that gauge.
// An unknown handle gives null.
CPartyMemberGui* CPartyMenu::FindMember(std::uint32_t handle) const
{
    for (const auto& gauge : m_listMember)
        if (gauge->GetHandle() == handle)
            return gauge.get();
    return nullptr;
}

// A null member or a full list is ignored. The gauge joins the list only once it is fully set up;
// if its Create fails, the unique_ptr frees it here.
void CPartyMenu::AddMember(const sPartyMember* member)
{
    if (!member || static_cast<int>(m_listMember.size()) >= kMaxMembers)
        return;
    auto gauge = std::make_unique<CPartyMemberGui>();
    if (!gauge->Create(member->hSerial, member->wszMemberName, member->byClass))
        return;
    gauge->SetLevel(static_cast<signed char>(member->byLevel));
    gauge->SetEP(member->wCurEP, member->wMaxEP);
    gauge->SetLP(member->wCurLP, member->wMaxLP);
    // Counted before the push, so the first gauge has index 0. With the strip's bottom at 260, a
    // first gap of 10, a height of 40 and a row gap of 2, the third gauge lands at 260 + 10 + 2 *
    // 42 = 354.
    const int count = static_cast<int>(m_listMember.size());
    gauge->SetPosition(0, m_pRoot->GetScreenRect().bottom + kFirstGaugeGap + count * (gauge->GetHeight() + kRowGap));
    // A newcomer follows the current switches, so it does not pop up among hidden gauges.
    gauge->Show(m_bShowMember);
    gauge->ShowBuff(m_bShowBuff);
    m_listMember.push_back(std::move(gauge));
}

// Removes the gauge and moves those below it up one row. With a height of 40 and a row gap of 2,
// rows at 100, 142 and 184 become 100 and 142 when the first goes. A handle without a gauge
// changes nothing.
void CPartyMenu::DelMember(std::uint32_t handle)
{
    for (auto it = m_listMember.begin(); it != m_listMember.end(); ++it) {
        if ((*it)->GetHandle() != handle)
            continue;
        // erase returns the gauge after the removed one, which is where the moving up has to
        // start.
        it = m_listMember.erase(it);
        for (; it != m_listMember.end(); ++it) {
            const CRectangle at = (*it)->GetPosition();
            (*it)->SetPosition(at.left, at.top - ((*it)->GetHeight() + kRowGap));
        }
        // The inner loop has left the iterator at the end; going round the outer loop again would
        // step past it.
        return;
    }
}

// Shared by Destroy, ResetPartyMenu and the leave message. It ends the frame calls as well as the
// gauges.
void CPartyMenu::Clear()
{
    CheckPopup();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // Cleared along with the registration, so the next party's create message registers the bar
    // again.
    m_bUpdating = false;
    m_listMember.clear();
}

void CPartyMenu::ResetPartyMenu()
{
    NoPartyButtons();
    Clear();
}

// Opens or closes the bar together with its gauges, which are separate windows and do not follow
// the strip's Show. Opening also turns members and buffs back on, whatever was chosen in the
// switch popup before.
int CPartyMenu::SwitchDialog(bool open)
{
    Show(open);
    SwitchMemberGui(open);
    if (!open)
        CheckPopup();
    return 1;
}

void CPartyMenu::SwitchMemberGui(bool show)
{
    m_bShowMember = show;
    for (const auto& gauge : m_listMember)
        gauge->Show(show);
    // Buffs follow the members both ways: if they were switched off alone, hiding and showing the
    // members brings them back.
    SwitchMemberBuff(show);
}

void CPartyMenu::SwitchMemberBuff(bool show)
{
    m_bShowBuff = show;
    for (const auto& gauge : m_listMember)
        gauge->ShowBuff(show);
}

// Time counts only while the bar is shown and the party has at least two members, so the far marks
// are not refreshed while it is hidden.
void CPartyMenu::Update(float elapsed)
{
    if (!m_pRoot || !IsShow())
        return;
    const CQelParty* party = cpartymenu_detail::AvatarParty();
    if (!party || party->GetMemberCount() < 2)
        return;
    // Each gauge is on the GUI manager's frames itself: driven here too, its warning and buffs would
    // run at twice their pace.
    m_fLocationTime += elapsed;
    if (m_fLocationTime >= 10.0f) {
        // Starts again from zero instead of keeping the remainder: at 10.3 seconds the extra 0.3
        // is dropped, so two checks are never less than ten seconds apart.
        m_fLocationTime = 0.0f;
        SetOtherWorld();
    }
}

// A member counts as far away only across a dynamic world, where the avatar cannot simply walk to them.
void CPartyMenu::SetOtherWorld()
{
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const unsigned int activeId = Logic_GetActiveWorldTableId();
    // Null without a world table too, so the early return below also guarantees that worlds can be
    // used in the loop.
    const auto* active = worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(activeId)) : nullptr;
    if (!active) {
        RWS_ASSERT(false, "invalid world table index : " << activeId);
        return;
    }
    const CQelParty* party = cpartymenu_detail::AvatarParty();
    // May be null; a member then counts as being elsewhere.
    const sPartyMember* own = party ? party->GetMember(Logic_GetAvatarHandle()) : nullptr;
    for (const auto& gauge : m_listMember) {
        const sPartyMember* member = party ? party->GetMember(gauge->GetHandle()) : nullptr;
        if (!member) {
            RWS_ASSERT(false, "Not exist member data : " << gauge->GetHandle());
            // One member without data does not stop the others; this gauge just keeps the mark it
            // had.
            continue;
        }
        const auto* world = static_cast<const sWORLD_TBLDAT*>(worlds->FindData(member->uiWorldTbl));
        if (!world) {
            RWS_ASSERT(false, "invalid world table index : " << member->uiWorldTbl);
            continue;
        }
        // Compares world ids, not table rows: two members whose worlds share a table row but
        // differ in id are apart.
        const bool elsewhere = !own || member->uiWorldID != own->uiWorldID;
        // The mark needs both a different world id and a dynamic world on either side. A member in
        // the avatar's own world gets 0 even if that world is dynamic; one in another world gets 0
        // if neither is.
        gauge->SetOtherWorld(elsewhere && ((world->bDynamic & 1) || active->bDynamic == 1) ? 1 : 0);
    }
}

// A first-grade concept that keeps the party as it stands (a time-machine run) locks the member menu and
// says why on its tooltip; the party dungeon and the dojo scramble leave it open.
void CPartyMenu::MemberButton_UpdateTooltip()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    const CQelWorldConceptController* controller =
        concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
    // The lock needs a controller of another type than the two named, in a state other than 0 and
    // 3. In state 1, for example, it locks; when the state goes to 3, the next change message
    // opens the menu again.
    if (controller && controller->GetConceptType() != WORLD_PLAY_DOJO_SCRAMBLE &&
        controller->GetConceptType() != WORLD_PLAY_PARTY_DUNGEON && controller->GetState() != 0 &&
        controller->GetState() != 3) {
        m_pMainMenu->ClickEnable(false);
        const std::string key = Logic_GetWarnningWorldConceptActionMessageIndex(WORLD_CONCEPT_FIRST_GRADE);
        // Without a text key the button is still locked but keeps its earlier tooltip.
        if (!key.empty())
            m_pMainMenu->SetToolTip(DisplayText(key.c_str()));
        return;
    }
    // An earlier call may have changed both the lock and the text, so both are put back.
    m_pMainMenu->ClickEnable(true);
    m_pMainMenu->SetToolTip(DisplayText("DST_PARTYGUI_MEMBER"));
}

// Every low-LP warning blinks in phase with the first one already running.
void CPartyMenu::SyncEmergencyPulses()
{
    // Needed for back() further down, which must not be called on an empty list.
    if (m_listMember.empty())
        return;
    for (const auto& gauge : m_listMember) {
        if (gauge->GetCurEmergencyPulse() > 0.0f) {
            // List order decides who leads: pulses of 0, 0.4 and 0.7 all become 0.4, with the
            // second gauge's direction. The values are read before the loop, as it writes to the
            // leading gauge too.
            const float pulse = gauge->GetCurEmergencyPulse();
            const int state = gauge->GetEmergencyState();
            for (const auto& other : m_listMember) {
                other->SetCurEmergencyPulse(pulse);
                other->SetEmergencyState(state);
            }
            return;
        }
    }
    // Reached only when no pulse is above zero. Resetting the direction as well gives all gauges
    // the same start for the next warning.
    if (m_listMember.back()->GetCurEmergencyPulse() == 0.0f)
        for (const auto& other : m_listMember) {
            other->SetCurEmergencyPulse(0.0f);
            other->SetEmergencyState(0);
        }
}

// Opens the popup at the strip's top left corner, whichever button was clicked. The choice comes
// back later as a g_EventIconPopupResult message, which HandleEvents hands to OnPopupResult.
void CPartyMenu::ShowPopup(int place)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    CVyrEventGenerator::IconPopupShow(1, cpartymenu_detail::kNoSerial, place, 0, screen.left, screen.top);
}

void CPartyMenu::OnClick_MemberMenuButton(gui::CComponent*)
{
    ShowPopup(cpartymenu_detail::kPlaceMember);
}

void CPartyMenu::OnClick_DevideKoldaButton(gui::CComponent*)
{
    ShowPopup(cpartymenu_detail::kPlaceKolda);
}

void CPartyMenu::OnClick_DevideItemButton(gui::CComponent*)
{
    ShowPopup(cpartymenu_detail::kPlaceItem);
}

void CPartyMenu::OnClick_DungeonButton(gui::CComponent*)
{
    using namespace cpartymenu_detail;
    // Tested again in OnPopupResult, since the leader can change while the popup is open.
    if (!Logic_I_am_PartyLeader()) {
        Alarm(kLeaderOnly, kServerTexts);
        return;
    }
    ShowPopup(kPlaceDungeon);
}

void CPartyMenu::OnClick_SwitchButton(gui::CComponent*)
{
    ShowPopup(cpartymenu_detail::kPlaceSwitch);
}

void CPartyMenu::OnClick_SpreadMenuButton(gui::CComponent*)
{
    SpreadButtons();
}

void CPartyMenu::OnClick_FoldMenuButton(gui::CComponent*)
{
    FoldButtons();
}

// The plate is a plain surface, not a widget of the strip, so it has to be moved along by hand.
// The new place is read from the strip itself and the arguments are not used.
void CPartyMenu::OnMove(int, int)
{
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_srfNameBack.SetPositionbyParent(screen.left, screen.top);
}

void CPartyMenu::OnPaint()
{
    // The name is shown from the create message until the leave message, and the plate appears
    // with it.
    if (m_pPartyName && m_pPartyName->IsVisible())
        m_srfNameBack.Render();
}

// The place has to be sorted out first, because work ids repeat: 45 occurs under both kPlaceKolda
// and kPlaceItem. The packet generator may be null, so each send tests it, while the alarms and
// show switches work without it.
void CPartyMenu::OnPopupResult(int place, int workId)
{
    using namespace cpartymenu_detail;
    CGamePacketGenerator* game = Game();
    switch (place) {
    case kPlaceMember:
        // Leaving and creating only raise a message here; no packet is sent from these two
        // branches.
        if (workId == 16) {
            if (Logic_CanPartyLeave())
                Alarm("DST_PARTY_LEAVE_ASK");
        } else if (workId == 13) {
            // The tests run from no target to not being leader to the general invite check, and
            // the first that fails ends the attempt.
            const unsigned int target = Logic_GetAvatarTargetHandle();
            if (target == kNoSerial)
                Alarm("DST_TARGET_NONE");
            else if (!Logic_I_am_PartyLeader())
                Alarm(kLeaderOnly, kServerTexts);
            else if (Logic_CanPartyInvite() && game)
                game->SendPartyInvite(target);
        } else if (workId == 12) {
            Alarm("DST_PARTY_CREATE");
        }
        break;
    case kPlaceKolda:
        // 45 sends 0 and 46 sends 1; any other id is ignored.
        if (game && (workId == 45 || workId == 46))
            game->SendPartyKoldaDivision(workId == 45 ? 0 : 1);
        break;
    case kPlaceItem: {
        // Stays -1 for an unknown id and is tested before the cast, which would turn it into 255.
        int method = -1;
        switch (workId) {
        case 45: method = 0; break;
        case 47: method = 1; break;
        case 48: method = 2; break;
        case 56: method = 3; break;
        default: break;
        }
        if (game && method >= 0)
            game->SendPartyItemDivision(static_cast<std::uint8_t>(method));
        break;
    }
    case kPlaceSwitch:
        if (workId == 39)
            SwitchMemberGui(!m_bShowMember);
        else if (workId == 40)
            SwitchMemberBuff(!m_bShowBuff);
        break;
    case kPlaceDungeon:
        // Covers every choice in this popup, so a member who is no longer leader sends nothing.
        if (!Logic_I_am_PartyLeader()) {
            Alarm(kLeaderOnly, kServerTexts);
            break;
        }
        if (!game)
            break;
        if (workId == 41)
            game->SendPartyDungeonInitReq();
        else if (workId == 42 || workId == 43)
            game->SendPartyDungeonChangeReq(workId == 42 ? 0 : 1);
        break;
    default: break;
    }
}

void CPartyMenu::HandleEvents(RWS::CMsg& msg)
{
    // The id decides what pData points to, so each cast comes only after its id has matched.
    if (msg.Id == g_EventIconPopupResult.GetRegisteredMsgs()) {
        const auto& result = *static_cast<const SVyrEventIconPopupResult*>(msg.pData);
        OnPopupResult(result.nSrcPlace, result.nWorkId);
        return;
    }
    if (msg.Id == g_EventChangeWorldConceptState.GetRegisteredMsgs()) {
        MemberButton_UpdateTooltip();
        return;
    }
    if (msg.Id != g_EventPartyUpdateValue.GetRegisteredMsgs())
        return;
    const auto& update = *static_cast<const SQelEventPartyUpdateValue*>(msg.pData);
    CQelParty* party = cpartymenu_detail::AvatarParty();
    switch (update.iValueType) {
    case PARTY_VALUE_CREATE:
        // A repeated create message must not register the bar twice: Update would then run twice a
        // frame and count its ten seconds at double speed.
        if (!m_bUpdating) {
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
            m_bUpdating = true;
        }
        SpreadButtons();
        // The message can arrive while no party object is found; the name is then left blank.
        m_pPartyName->SetText(party ? party->GetPartyName() : L"");
        m_pPartyName->Show(true);
        break;
    case PARTY_VALUE_LEAVE:
        m_pPartyName->Show(false);
        // Before Clear, which then closes any popup still open from the buttons just hidden.
        NoPartyButtons();
        Clear();
        break;
    case PARTY_VALUE_MEMBER_ADD: {
        // The avatar gets no gauge; the list holds other members only. If the party does not know
        // the serial, AddMember receives the lookup's result and ignores a null.
        if (update.hSerialId == Logic_GetAvatarHandle() || !party)
            break;
        AddMember(party->GetMember(update.hSerialId));
        break;
    }
    case PARTY_VALUE_MEMBER_DEL: DelMember(update.hSerialId); break;
    // Only lines up the blinking; the new LP value is not written to a gauge here.
    case PARTY_VALUE_LP: SyncEmergencyPulses(); break;
    default: break;
    }
}
