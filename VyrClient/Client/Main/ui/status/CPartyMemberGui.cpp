// The party menu makes, places and destroys the gauges; a gauge follows its
// member through the party's value messages, keyed by the member's serial.
#include "VyrClient/Client/Main/ui/status/CPartyMemberGui.h"

#include <cwctype>
#include <string>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrIconEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/ui/framework/CCursorManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/sideicon/VyrSideIconPulse.h"
#include "VyrClient/Client/Main/ui/status/CPartyMemberBuffGui.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Skill.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

namespace cpartymembergui_detail {
constexpr const char* kPage = "PartyMember.srf";
constexpr unsigned short kPriority = 32400;
constexpr int kMarkOffset = 12;
// The leader's menu for a member: its popup place and the two works it answers.
constexpr int kMemberMenuPlace = 31, kChangeLeader = 14, kKickOut = 15;
constexpr float kScale = 1.5f;
constexpr int kPartyMenuDialog = 11, kTargetGaugeDialog = 16;
// Stands for "no object" where a serial or skill handle is expected.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// The tooltip window shows a text, or something of the party menu's.
bool TooltipIsOurs()
{
    // Any plain text tooltip counts as ours, whoever asked for it, because the first test looks at
    // the window's state and not at its requester.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    return info && (info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_JUST_WTEXT ||
                    info->GetRequestGui() == kPartyMenuDialog);
}

void HideTooltip()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

template <class T>
T* Find(CQelPLGui& gui, const char* name)
{
    // Gives null both when no component has the name and when it is of another type, so Create can
    // catch either case with one test.
    return dynamic_cast<T*>(gui.GetComponent(name));
}

gui::CStaticBox* MakeBox(const CRectangle& rect, gui::CComponent* parent)
{
    // Nothing here deletes the box; it is handed to its parent, and callers keep only a plain
    // pointer.
    auto* box = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), 8, 0);
    char font[] = "Default";
    box->CreateFontStd(font, 100, 0);
    box->SetEffectMode(1, 0);
    box->SetEffectValue(1, 0);
    // Disabled like the two gauges, since the mouse handlers are connected to the root alone.
    box->Enable(false);
    return box;
}

bool SameIgnoringCase(const std::wstring& a, const wchar_t* b)
{
    // A null name is compared as an empty one, so it matches only an empty text.
    const std::wstring other = b ? b : L"";
    // Different lengths can't match, and this test also keeps the loop's index inside both
    // strings.
    if (a.size() != other.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(other[i]))
            return false;
    return true;
}
} // namespace cpartymembergui_detail

CPartyMemberGui::CPartyMemberGui() : CQelPLGui("PartyMemberGui") {}

CPartyMemberGui::~CPartyMemberGui()
{
    // Also covers a gauge whose Create failed half way or never ran; the flags tell Destroy what
    // there is to undo.
    Destroy();
}

bool CPartyMemberGui::Create(std::uint32_t handle, const wchar_t* name, std::uint8_t cls)
{
    using namespace cpartymembergui_detail;
    AddSurPage("gui\\PartyMember.srf");
    m_bPagesMade = CQelPLGui::Create("", "gui\\PartyMember.srf", "gui\\PartyMember.frm") != 0;
    if (!m_bPagesMade)
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pClassIcon = Find<gui::CPanel>(*this, "TributaryPanel");
    m_pLpGauge = Find<gui::CProgressBar>(*this, "LPGauge");
    m_pEpGauge = Find<gui::CProgressBar>(*this, "EPGauge");
    // Failing here leaves m_bPagesMade true, so Destroy still takes the pages down.
    if (!m_pRoot || !m_pClassIcon || !m_pLpGauge || !m_pEpGauge)
        return false;
    m_pRoot->SetPriority(kPriority);
    // The rectangle sizes stay unscaled, so code that needs the drawn size multiplies by m_fEscala
    // itself, as GetHeight and OnMove do.
    m_pRoot->m_fEscala = kScale;
    m_pName = MakeBox(CRectangle(19, 4, 123, 24), m_pRoot);
    m_pName->SetText(name ? name : L"");
    m_pName->SetTextColor(kNameColor, 0);
    m_pLpGauge->Enable(false);
    m_pEpGauge->Enable(false);
    m_pLevel = MakeBox(CRectangle(5, 28, 27, 41), m_pRoot);
    // Stays empty until SetLevel is called; Create is given a name and class but no level.
    m_pLevel->Clear();

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_srfAbsentee.SetSurface(surfaces->GetSurface(kPage, "srfAbsentee"));
    m_srfDeathPanel.SetSurface(surfaces->GetSurface(kPage, "srfDeathPanel"));
    m_srfLeaderMark.SetSurface(surfaces->GetSurface(kPage, "srfPartyLeaderMark_for_MemberGui"));
    m_srfDeathMark.SetSurface(surfaces->GetSurface(kPage, "srfDeathMark_for_MemberGui"));
    m_srfFarMark.SetSurface(surfaces->GetSurface(kPage, "srfTooFarMark_for_MemberGui"));
    Vyr_SetUpSideIconPulse(m_flickerWarning, surfaces->GetSurface(kPage, "srfWarning"));
    m_flickerWarning.m_nFlags |= gui::CFlickerEffect::FLAG_SIZE;
    // The pulse swings between the surface's own size and one 5 pixels larger each way, so a 40 by
    // 20 picture grows to 45 by 25. The surface must be set up first, as its size is read here.
    m_flickerWarning.m_nWidthA = m_flickerWarning.m_Surface.m_BaseShot.rtRect.GetWidth();
    m_flickerWarning.m_nHeightA = m_flickerWarning.m_Surface.m_BaseShot.rtRect.GetHeight();
    m_flickerWarning.m_nWidthB = m_flickerWarning.m_nWidthA + 5;
    m_flickerWarning.m_nHeightB = m_flickerWarning.m_nHeightA + 5;
    m_flickerWarning.m_fTotalTime = 1000.0f;

    // Needs the class icon found above, because SetClass without it only stores the number.
    SetClass(cls);
    m_pBuffRow = std::make_unique<CPartyMemberBuffGui>();
    m_pBuffRow->Create(handle);
    // Set before the messages are linked below, since HandleEvents picks out its own member by
    // this serial.
    m_hMember = handle;

    m_slotMouseDown = m_pRoot->SigMouseDown().Connect(this, &CPartyMemberGui::OnMouseDown);
    m_slotMouseUp = m_pRoot->SigMouseUp().Connect(this, &CPartyMemberGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CPartyMemberGui::OnMove);
    m_slotEnter = m_pRoot->SigMouseEnter().Connect(this, &CPartyMemberGui::OnMouseEnter);
    m_slotHover = m_pRoot->SigMouseMove().Connect(this, &CPartyMemberGui::OnMouseMove);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CPartyMemberGui::OnMouseLeave);
    // The marks hang on the level box's paint signal, not the root's, so they are drawn as part of
    // that box's painting.
    m_slotPaint = m_pLevel->SigPaint().Connect(this, &CPartyMemberGui::OnPostPaint);
    Show(true);
    LinkMsg(g_EventPartyUpdateValue, nullptr, 0x8000);
    LinkMsg(g_EventChangeCharName, nullptr, 0x8000);
    LinkMsg(g_EventIconPopupResult, nullptr, 0x8000);
    m_bLinked = true;
    // The manager now holds a plain pointer to this gauge, which Destroy must take back before the
    // object goes.
    guis->AddUpdateFunc(this);
    const CRectangle screen = m_pRoot->GetScreenRect();
    // The marks, veils, buff row and warning are not children of the root and have no place until
    // OnMove runs, so it is called once by hand.
    OnMove(screen.left, screen.top);
    return true;
}

void CPartyMemberGui::Destroy()
{
    // Comes first so that no update can reach a gauge that is partly taken down; the manager
    // itself may already be gone.
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // A gauge that was never built, or is already destroyed, must not close a tooltip that another
    // one is showing.
    if (m_bPagesMade && cpartymembergui_detail::TooltipIsOurs())
        cpartymembergui_detail::HideTooltip();
    // The row's destructor runs its own Destroy, which unlinks its message as well.
    m_pBuffRow.reset();
    if (m_bLinked) {
        UnLinkMsg(g_EventPartyUpdateValue);
        UnLinkMsg(g_EventChangeCharName);
        UnLinkMsg(g_EventIconPopupResult);
        m_bLinked = false;
    }
    // Assigning empty slots drops the connections while the components they were made on still
    // exist.
    for (gui::CSlot* slot :
         {&m_slotMouseDown, &m_slotMouseUp, &m_slotMove, &m_slotPaint, &m_slotEnter, &m_slotHover, &m_slotLeave})
        *slot = gui::CSlot();
    // Run again by the destructor: the pages go once.
    if (!m_bPagesMade)
        return;
    m_bPagesMade = false;
    DestroyComponents();
    // Update, OnMove and GetHeight test the root, so clearing it turns later calls into early
    // returns or the base height.
    m_pRoot = nullptr;
    m_pName = m_pLevel = nullptr;
    CQelPLGui::Destroy();
}

// The gauge is drawn at its scale; the 32 pixels it gives back let the next gauge's row stand closer.
int CPartyMemberGui::GetHeight()
{
    if (!m_pRoot)
        return CQelPLGui::GetHeight();
    // A root 60 high at scale 1.5 gives 90 - 32 = 58.
    return static_cast<int>(static_cast<float>(m_pRoot->GetHeight()) * m_pRoot->m_fEscala) - 32;
}

void CPartyMemberGui::SetState(unsigned char bit, bool on)
{
    // Changes one flag and leaves the others: from 5, turning bit 4 off gives 1. The cast undoes
    // the promotion to int.
    m_byState = static_cast<unsigned char>(on ? (m_byState | bit) : (m_byState & ~bit));
}

// Drives three things from one value: the warning pulse, the gauge and the knocked-down flag. With
// a maximum of 100, 29 pulses and 30 does not; 0 stops the pulse and sets the flag instead. The
// test for a zero maximum must stay ahead of the division.
void CPartyMemberGui::SetLP(int current, int maximum)
{
    // Below 30 % of the maximum, but not knocked down, the warning pulses.
    const bool warn = current >= 1 && maximum != 0 && static_cast<float>(current) / static_cast<float>(maximum) < 0.3f;
    // Started only when not already running, so a run of LP messages below the limit does not
    // restart the pulse each time.
    if (warn && !m_flickerWarning.m_nRunning)
        Vyr_StartSideIconPulse(m_flickerWarning);
    else if (!warn && m_flickerWarning.m_nRunning)
        Vyr_StopSideIconPulse(m_flickerWarning);
    if (m_pLpGauge) {
        // The range is set before the position, so that the position is read against the new
        // maximum.
        m_pLpGauge->SetRange(0, maximum);
        m_pLpGauge->SetPos(current);
    }
    SetState(STATE_KNOCKDOWN, current == 0);
    // The knocked-down tooltip goes as soon as the member stands again.
    if (current != 0 && cpartymembergui_detail::TooltipIsOurs())
        cpartymembergui_detail::HideTooltip();
}

void CPartyMemberGui::SetEP(int current, int maximum)
{
    if (!m_pEpGauge)
        return;
    m_pEpGauge->SetRange(0, maximum);
    m_pEpGauge->SetPos(current);
}

void CPartyMemberGui::SetLevel(signed char level)
{
    if (m_pLevel)
        m_pLevel->Format(L"%d", static_cast<int>(level));
}

void CPartyMemberGui::SetClass(std::uint8_t cls)
{
    m_byClass = cls;
    if (!m_pClassIcon)
        return;
    // The position is taken before the surfaces are replaced and put back afterwards, so a new
    // class picture does not shift the icon.
    const CRectangle at = m_pClassIcon->GetPosition();
    m_pClassIcon->ClearSurface();
    m_pClassIcon->AddSurface(Logic_GetPCClassIconSurface(cls, false));
    m_pClassIcon->SetPosition(at);
    m_pClassIcon->SetToolTip(Logic_GetClassName(cls));
}

void CPartyMemberGui::SetOtherWorld(int far)
{
    // Any non-zero value counts as far away; OnPostPaint draws it only while the member is not
    // knocked down.
    SetState(STATE_FAR, far != 0);
}

void CPartyMemberGui::ShowBuff(bool show)
{
    if (m_pBuffRow)
        m_pBuffRow->Show(show);
}

float CPartyMemberGui::GetCurEmergencyPulse() const
{
    // A stopped pulse reports -1, a value to be filtered out by the caller, since the setter
    // stores whatever it is given.
    return m_flickerWarning.m_nRunning ? m_flickerWarning.m_fPhaseElapsed : -1.0f;
}

void CPartyMemberGui::SetCurEmergencyPulse(float pulse)
{
    // Moves the phase only; it neither starts nor stops the pulse, so one gauge's phase can be
    // given to another to keep them in step.
    m_flickerWarning.m_fPhaseElapsed = pulse;
}

void CPartyMemberGui::Update(float elapsed)
{
    // A hidden gauge stands still: its buff row and its pulse do not advance, and it does not
    // follow the menu until shown again.
    if (!m_pRoot || !IsShow())
        return;
    // The gauges stand under the party menu wherever it is moved.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        if (CQelPLGui* menu = dialogs->GetDialog(cpartymembergui_detail::kPartyMenuDialog)) {
            const CRectangle at = GetPosition();
            // Only the left edge follows the menu; the gauge keeps its own top.
            if (menu->GetPosition().left != at.left)
                SetPosition(menu->GetPosition().left, at.top);
        }
    if (m_pBuffRow)
        m_pBuffRow->Update(elapsed);
    m_flickerWarning.Update(elapsed);
}

// Both arguments are ignored and the place is read from the root instead, so callers may pass
// anything.
void CPartyMemberGui::OnMove(int, int)
{
    using namespace cpartymembergui_detail;
    if (!m_pRoot)
        return;
    const CRectangle rect = m_pRoot->GetScreenRect();
    for (CSurfaceGui* veil : {&m_srfAbsentee, &m_srfDeathPanel})
        veil->SetPositionbyParent(rect.left, rect.top);
    // The three marks share one spot, which is why OnPostPaint has to choose between them.
    for (CSurfaceGui* mark : {&m_srfLeaderMark, &m_srfDeathMark, &m_srfFarMark})
        mark->SetPosition(rect.left + kMarkOffset, rect.top + kMarkOffset);
    // The row begins at the drawn right edge: with a width of 120 at scale 1.5 it starts 180
    // pixels from the left. The unscaled width would put it over the gauge.
    if (m_pBuffRow)
        m_pBuffRow->SetPosition(
            rect.left + static_cast<int>(static_cast<float>(m_pRoot->GetWidth()) * m_pRoot->m_fEscala), rect.top);
    Vyr_PlaceSideIconPulse(m_flickerWarning, rect.left, rect.top + 2);
}

void CPartyMemberGui::OnPostPaint()
{
    // Knocked down wins over leader, so a fallen leader shows the death mark.
    if (m_byState & STATE_KNOCKDOWN)
        m_srfDeathMark.Render();
    else if (m_byState & STATE_LEADER)
        m_srfLeaderMark.Render();
    // Never drawn together with the death mark: the pulse needs at least 1 LP and the knocked-down
    // flag needs 0.
    if (m_flickerWarning.m_nRunning)
        m_flickerWarning.Render();
    if (m_byState & STATE_KNOCKDOWN) {
        // The order of drawing is the order of layers: the veil comes after the marks and the
        // warning, and so covers them.
        m_srfDeathPanel.Render();
    } else if (m_byState & STATE_FAR) {
        m_srfFarMark.Render();
        m_srfAbsentee.Render();
    }
}

void CPartyMemberGui::OnMouseDown(const CKey& key)
{
    m_byPressed = static_cast<unsigned char>(key.m_nID);
}

void CPartyMemberGui::OnMouseUp(const CKey& key)
{
    const unsigned char pressed = m_byPressed;
    // 255 means no button is held. It is reset before any return, so a second release without a
    // press does nothing.
    m_byPressed = 255;
    // A press with one button and a release with the other does nothing.
    if (key.m_nID != pressed)
        return;
    if (key.m_nID == 0) {
        // Any player can select this way; the menu on button 1 is for the leader alone.
        SelectMember();
    } else if (key.m_nID == 1 && Logic_I_am_PartyLeader() && m_pRoot) {
        // The leader's menu for this member, just inside the gauge's top right.
        const CRectangle screen = m_pRoot->GetScreenRect();
        CVyrEventGenerator::IconPopupShow(1, m_hMember, cpartymembergui_detail::kMemberMenuPlace, 0, screen.right - 32,
                                          screen.top - 32);
    }
}

void CPartyMemberGui::SelectMember()
{
    using namespace cpartymembergui_detail;
    // Must come before the skill step below, which aims at the avatar's current target and not at
    // m_hMember.
    Logic_SobTarget(m_hMember, 255);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    // Clicking the member who is already the communication target skips both the release and the
    // new selection.
    if (global && global->m_hCommuTargetSerial != m_hMember) {
        // The old target is released before a new one is announced; kNone means there was none to
        // release.
        if (global->m_hCommuTargetSerial != kNone)
            CQelSLEventGenerator::CommuTargetRelease(global->m_hCommuTargetSerial);
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (!dialogs || !dialogs->IsOpenDialog(kTargetGaugeDialog))
            CQelSLEventGenerator::CommuTargetSelect(0, m_hMember, m_pName ? m_pName->GetText().c_str() : L"",
                                                    COMMU_TARGET_PARTY);
    }
    // A skill waiting for its target takes the member.
    if (CQelSLGlobal::IsSkillSelectMode()) {
        Logic_UseProc(CQelSLGlobal::GetSkillSelectModeHandle(), 255, Logic_GetAvatarTargetHandle(), false);
        // Asked again because the use may have ended the mode itself; if it is still on, it is
        // switched off so that the next click does not use the skill again.
        if (CQelSLGlobal::IsSkillSelectMode())
            CQelSLEventGenerator::ActionSkillSelectMode(false, kNone);
    }
}

void CPartyMemberGui::OnMouseEnter(gui::CComponent*)
{
    // Only a member in view can be pointed at in the world.
    if (CQelSobManager::Find(m_hMember))
        if (CCursorManager* cursors = CCursorManager::GetInstance())
            cursors->SetDesignatedCursor(CCursorManager::CS_ENEMY_SELECT);
}

void CPartyMemberGui::OnMouseLeave(gui::CComponent*)
{
    cpartymembergui_detail::HideTooltip();
    if (CCursorManager* cursors = CCursorManager::GetInstance())
        cursors->SetDesignatedCursor(CCursorManager::CS_INVALID);
}

void CPartyMemberGui::OnMouseMove(int, int, int)
{
    using namespace cpartymembergui_detail;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    // While the member stands, moving over the gauge closes the tooltip, including one left by
    // another control.
    if (!(m_byState & STATE_KNOCKDOWN)) {
        HideTooltip();
        return;
    }
    // This runs on every mouse move; once the tooltip is up there is nothing more to do.
    if (TooltipIsOurs() || !m_pRoot)
        return;
    // Held in a named, non-const string because ShowInfoWindow is given a writable pointer into
    // it, which must stay valid during the call.
    std::wstring text = DisplayText("DST_KNOCKDOWN");
    const CRectangle screen = m_pRoot->GetScreenRect();
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, screen.left, screen.top, text.data(),
                         kPartyMenuDialog);
}

void CPartyMemberGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventPartyUpdateValue.GetRegisteredMsgs()) {
        const auto& update = *static_cast<const SQelEventPartyUpdateValue*>(msg.pData);
        // Handled ahead of the serial test because each gauge has to react: when the lead passes
        // from A to B, the message names B, and A's gauge must drop its mark and colour.
        if (update.iValueType == PARTY_VALUE_LEADER) {
            const bool leads = update.hSerialId == m_hMember;
            if (m_pName)
                m_pName->SetTextColor(leads ? kLeaderNameColor : kNameColor, 1);
            SetState(STATE_LEADER, leads);
            return;
        }
        if (update.hSerialId != m_hMember)
            return;
        switch (update.iValueType) {
        // For LP and EP, uiValue carries the current value and iValue the maximum.
        case PARTY_VALUE_LP: SetLP(static_cast<int>(update.uiValue), update.iValue); break;
        case PARTY_VALUE_EP: SetEP(static_cast<int>(update.uiValue), update.iValue); break;
        // Only the low byte is used and it is read as signed, so levels up to 127 show correctly
        // and 200 would show as -56.
        case PARTY_VALUE_LEVEL: SetLevel(static_cast<signed char>(update.uiValue & 0xFF)); break;
        case PARTY_VALUE_CLASS: SetClass(static_cast<std::uint8_t>(update.uiValue & 0xFF)); break;
        default: break;
        }
        return;
    }
    if (msg.Id == g_EventIconPopupResult) {
        const auto& result = *static_cast<const SVyrEventIconPopupResult*>(msg.pData);
        // Each gauge receives each popup result; the place tells the member menu from other
        // popups, and the serial tells whose menu it was.
        if (result.nSrcPlace != cpartymembergui_detail::kMemberMenuPlace || result.uiSerial != m_hMember)
            return;
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        CGamePacketGenerator* packets = global ? global->GetGamePacketGenerator() : nullptr;
        if (!packets)
            return;
        // Only the request is sent here; the gauge itself changes when the party's value messages
        // come back. Other work ids are ignored.
        if (result.nWorkId == cpartymembergui_detail::kChangeLeader)
            packets->SendPartyChangeLeader(m_hMember);
        else if (result.nWorkId == cpartymembergui_detail::kKickOut)
            packets->SendPartyKickOut(m_hMember);
        return;
    }
    if (msg.Id == g_EventChangeCharName.GetRegisteredMsgs()) {
        const auto& rename = *static_cast<const SQelEventChangeCharName*>(msg.pData);
        if (!m_pName || !IsShow())
            return;
        // Matched by the old name, not by serial, so the text shown must be kept equal to the
        // member's current name; a hidden gauge misses the change.
        if (cpartymembergui_detail::SameIgnoringCase(m_pName->GetText(), rename.awchOldName))
            m_pName->SetText(rename.awchNewName);
    }
}
