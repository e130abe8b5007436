// The RP bonus setting dialog.
#include "VyrClient/Client/Main/ui/skill/CSkillAbilitySetGui.h"

#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/skill/SkillAbilityLayout.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobIcon.h"
#include "VyrClient/Lib/QelSimulation/objects/skills/QelAvatarSkillContainer.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/text/VyrTextFormat.h"

namespace cskillabilitysetgui_detail {

// Indexed by bonus type and kept in the same order as kTypeButtons. The first entry, type 0, is
// the one text that OnMouseMove shows without inserting a value.
constexpr const char* kBonusTooltips[CSkillAbilitySetGui::kTypes] = {
    "DST_SKILL_RPBONUS_TOOLTIP_KNOCKDOWN",          "DST_SKILL_RPBONUS_TOOLTIP_RESULT_ABSOLUTE",
    "DST_SKILL_RPBONUS_TOOLTIP_EP_MINUS",           "DST_SKILL_RPBONUS_TOOLTIP_KEEPTIME_PLUS",
    "DST_SKILL_RPBONUS_TOOLTIP_CASTING_TIME_MINUS", "DST_SKILL_RPBONUS_TOOLTIP_COOLTIME_MINUS",
    "DST_SKILL_RPBONUS_TOOLTIP_GUARD_CRASH"};
// Upper limit, in characters, for a tooltip after its value has been inserted.
constexpr std::size_t kTooltipLength = 512;

// Position in this list is the bonus type: Create() stores button t in m_apType[t], and
// OnClickedType() turns that index back into the type. Reordering it alone would make clicks
// choose the wrong bonus.
constexpr const char* kTypeButtons[CSkillAbilitySetGui::kTypes] = {
    "btnKnockDown", "btnResult", "btnEp", "btnKeepTime", "btnCastingTime", "btnCoolTime", "btnGuardCrash"};

// Setup() hands this to the layout code as a callback, so that code can look up skill rows without
// knowing the table container.
const sSKILL_TBLDAT* AbilitySkillRecord(TBLIDX tblidx)
{
    return SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, tblidx);
}

} // namespace cskillabilitysetgui_detail

using namespace cskillabilitysetgui_detail;

// Widget pointers stay null until Create() has run. HandleEvents() tests m_pRoot for that reason.
CSkillAbilitySetGui::CSkillAbilitySetGui(const char* name) : CQelPLGui(name) {}

CSkillAbilitySetGui::~CSkillAbilitySetGui() = default;

// Loads the layout, looks up every widget, connects the signals and finally subscribes to the
// setup event. It returns 0 as soon as the layout or a required widget is missing. The
// subscription has not been made at that point, so m_bLinked is still false and Destroy() skips
// the unlink.
int CSkillAbilitySetGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\SkillAbilitySet.srf", "gui\\SkillAbilitySet.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    // The cast gives null both when the component is absent and when it is of another class, so
    // the single check below covers both cases.
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pManualText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbManual"));
    m_pManual = dynamic_cast<gui::CButton*>(GetComponent("btnManual"));
    m_pDisableText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDisable"));
    m_pDisable = dynamic_cast<gui::CButton*>(GetComponent("btnDisable"));
    m_pAccept = dynamic_cast<gui::CButton*>(GetComponent("btnAccept"));
    m_pCancel = dynamic_cast<gui::CButton*>(GetComponent("btnCancel"));
    m_pFocus = GetComponent("panFocus");
    for (int t = 0; t < kTypes; ++t)
        m_apType[static_cast<std::size_t>(t)] = dynamic_cast<gui::CButton*>(GetComponent(kTypeButtons[t]));
    if (!m_pRoot || !m_pTitle || !m_pClose || !m_pManualText || !m_pManual || !m_pDisableText || !m_pDisable ||
        !m_pAccept || !m_pCancel || !m_pFocus)
        return 0;
    for (gui::CButton* button : m_apType) {
        if (!button)
            return 0;
        // The slots are kept together so that Destroy() can drop every connection at once.
        m_vecSlots.push_back(button->SigClicked().Connect(this, &CSkillAbilitySetGui::OnClickedType));
    }
    m_pRoot->SetPriority(33500);
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CSkillAbilitySetGui::OnClickedClose));
    m_vecSlots.push_back(m_pCancel->SigClicked().Connect(this, &CSkillAbilitySetGui::OnClickedClose));
    m_vecSlots.push_back(m_pManual->SigClicked().Connect(this, &CSkillAbilitySetGui::OnClickedManual));
    m_vecSlots.push_back(m_pDisable->SigClicked().Connect(this, &CSkillAbilitySetGui::OnClickedDisable));
    m_vecSlots.push_back(m_pAccept->SigClicked().Connect(this, &CSkillAbilitySetGui::OnClickedAccept));
    // Every pointer move, over a bonus button or not, reaches the GUI manager's capture signal.
    if (gui::CGUIManager* manager = CQelPLGuiManager::GetInstance()->GetGuiManager())
        m_vecSlots.push_back(manager->SigCaptureMouseMove().Connect(this, &CSkillAbilitySetGui::OnMouseMove));
    m_pTitle->SetText(DisplayText("DST_SKILL_RPBONUS_TEXT_TITLE").c_str());
    m_pManualText->SetText(DisplayText("DST_SKILL_RPBONUS_TEXT_MANUAL").c_str());
    m_pDisableText->SetText(DisplayText("DST_SKILL_RPBONUS_TEXT_DISABLE").c_str());
    m_pAccept->SetText(DisplayText("DST_MSG_BTN_OK").c_str());
    m_pCancel->SetText(DisplayText("DST_MSG_BTN_CANCEL").c_str());
    Show(false);
    // Linked last, so a setup event can arrive only when all widgets exist. m_bLinked records that
    // there is something to undo.
    LinkMsg(g_EventRpBonusSetup, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// Undoes Create() and also copes with one that stopped halfway. The event is unlinked first and
// the slots are dropped before the components go, so no signal stays connected to this dialog
// while its buttons are being destroyed.
void CSkillAbilitySetGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventRpBonusSetup);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    m_apType = {};
    DestroyComponents();
    m_pTitle = m_pManualText = m_pDisableText = nullptr;
    m_pClose = m_pManual = m_pDisable = m_pAccept = m_pCancel = nullptr;
    m_pFocus = nullptr;
    CQelPLGui::Destroy();
}

// Closing also takes down the tooltip. OnMouseMove() returns at once while the dialog is hidden,
// so a later pointer move would not remove it.
int CSkillAbilitySetGui::SwitchDialog(bool open)
{
    Show(open);
    if (!open)
        HideOwnTooltip();
    return 1;
}

void CSkillAbilitySetGui::HideOwnTooltip()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared with other dialogs. Without the owner check, each pointer move
    // outside this dialog's buttons would wipe a tooltip that another dialog had put up.
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
}

// Tests the bonus squares first, then the manual and disable buttons. The first hit shows its
// tooltip and returns, and reaching the end means the pointer is over none of them, so the
// dialog's own tooltip is hidden.
void CSkillAbilitySetGui::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || !IsShow())
        return;
    for (int p = 0; p < kPositions; ++p) {
        const sICONPOS& at = m_aIconPos[static_cast<std::size_t>(p)];
        // A position without a bonus still has a hit square, but its byType is kNone (255), which
        // is not below kTypes (7), so it is skipped.
        if (!m_artHit[static_cast<std::size_t>(p)].PtInRect(x, y) || at.byType >= kTypes)
            continue;
        const std::wstring format = DisplayText(kBonusTooltips[at.byType]);
        if (at.byType == 0) {
            m_strTooltip = format;
        } else {
            const SVyrFormatArg args[] = {SVyrFormatArg(Logic_NumToWchar(at.fValue))};
            VyrFormatText(format, args, m_strTooltip);
            // A formatted text of 600 characters, for example, is cut to its first 512.
            if (m_strTooltip.size() > kTooltipLength)
                m_strTooltip.resize(kTooltipLength);
        }
        // Anchored to the button's corner rather than the pointer, so the tooltip stays still
        // while the pointer moves within the square. The text lives in a member, so its buffer
        // outlasts this call.
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, at.nX, at.nY, m_strTooltip.data(),
                             kDialogId);
        return;
    }
    for (const auto& [button, key] : {std::pair{m_pManual, "DST_SKILL_RPBONUS_TOOLTIP_MANUAL"},
                                      std::pair{m_pDisable, "DST_SKILL_RPBONUS_TOOLTIP_INVALID"}}) {
        // Read afresh on each move, unlike the bonus squares, which keep the coordinates that
        // Setup() stored.
        const CRectangle screen = button->GetScreenRect();
        if (!screen.PtInRect(x, y))
            continue;
        m_strTooltip = DisplayText(key);
        info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, screen.left, screen.top, m_strTooltip.data(),
                             kDialogId);
        return;
    }
    HideOwnTooltip();
}

void CSkillAbilitySetGui::HandleEvents(RWS::CMsg& msg)
{
    // The id must be checked before the cast below, since pData has this layout only for the setup
    // event.
    if (msg.Id != g_EventRpBonusSetup || !msg.pData || !m_pRoot)
        return;
    const auto& setup = *static_cast<const SVyrEventRpBonusSetup*>(msg.pData);
    Setup(setup.iXPos, setup.iYPos, static_cast<CQelSobIcon*>(setup.pData));
}

// Prepares the dialog for one skill: it is placed and reopened, every button is reset, the skill's
// bonuses are laid out and the current setting is marked. A null icon, an object that is not a
// skill or a skill without a table row leaves everything as it was.
void CSkillAbilitySetGui::Setup(int x, int y, CQelSobIcon* icon)
{
    CQelSob* skill = icon ? icon->GetSobObj() : nullptr;
    auto* attr = skill ? dynamic_cast<CQelSobSkillAttr*>(skill->GetSobAttr()) : nullptr;
    if (!attr || !attr->m_pSkillTbl)
        return;
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    const CRectangle own = m_pRoot->GetPosition();
    const skill_ability::Point place =
        skill_ability::DialogPlacement(x, y, global ? global->m_iClientWidth : 0, global ? global->m_iClientHeight : 0,
                                       own.GetWidth(), own.GetHeight());
    // The move has to come before GetScreenRect() below, because the hit squares are derived from
    // the dialog's place on screen.
    m_pRoot->SetPosition(place.x, place.y);

    CQelAvatarSkillContainer* skills = Avatar_SkillContainer();
    const int slot = skills ? skills->GetSkillSlotIdx(skill->GetSerialID()) : -1;
    // Slots 0 to 254 fit the byte. A skill that is not found (-1), or a slot of 255 and above,
    // becomes kNone.
    m_bySkillSlot = slot >= 0 && slot < kNone ? static_cast<std::uint8_t>(slot) : kNone;

    if (CDialogManager* dialogs = CDialogManager::GetInstance()) {
        // A dialog already open for another skill is closed first, so every request goes through a
        // fresh opening.
        if (dialogs->IsOpenDialog(kDialogId))
            dialogs->CloseDialog(kDialogId);
        dialogs->OpenDialog(kDialogId);
    }
    // Skills offer different bonuses, so buttons shown or disabled for the previous skill must be
    // reset before this one's are placed.
    for (gui::CButton* button : m_apType) {
        button->Show(false);
        button->ClickEnable(true);
    }
    m_pManual->ClickEnable(true);
    m_pDisable->ClickEnable(true);
    const CRectangle screen = m_pRoot->GetScreenRect();
    // kNone (255) lies beyond the last position, which is how FocusOn() recognises a type this
    // skill does not have.
    m_aTypePos.fill(kNone);
    for (int p = 0; p < kPositions; ++p) {
        const skill_ability::Point offset = skill_ability::IconOffset(p);
        // Each square is 46 units wide and high in screen coordinates. With the dialog at left 300
        // and an offset of 20, it runs from 320 to 366.
        m_artHit[static_cast<std::size_t>(p)] = CRectangle(screen.left + offset.x, screen.top + offset.y,
                                                           screen.left + offset.x + 46, screen.top + offset.y + 46);
        m_aIconPos[static_cast<std::size_t>(p)] = sICONPOS{};
    }
    // Runs after the loop above has cleared all positions, so those without a bonus keep an empty
    // record.
    for (int p = 0; p < kPositions; ++p) {
        const skill_ability::PlacedBonus bonus =
            skill_ability::BonusAt(*attr->m_pSkillTbl, p, [](TBLIDX id) { return AbilitySkillRecord(id); });
        if (bonus.type != skill_ability::kNoType)
            SetAbility(p, bonus.type, bonus.amount, bonus.enabled);
    }
    m_pFocus->Show(false);
    // The setting in force is shown by disabling its own button: manual when automatic use is off,
    // disable when it is on without a type. A real type gets the focus frame instead, which relies
    // on SetAbility() having placed its button already.
    if (!attr->m_bRpBonusAuto) {
        m_pManual->ClickEnable(false);
    } else if (attr->m_byRpBonusType == kNone) {
        m_pDisable->ClickEnable(false);
    } else if (attr->m_byRpBonusType >= kTypes) {
        RWS_ASSERT(false, "CSkillAbilitySetGui::HandleEvents - invalid Ability Type!");
        return;
    } else {
        FocusOn(attr->m_byRpBonusType);
    }
    RaiseTop();
}

// Puts the button of one bonus type at a position and records both directions: type to position
// for the focus frame, position to type and value for the tooltip.
void CSkillAbilitySetGui::SetAbility(int position, std::uint8_t type, float value, bool enabled)
{
    if (position < 0 || position >= kPositions) {
        RWS_ASSERT(false, "CSkillAbilitySetGui::SetAbility - eIconPos over from ICONPOS");
        return;
    }
    if (type >= kTypes)
        return;
    // There is one button per type, so if two positions carried the same type, the button and this
    // entry would follow the later one.
    m_aTypePos[type] = position;
    gui::CButton* button = m_apType[type];
    const skill_ability::Point offset = skill_ability::IconOffset(position);
    button->SetPosition(offset.x, offset.y);
    // Read after SetPosition(), which takes coordinates relative to the dialog, so that the
    // tooltip anchor is the button's new place on screen.
    const CRectangle screen = button->GetScreenRect();
    m_aIconPos[static_cast<std::size_t>(position)] = sICONPOS{screen.left, screen.top, type, value};
    // A bonus only a higher level of the skill offers is shown but cannot be chosen yet.
    if (!enabled)
        button->ClickEnable(false);
    button->Show(true);
}

// Requires a type below kTypes, which both callers check, since it is used as an index straight
// away. For a type without a position the frame is left as it was.
void CSkillAbilitySetGui::FocusOn(std::uint8_t type)
{
    const int position = m_aTypePos[type];
    if (position >= kPositions) {
        RWS_ASSERT(false, "CSkillAbilitySetGui::HandleEvents - Invalid Icon number!");
        return;
    }
    const CRectangle button = m_apType[type]->GetScreenRect();
    const CRectangle dialog = m_pRoot->GetScreenRect();
    // Subtracting the dialog's corner turns screen coordinates into dialog ones: a button at 340
    // in a dialog at 300 puts the frame at 40.
    m_pFocus->SetPosition(button.left - dialog.left, button.top - dialog.top);
    m_pFocus->Show(true);
}

// Records a choice and marks it, but sends nothing. The pair encodes three cases: a type with 1
// picks that bonus, kNone with 0 is manual, and kNone with 1 is automatic use disabled.
void CSkillAbilitySetGui::Choose(std::uint8_t type, int automatic)
{
    m_byChosenType = type;
    m_bChosenAuto = automatic;
    // The marks of the previous choice are cleared first, so that only the new one ends up marked.
    m_pManual->ClickEnable(true);
    m_pDisable->ClickEnable(true);
    m_pFocus->Show(false);
    if (!automatic)
        m_pManual->ClickEnable(false);
    else if (type == kNone)
        m_pDisable->ClickEnable(false);
    else if (type < kTypes)
        FocusOn(type);
}

// Serves the close and cancel buttons and the last step of accepting. It sends nothing itself.
void CSkillAbilitySetGui::OnClickedClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CSkillAbilitySetGui::OnClickedType(gui::CComponent* button)
{
    // The buttons share this handler, so the type is found by comparing pointers; the matching
    // index is the type.
    for (int t = 0; t < kTypes; ++t)
        if (m_apType[static_cast<std::size_t>(t)] == button)
            Choose(static_cast<std::uint8_t>(t), 1);
}

void CSkillAbilitySetGui::OnClickedManual(gui::CComponent*)
{
    Choose(kNone, 0);
}

void CSkillAbilitySetGui::OnClickedDisable(gui::CComponent*)
{
    Choose(kNone, 1);
}

// Sends the skill slot with the recorded choice, then closes without waiting for a reply. If there
// is no packet generator, nothing is sent and the dialog still closes.
void CSkillAbilitySetGui::OnClickedAccept(gui::CComponent*)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendSkillRpBonusSettingReq(m_bySkillSlot, m_byChosenType, m_bChosenAuto);
    OnClickedClose(nullptr);
}
