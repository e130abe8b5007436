// Skill tree items and groups.
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeItemGroup.h"

#include <algorithm>

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/SkillCommonLogic.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeParser.h"
#include "VyrClient/Client/Main/ui/skill/CSkillCustomizeSkillItem.h"
#include "VyrClient/Client/Main/ui/skill/SkillTreeNodeLook.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobPlayerAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "shared/tables/PCTable.h"
#include "shared/tables/SkillTable.h"

namespace cskillcustomizeitemgroup_detail {

// Shade for the icon and overlays of a skill the avatar does not own yet. An owned one is drawn at
// 255, its full colour.
constexpr unsigned char kGrey = 120;
constexpr int kTreeIconSize = 32;
constexpr int kTreePressedInset = 2;
// Sent with each tooltip request as the owner, and compared in SetSobIcon to tell whether the open
// tooltip belongs to this window. It has to stay the same number as the window's dialog id.
constexpr int kTreeDialog = 54;
// Icon state in which the cooldown sweep is started and advanced.
constexpr std::uint8_t kTreeIconCooling = 2;
// The place tree items pick skills up from.
constexpr std::uint32_t kTreePickUpPlace = 7;
// How long the right button must stay down on the icon, in seconds, before Update tries the
// skill's RP bonus use.
constexpr float kRPBonusHoldSeconds = 0.5f;
// A skill is not used by right click while this dialog is open.
constexpr int kIconMoveBlockingDialog = 76;

CQelAvatarSkillContainer* ItemSkills()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    return avatar ? avatar->GetSkillContainer() : nullptr;
}

// An invalid index at either end of the range means the skill has no such requirement, so the
// result is true even without a skill container. With a real range and no container the
// requirement counts as not met.
bool RangeMet(CQelAvatarSkillContainer* skills, std::uint32_t low, std::uint32_t high)
{
    return low == INVALID_TBLIDX || high == INVALID_TBLIDX || (skills && skills->SkillExists(low, high));
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

// The record is cast without a check, so the node kind has to be tested first: QZB and action
// nodes give null here. Callers also get null for a skill node that has no record, and must handle
// both cases.
const sSKILL_TBLDAT* SkillOf(const CSkillCustomizeSkillItem* node)
{
    return node->GetKind() == skill_tree::kNodeSkill ? static_cast<const sSKILL_TBLDAT*>(node->GetCurrentRecord())
                                                     : nullptr;
}

} // namespace cskillcustomizeitemgroup_detail

using namespace cskillcustomizeitemgroup_detail;

// Binds one tree node to its behaviour. The node is borrowed, not owned, and must outlive this
// item, because the handlers, Shade and Update all go through it. The SP button, RP button and
// icon panel are each optional in a layout, so signals are connected only for those that exist.
CSkillCustomizeItem::CSkillCustomizeItem(CSkillCustomizeSkillItem* node) : m_pNode(node)
{
    if (gui::CSurfaceManager* surfaces = CSkillCustomizeParser::m_pSurfaceManager) {
        m_Sweep.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
        m_surFocus.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
        m_surPickedUp.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfSlotGrayedEffect"));
        m_surLearnable.SetSurface(surfaces->GetSurface("SkillCustomize.srf", "srfLearnableSkillBack"));
    }
    m_surFocus.SetSize(kTreeIconSize, kTreeIconSize);
    m_surPickedUp.SetSize(kTreeIconSize, kTreeIconSize);
    // These overlays start hidden and are switched on by state: the RP mark by SetRPType, the
    // focus by the pointer, the picked-up mark by a drag. The sweep is a different type and is set
    // up on its own below.
    for (CSurfaceGui* surface : {&m_surRPType, &m_surFocus, &m_surPickedUp, &m_surLearnable}) {
        surface->SetClippingMode(1);
        surface->Show(false);
    }
    m_Sweep.SetClippingMode(1);
    if (gui::CButton* sp = node->GetSPButton()) {
        m_vecSlots.push_back(sp->SigMouseEnter().Connect(this, &CSkillCustomizeItem::OnSPButtonEnter));
        m_vecSlots.push_back(sp->SigMouseLeave().Connect(this, &CSkillCustomizeItem::OnSPButtonLeave));
        m_vecSlots.push_back(sp->SigClicked().Connect(this, &CSkillCustomizeItem::OnSPButtonClick));
    }
    if (gui::CButton* rp = node->GetRPButton()) {
        rp->SetToolTip(DisplayText("DST_SKILL_RPMODE"));
        // There is no bonus to set up until the skill is owned; SetSobIcon makes the button
        // clickable.
        rp->ClickEnable(false);
        m_vecSlots.push_back(rp->SigClicked().Connect(this, &CSkillCustomizeItem::OnRPButtonClick));
    }
    if (gui::CPanel* icon = node->GetIconPanel()) {
        m_vecSlots.push_back(icon->SigPaint().Connect(this, &CSkillCustomizeItem::OnIconPaint));
        m_vecSlots.push_back(icon->SigMove().Connect(this, &CSkillCustomizeItem::OnIconMove));
        m_vecSlots.push_back(icon->SigMouseDown().Connect(this, &CSkillCustomizeItem::OnIconMouseDown));
        m_vecSlots.push_back(icon->SigMouseUp().Connect(this, &CSkillCustomizeItem::OnIconMouseUp));
        m_vecSlots.push_back(icon->SigMouseEnter().Connect(this, &CSkillCustomizeItem::OnIconMouseEnter));
        m_vecSlots.push_back(icon->SigMouseLeave().Connect(this, &CSkillCustomizeItem::OnIconMouseLeave));
    }
    // A new item starts in the not-learned look. SetSobIcon lifts it once the avatar is known to
    // own the skill.
    Shade(kGrey);
    PlaceOverlays();
    ShowDefault();
}

CSkillCustomizeItem::~CSkillCustomizeItem()
{
    // Connections go first, so no widget signal can reach the item while it is being taken down.
    // The flash is deleted here by hand although the icon panel is its parent, so the item must be
    // destroyed while that panel still exists.
    m_vecSlots.clear();
    delete m_pSelect;
}

void CSkillCustomizeItem::Shade(unsigned char shade)
{
    m_pNode->SetColor(shade, shade, shade);
    for (CSurfaceGui* surface : {&m_surRPType, &m_surFocus, &m_surPickedUp})
        surface->SetColorOnly(shade, shade, shade);
}

// Shows the small bonus mark only when the automatic RP bonus is on and its type is below 7. A
// null attribute hides the mark, which is how nodes without a skill object clear it.
void CSkillCustomizeItem::SetRPType(const CQelSobSkillAttr* attr)
{
    m_bRPType = attr && attr->m_bRpBonusAuto && attr->m_byRpBonusType < 7;
    m_surRPType.Show(m_bRPType);
    if (!m_bRPType)
        return;
    m_surRPType.SetSurface(Logic_GetSmallRPTypeMark(attr->m_byRpBonusType));
    // The mark is 12 by 12 in the top left corner of the icon, the same place PlaceOverlays gives
    // it when the panel moves.
    const CRectangle screen = m_pNode->GetIconPanel()->GetScreenRect();
    m_surRPType.SetRectWH(screen.left, screen.top, 12, 12);
}

void CSkillCustomizeItem::SetPressedLook(bool on)
{
    m_bPressedLook = on;
    m_pNode->SetIconInset(on ? kTreePressedInset : 0);
}

// Starts a press. Each button has its own state: 0 is not pressed, 1 is pressed with the pointer
// on the icon, 2 is pressed with the pointer moved off. Enter and leave switch between 1 and 2,
// and only a release in state 1 counts as a click. The right button arms only if the icon can be
// used now, the left only if there is something to drag.
void CSkillCustomizeItem::OnIconMouseDown(const CKey& key)
{
    if (key.m_nID == 1 && m_pSobIcon && m_pSobIcon->IsUsePossible())
        m_iRightPress = 1;
    // Passive skills are not dragged.
    const sSKILL_TBLDAT* skill = SkillOf(m_pNode);
    if (key.m_nID == 0 && m_pSobIcon &&
        (m_pNode->GetKind() != skill_tree::kNodeSkill || (skill && skill->bySkill_Class != 0)))
        m_iLeftPress = 1;
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    // While an icon is already being carried, a press means dropping or cancelling, so the node
    // does not look pressed.
    if ((m_iLeftPress || m_iRightPress) && !(moves && moves->IsPickedUp()))
        SetPressedLook(true);
    gui::CPanel* icon = m_pNode->GetIconPanel();
    // Capture brings the release here even if the pointer has left the icon, so the press state
    // and the inset are reset.
    icon->CaptureMouse();
    // Both buttons at once is no click at all.
    if (m_iLeftPress && m_iRightPress) {
        m_iLeftPress = m_iRightPress = 0;
        SetPressedLook(false);
        icon->ReleaseMouse();
    }
}

// Ends a press. The look and the capture are undone before any early return, so a press can't
// leave the icon inset or the mouse held.
void CSkillCustomizeItem::OnIconMouseUp(const CKey& key)
{
    gui::CPanel* icon = m_pNode->GetIconPanel();
    SetPressedLook(false);
    icon->ReleaseMouse();
    // The tree may have been hidden, by a tab change or a closed window, while the button was
    // down. The press is then dropped without using or picking up anything.
    if (!icon->IsVisibleTruly()) {
        m_iLeftPress = m_iRightPress = 0;
        return;
    }
    CIconMoveManager* moves = CIconMoveManager::GetInstance();
    const bool carrying = moves && moves->IsPickedUp();
    CQelSob* skill = m_pSobIcon ? m_pSobIcon->GetSobObj() : nullptr;
    if (key.m_nID == 1) {
        CDialogManager* dialogs = CDialogManager::GetInstance();
        // A right click uses the skill only if the pointer is still on the icon, nothing is being
        // carried and the blocking dialog is closed. After a successful hold Update has already
        // set the state to 0, so the release does not use the skill a second time.
        if (m_iRightPress == 1 && skill && !carrying && !(dialogs && dialogs->IsOpenDialog(kIconMoveBlockingDialog)))
            Logic_UseProc(skill->GetSerialID(), 255, 0xFFFFFFFF, false);
        m_iRightPress = 0;
        m_fRightPressTime = 0.0f;
    } else if (key.m_nID == 0) {
        if (m_iLeftPress == 1 && skill && moves) {
            // Clicking the skill that is being carried puts it back. If another icon is carried,
            // the click does nothing here. With empty hands the skill is picked up, and the grey
            // mark appears only if the manager accepts it.
            if (carrying && moves->GetSrcSerial() == skill->GetSerialID())
                moves->IconMoveEnd();
            else if (!carrying &&
                     moves->IconMovePickUp(skill->GetSerialID(), kTreePickUpPlace, 0, 0, m_pSobIcon->GetImage()))
                m_surPickedUp.Show(true);
        }
        m_iLeftPress = 0;
    }
}

void CSkillCustomizeItem::OnIconMouseEnter(gui::CComponent*)
{
    ShowSkillInfownd(true);
    if (m_bPressedLook)
        m_pNode->SetIconInset(kTreePressedInset);
    m_surFocus.Show(true);
    // A press that left the icon becomes live again when the pointer returns with the button still
    // down.
    if (m_iLeftPress == 2)
        m_iLeftPress = 1;
    if (m_iRightPress == 2)
        m_iRightPress = 1;
}

void CSkillCustomizeItem::OnIconMouseLeave(gui::CComponent*)
{
    ShowSkillInfownd(false);
    // Drawn normal while the pointer is away, pressed again when it comes back.
    if (m_bPressedLook)
        m_pNode->SetIconInset(0);
    m_surFocus.Show(false);
    if (m_iLeftPress == 1)
        m_iLeftPress = 2;
    if (m_iRightPress == 1)
        m_iRightPress = 2;
}

// Chooses what the tooltip shows. An owned skill passes its object, an unowned skill or QZB skill
// passes its table record, and the state tells the info window which of the two the pointer is.
// The two must change together, as the pointer is untyped.
void CSkillCustomizeItem::ShowSkillInfownd(bool show)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info)
        return;
    if (!show) {
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
        return;
    }
    const CRectangle screen = m_pNode->GetNodePanel()->GetScreenRect();
    int state = CInfoWndManager::INFOWND_STATE_NONE;
    void* data = nullptr;
    const std::uint8_t kind = m_pNode->GetKind();
    if (m_pSobIcon) {
        data = m_pSobIcon->GetSobObj();
        state = kind == skill_tree::kNodeSkill ? CInfoWndManager::INFOWND_STATE_SKILL
                : kind == skill_tree::kNodeQZB ? CInfoWndManager::INFOWND_STATE_QZB_SKILL
                                               : CInfoWndManager::INFOWND_STATE_ACTION_SKILL;
    } else if (kind != skill_tree::kNodeAction) {
        data = m_pNode->GetCurrentRecord();
        state = kind == skill_tree::kNodeSkill ? CInfoWndManager::INFOWND_STATE_NOTLEARN_SKILL
                                               : CInfoWndManager::INFOWND_STATE_NOTLEARN_QZB_SKILL;
    }
    info->ShowInfoWindow(1, state, screen.left, screen.top, data, kTreeDialog);
}

void CSkillCustomizeItem::OnSPButtonEnter(gui::CComponent*)
{
    gui::CButton* sp = m_pNode->GetSPButton();
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && sp) {
        const CRectangle screen = sp->GetScreenRect();
        // The tooltip gets the address of this item's own upgrade info, so the text is as fresh as
        // the last CheckSkillUpgrade.
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_SKILL_UPGRADE, screen.left, screen.top, &m_stUpgradeInfo,
                             kTreeDialog);
    }
}

void CSkillCustomizeItem::OnSPButtonLeave(gui::CComponent*)
{
    ShowSkillInfownd(false);
}

// Turns the highlight movie on or off. Switching it on twice keeps the running movie and only
// warns, so there is at most one per item; switching it off when none runs is harmless.
void CSkillCustomizeItem::SelectEffect(bool on)
{
    if (on) {
        if (m_pSelect) {
            RWS_WARNING(false, "Select effect already exist");
            return;
        }
        gui::CPanel* icon = m_pNode->GetIconPanel();
        m_pSelect =
            new gui::CFlash(CRectangle(-1, -1, 31, 31), icon, icon->GetSurfaceManager(), "Skill_action.swf", 0, 0, 0);
        m_pSelect->PlayMovie(1);
        m_pSelect->Show(true);
        m_pSelect->Enable(true);
        return;
    }
    if (m_pSelect) {
        m_pSelect->PlayMovie(0);
        m_pSelect->Show(false);
        delete m_pSelect;
        m_pSelect = nullptr;
    }
}

// A start without an owned icon has no cooldown time to run on, so it ends the sweep just as a
// stop does.
void CSkillCustomizeItem::CoolingEffect(bool start)
{
    if (start && m_pSobIcon)
        m_Sweep.StartProc(m_pSobIcon->GetMaxCoolingTime(), 1, 0);
    else
        m_Sweep.EndProc();
}

// Advances the cooldown sweep, the highlight movie and the right button hold. The hold timer runs
// only in press state 1; while the pointer is off the icon it stands still and later goes on from
// where it was.
void CSkillCustomizeItem::Update(float seconds)
{
    if (m_pSobIcon && m_pSobIcon->GetIconState() == kTreeIconCooling)
        m_Sweep.Update(m_pSobIcon->GetCoolingTime());
    if (m_pSelect)
        m_pSelect->Update(seconds);
    if (m_iRightPress != 1)
        return;
    m_fRightPressTime += seconds;
    if (m_fRightPressTime <= kRPBonusHoldSeconds)
        return;
    CQelSob* skill = m_pSobIcon ? m_pSobIcon->GetSobObj() : nullptr;
    // If the bonus use starts, the whole press is consumed, so the later release does nothing. If
    // it is refused, the press stays and the timer restarts, so holding on tries again after
    // another half second.
    if (skill && Logic_UseProcRpBonusSkill(skill->GetSerialID())) {
        m_iLeftPress = m_iRightPress = 0;
        SetPressedLook(false);
        m_pNode->GetIconPanel()->ReleaseMouse();
    }
    m_fRightPressTime = 0.0f;
}

// Painting order matters: the RP mark lies lowest, then the picked-up shade and the focus, then
// the sweep, and the learnable frame is drawn last.
void CSkillCustomizeItem::OnIconPaint()
{
    if (m_bRPType)
        m_surRPType.Render();
    if (m_surPickedUp.IsShow())
        m_surPickedUp.Render();
    if (m_surFocus.IsShow())
        m_surFocus.Render();
    m_Sweep.Render();
    if (m_bLearnableFrame)
        m_surLearnable.Render();
}

void CSkillCustomizeItem::OnIconMove(int, int)
{
    PlaceOverlays();
}

// The overlays are drawn in screen coordinates and do not follow the panel by themselves, so they
// are placed again whenever the icon moves, as when the tree scrolls. The clip rectangles are
// copied too, or overlays would be drawn outside the visible part of the tree.
void CSkillCustomizeItem::PlaceOverlays()
{
    gui::CPanel* icon = m_pNode->GetIconPanel();
    if (!icon)
        return;
    const CRectangle screen = icon->GetScreenRect();
    CRectangle clip = icon->GetClippingRect();
    m_surRPType.SetRectWH(screen.left, screen.top, 12, 12);
    for (CSurfaceGui* surface : {&m_surRPType, &m_surFocus, &m_surPickedUp}) {
        surface->SetPosition(screen.left, screen.top);
        surface->SetClippingRect(clip);
    }
    m_Sweep.SetPosition(screen.left, screen.top);
    m_Sweep.SetClippingRect(clip);
    // The learnable frame belongs to the whole node, so it takes its place and clip from the node
    // panel instead of the icon.
    gui::CPanel* node = m_pNode->GetNodePanel();
    m_surLearnable.SetPosition(node->GetScreenRect().left, node->GetScreenRect().top);
    m_surLearnable.SetClippingRect(node->GetClippingRect());
}

// Some skills stay out of the tree until they are owned. Only skill nodes are touched, and one
// without a record is shown.
void CSkillCustomizeItem::ShowDefault()
{
    const sSKILL_TBLDAT* skill = SkillOf(m_pNode);
    if (m_pNode->GetKind() == skill_tree::kNodeSkill)
        m_pNode->Show(!(skill && skill->bDefault_Display_Off));
}

// Turns the node into an owned skill, or refreshes it after a level change. The icon and record
// are stored first because the RP mark, the tooltip and CheckSkillUpgrade below all read them.
void CSkillCustomizeItem::SetSobIcon(CQelSobIcon* icon, sTBLDAT* record)
{
    m_pSobIcon = icon;
    m_pNode->SetSkillData(record);
    m_pNode->SetIconTexture(icon ? icon->GetImage() : nullptr);
    // The skill may already be cooling when it is placed, for example on a full refresh, and no
    // new start event would come for it.
    if (icon && icon->GetIconState() == kTreeIconCooling)
        m_Sweep.StartProc(icon->GetMaxCoolingTime(), 1, 0);
    m_pNode->SetActive(true);
    m_pNode->SetLineActive(true, CSkillCustomizeLineItem::OPTION);
    if (gui::CButton* rp = m_pNode->GetRPButton())
        rp->ClickEnable(true);
    if (m_pNode->GetKind() == skill_tree::kNodeSkill) {
        CQelSob* skill = icon ? icon->GetSobObj() : nullptr;
        SetRPType(skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr);
    }
    Shade(255);
    // An open tooltip of this window follows what was learned.
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == kTreeDialog) {
        if (info->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_SKILL_UPGRADE) {
            // The upgrade info still describes the level before this change, so it is worked out
            // again before the tooltip is shown from it.
            CheckSkillUpgrade();
            if (m_pNode->GetSPButton())
                OnSPButtonEnter(nullptr);
        } else {
            ShowSkillInfownd(true);
        }
    }
    // Reveals a skill that ShowDefault had kept hidden while it was not owned. The tree can become
    // taller by this, which is why the group's SetSkillItem measures again afterwards.
    m_pNode->Show(true);
}

// Undoes SetSobIcon. The icon pointer is dropped first, so from here on the item counts as not
// learned in tooltips, presses and upgrade checks. ShowDefault comes last and may hide the node
// again.
void CSkillCustomizeItem::SetInitSkill()
{
    m_pSobIcon = nullptr;
    m_bRPType = false;
    m_surRPType.Show(false);
    m_surPickedUp.Show(false);
    m_Sweep.EndProc();
    m_pNode->SetInitSkill();
    // Back to not learned: the plain background and lines too, so a reset tree reads as new.
    m_pNode->SetActive(false);
    m_pNode->SetLineActive(false, CSkillCustomizeLineItem::OPTION);
    if (gui::CButton* rp = m_pNode->GetRPButton())
        rp->ClickEnable(false);
    Shade(kGrey);
    ShowDefault();
}

// Works out whether the SP button may be clicked and records each requirement for the tooltip. An
// unowned skill is tested against its own record, an owned one against the record of its next
// level. All requirements are evaluated even after one fails, so the tooltip can show each of
// them. Nodes without an SP button or a skill record are left alone.
void CSkillCustomizeItem::CheckSkillUpgrade()
{
    gui::CButton* sp = m_pNode->GetSPButton();
    auto* current = const_cast<sSKILL_TBLDAT*>(SkillOf(m_pNode));
    if (!sp || !current)
        return;
    stSkillUpgradeInfo& info = m_stUpgradeInfo;
    info = stSkillUpgradeInfo{};
    info.bSelfTrain = current->bSelf_Train;
    info.byCurrentGrade = current->bySkill_Grade;
    const sSKILL_TBLDAT* target = current;
    // Learning from the tree needs the self-train flag. An upgrade does not, so allowed is set to
    // true below once a next level is found.
    bool allowed = current->bSelf_Train;
    if (m_pSobIcon) {
        info.bLearned = 1;
        const auto* next = current->dwNext_Skill_Tblidx == INVALID_TBLIDX || !CSkillCustomizeParser::m_pSkillTable
                               ? nullptr
                               : static_cast<const sSKILL_TBLDAT*>(
                                     CSkillCustomizeParser::m_pSkillTable->FindData(current->dwNext_Skill_Tblidx));
        // No next index, no skill table, or an index the table does not hold: all three count as
        // the last level.
        if (!next) {
            info.bMaster = 1;
            sp->ClickEnable(false);
            // Departure [mastered-skill-drops-learnable-look]: a skill learned at its last level also takes the
            // learned skill's white button and loses the learnable frame, where the design stops before both:
            // a skill learnable from the tree at its last level kept the frame that says it can still be learned.
            sp->SetColor(255, 255, 255, 1);
            m_bLearnableFrame = false;
            return;
        }
        target = next;
        allowed = true;
    }
    // From here on the numbers are those of the target. For a skill at level 2 the SP cost, avatar
    // level and required skills shown are those of level 3, while the current grade above stays 2.
    info.uiNeedSP = target->wRequire_SP;
    info.uiNeedSkill1 = target->dwRequire_Skill_Tblidx_Min_1;
    info.uiNeedSkill2 = target->dwRequire_Skill_Tblidx_Min_2;
    info.byNeedAvatarLevel = target->byRequire_Train_Level;
    info.bEnoughSP = Logic_GetSp() >= target->wRequire_SP;
    allowed = allowed && info.bEnoughSP;
    CQelAvatarSkillContainer* skills = ItemSkills();
    info.bNeedSkill1 = RangeMet(skills, target->dwRequire_Skill_Tblidx_Min_1, target->dwRequire_Skill_Tblidx_Max_1);
    info.bNeedSkill2 = RangeMet(skills, target->dwRequire_Skill_Tblidx_Min_2, target->dwRequire_Skill_Tblidx_Max_2);
    allowed = allowed && info.bNeedSkill1 && info.bNeedSkill2;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    info.bEnoughAvatarLevel = avatar && Logic_GetLevel(avatar) >= target->byRequire_Train_Level;
    allowed = allowed && info.bEnoughAvatarLevel;
    auto* attr = avatar ? dynamic_cast<CQelSobPlayerAttr*>(avatar->GetSobAttr()) : nullptr;
    const sPC_TBLDAT* pc = attr ? attr->m_pPcTbl : nullptr;
    // The avatar's class must share at least one bit with the skill's class mask. Without a class
    // record nothing is allowed.
    if (!pc || !(pc->dwClass_Bit_Flag & target->dwPC_Class_Bit_Flag)) {
        info.bClassAllowed = 0;
        allowed = false;
    }
    // 0xFF means the skill is not tied to a class change. Otherwise a first class avatar needs the
    // right to change class, and an avatar past that must already be exactly the class named.
    if (target->byPC_Class_Change != 0xFF && pc) {
        if (Logic_IsFirstClass(avatar)) {
            info.bChangeClassRight = attr->m_byChangeClassAuthority != 0;
            allowed = allowed && info.bChangeClassRight;
        } else if (pc->byClass != target->byPC_Class_Change) {
            info.bClassAllowed = 0;
            allowed = false;
        }
    }
    sp->ClickEnable(allowed);
    // Only an unowned skill that can't be learned is greyed. An owned skill short of SP keeps a
    // button at 255 that simply can't be clicked, while an unowned one in the same position gets
    // 120.
    const unsigned char shade = allowed || m_pSobIcon ? 255 : kGrey;
    sp->SetColor(shade, shade, shade, 1);
    // The frame marks skills that can be learned now; an available upgrade shows only through its
    // button.
    m_bLearnableFrame = allowed && !m_pSobIcon;
    // The line is judged by the shared learnable rule on the current record, not by the result
    // above, and this method only ever switches it on.
    if (SkillCommonLogic::IsLearnable(SkillCommonLogic::RECORD_SKILL, current))
        m_pNode->SetLineActive(true, CSkillCustomizeLineItem::UPGRADE);
}

// Sends a request and changes nothing locally. An unowned skill is asked for by its table index,
// an owned one by its slot in the skill container. The item changes only when SetSobIcon is
// called.
void CSkillCustomizeItem::OnSPButtonClick(gui::CComponent*)
{
    CGamePacketGenerator* game = Game();
    if (!game || !m_pNode->GetCurrentRecord())
        return;
    if (!m_pSobIcon) {
        game->SendSkillLearnReq(m_pNode->GetCurrentRecord()->tblidx);
        return;
    }
    CQelAvatarSkillContainer* skills = ItemSkills();
    CQelSob* skill = m_pSobIcon->GetSobObj();
    const int slot = skills && skill ? skills->GetSkillSlotIdx(skill->GetSerialID()) : -1;
    RWS_ASSERT(slot >= 0, "CSkillWindowItemDlg::OnUpgradeButtonClick : Invalid Skill Object");
    // The request carries one byte. A slot outside 0 to 254, including the -1 for not found, goes
    // out as 255 instead of being cut down: 300 would otherwise become slot 44.
    game->SendSkillUpgradeReq(slot >= 0 && slot < 255 ? static_cast<std::uint8_t>(slot) : std::uint8_t{255});
}

void CSkillCustomizeItem::OnRPButtonClick(gui::CComponent*)
{
    gui::CButton* rp = m_pNode->GetRPButton();
    if (!m_pSobIcon || !rp)
        return;
    const CRectangle screen = rp->GetScreenRect();
    // The bonus setup opens at the lower right corner of the button, for the owned icon.
    CVyrEventGenerator::RpBonusSetup(screen.right, screen.bottom, m_pSobIcon);
}

// The container starts as large as the visible area and lies inside it; later it grows with the
// tree and is moved up to scroll. Its first rectangle is kept so that SetInitSkill can undo both.
CSkillCustomizeItemGroup::CSkillCustomizeItemGroup(gui::CComponent* area, gui::CScrollBar* scroll) : m_pScroll(scroll)
{
    const CRectangle rect = area ? area->GetPosition() : CRectangle();
    m_pContainer = new gui::CDialog(CRectangle(0, 0, rect.GetWidth(), rect.GetHeight()), area,
                                    area ? area->GetSurfaceManager() : nullptr, false);
    m_pContainer->SetClippingMode(true);
    m_rtFirst = m_pContainer->GetPosition();
}

CSkillCustomizeItemGroup::~CSkillCustomizeItemGroup()
{
    // Items and parser go before the container, since the node widgets were built inside it.
    ClearSkillItem();
    delete m_pContainer;
}

void CSkillCustomizeItemGroup::GenerateSkillItem(const char* file, std::uint32_t classBit)
{
    const std::string path = std::string("gui\\skill\\") + (file ? file : "");
    GenerateSkillItem(std::make_unique<CSkillCustomizeParser>(path), file, classBit);
}

// Builds the tree from a layout parser. The parser owns the nodes and the items only point at
// them, so a group that already has a tree must go through ClearSkillItem before this is called
// again.
void CSkillCustomizeItemGroup::GenerateSkillItem(std::unique_ptr<CSkillCustomizeParser> parser, const char* file,
                                                 std::uint32_t classBit)
{
    m_uiClassBit = classBit;
    m_pParser = std::move(parser);
    m_pParser->GenerateGuiItem(m_pContainer);
    RWS_ASSERT(
        m_pParser->GetErrorText().empty(),
        (std::string("CSkillCustomizeItemGroup Construcor : Parse Error File : ") + (file ? file : "NULL")).c_str());
    // Items are keyed by the node's base index, the key all the group's lookups use. If two nodes
    // share one, the later replaces the earlier in the map.
    for (const auto& [name, node] : m_pParser->GetSkillItems())
        m_mapItems[node->GetBaseIndex()] = std::make_unique<CSkillCustomizeItem>(node.get());
    CheckSkillGroupShowAndSize();
}

void CSkillCustomizeItemGroup::ClearSkillItem()
{
    // Items first: their destructors disconnect from widgets of nodes that the parser owns.
    m_mapItems.clear();
    m_pParser.reset();
}

CSkillCustomizeItem* CSkillCustomizeItemGroup::GetItem(TBLIDX tblidx) const
{
    const auto it = m_mapItems.find(tblidx);
    return it == m_mapItems.end() ? nullptr : it->second.get();
}

// An index this tree does not hold is ignored, so a caller need not check first. The size is
// measured again because placing a skill can reveal a hidden node.
void CSkillCustomizeItemGroup::SetSkillItem(TBLIDX tblidx, CQelSobIcon* icon, sTBLDAT* record)
{
    if (CSkillCustomizeItem* item = GetItem(tblidx)) {
        item->SetSobIcon(icon, record);
        CheckSkillGroupShowAndSize();
    }
}

void CSkillCustomizeItemGroup::SetRPType(TBLIDX tblidx, const CQelSobSkillAttr* attr)
{
    if (CSkillCustomizeItem* item = GetItem(tblidx))
        item->SetRPType(attr);
}

void CSkillCustomizeItemGroup::CheckUpgradebleSkill()
{
    for (const auto& [tblidx, item] : m_mapItems)
        item->CheckSkillUpgrade();
}

void CSkillCustomizeItemGroup::CoolingEffectProc(TBLIDX tblidx, bool start)
{
    if (CSkillCustomizeItem* item = GetItem(tblidx))
        item->CoolingEffect(start);
}

void CSkillCustomizeItemGroup::SelectEffectProc(TBLIDX tblidx, bool on)
{
    if (CSkillCustomizeItem* item = GetItem(tblidx))
        item->SelectEffect(on);
}

void CSkillCustomizeItemGroup::HidePickedUp()
{
    for (auto& [tblidx, item] : m_mapItems)
        item->HidePickedUp();
}

void CSkillCustomizeItemGroup::SetInitSkill()
{
    for (const auto& [tblidx, item] : m_mapItems)
        item->SetInitSkill();
    // The container only ever grows, so a reset puts back its first size and scroll position
    // before the nodes still shown are measured.
    m_pContainer->SetPosition(m_rtFirst);
    CheckSkillGroupShowAndSize();
}

// Makes the container tall enough for the lowest visible node, plus a margin of 15. With a height
// of 300 and a node ending at 420 it becomes 435; a second call then finds 420 within 435 and
// changes nothing. Hidden nodes take no room.
void CSkillCustomizeItemGroup::CheckSkillGroupShowAndSize()
{
    std::int32_t lowest = 0;
    for (const auto& [tblidx, item] : m_mapItems)
        if (item->GetNode()->IsShow())
            lowest = std::max(lowest, item->GetNode()->GetBottomPos());
    CRectangle rect = m_pContainer->GetPosition();
    if (lowest <= rect.GetHeight())
        return;
    rect.bottom = rect.top + lowest + 15;
    m_pContainer->SetPosition(rect);
    // The scroll bar is shared by the groups, so only the one on screen may set its range. A
    // hidden group needs CalcScrollBar when it is shown.
    if (m_pContainer->IsVisibleTruly())
        CalcScrollBar();
}

// The range is the part of the tree that does not fit: 435 in an area of 300 gives 0 to 135, and a
// tree that fits gives 0. The value is read back from the container, whose top is -40 when
// scrolled by 40, so the bar agrees with what is shown.
void CSkillCustomizeItemGroup::CalcScrollBar()
{
    if (!m_pScroll)
        return;
    const gui::CComponent* parent = m_pContainer->GetParent();
    const int room = parent ? parent->GetHeight() : 0;
    m_pScroll->SetRange(0, std::max(0, m_pContainer->GetHeight() - room));
    m_pScroll->SetValue(-m_pContainer->GetPosition().top, 0);
}

// The reverse of CalcScrollBar: a larger scroll value moves the tree further up. Moving it also
// moves the icon panels, whose overlays follow through OnIconMove.
void CSkillCustomizeItemGroup::SetOffset(int offset)
{
    m_pContainer->SetPosition(m_pContainer->GetPosition().left, -offset);
}

void CSkillCustomizeItemGroup::Update(float seconds)
{
    for (const auto& [tblidx, item] : m_mapItems)
        item->Update(seconds);
}

void CSkillCustomizeItemGroup::Show(bool show)
{
    m_pContainer->Show(show);
}

// Refreshes each button before reading it, so the answer does not depend on an earlier check. It
// stops at the first hit and leaves later items as they were; CheckUpgradebleSkill is the one that
// refreshes the whole tree.
bool CSkillCustomizeItemGroup::IsExistUpgradebleSkill()
{
    for (const auto& [tblidx, item] : m_mapItems) {
        gui::CButton* sp = item->GetNode()->GetSPButton();
        if (!sp)
            continue;
        item->CheckSkillUpgrade();
        if (sp->IsClickEnable())
            return true;
    }
    return false;
}

// Looks for a learnable node on one side of the self-train flag: a skill with the flag is found
// only by a call with true, one without it only by a call with false. The buttons are neither read
// nor changed.
bool CSkillCustomizeItemGroup::IsExistLearnable(bool selfTrain) const
{
    for (const auto& [tblidx, item] : m_mapItems) {
        const CSkillCustomizeSkillItem* node = item->GetNode();
        // Action nodes are never learnable; combo records have no self-learning flag and count as taught.
        if (node->GetKind() == skill_tree::kNodeAction)
            continue;
        const sSKILL_TBLDAT* skill = SkillOf(node);
        const bool self = skill && skill->bSelf_Train;
        // The node kind is passed on as the record kind, so the two sets of values have to agree
        // for skills and combos.
        if (self == selfTrain && SkillCommonLogic::IsLearnable(node->GetKind(), node->GetCurrentRecord()))
            return true;
    }
    return false;
}

bool CSkillCustomizeItemGroup::IsExistTrainableSkill() const
{
    return IsExistLearnable(false);
}

bool CSkillCustomizeItemGroup::IsExistSelfTrainableSkill() const
{
    return IsExistLearnable(true);
}
