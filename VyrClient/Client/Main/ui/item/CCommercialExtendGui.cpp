// The time-limited item dialog: its four currency modes, the renewal of the
// held item of the record's duration group, and the direct purchase of a
// time-limited item at the NPC shop.
#include "VyrClient/Client/Main/ui/item/CCommercialExtendGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrMessageBoxEventId.h"
#include "VyrClient/Client/Main/base/events/VyrMsgBoxRecords.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrShopEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/text/VyrTimeText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/logic/VyrUseProc.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobItemAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/items/QelSobItem.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrTextFormat.h"

#include <cstring>
#include <string>

namespace ccommercialextendgui_detail {

// Stands for "no item": Item() turns it into null without a lookup, and the message box handler
// reads it as nothing held to renew.
constexpr std::uint32_t kNoSerial = 0xFFFFFFFF;
constexpr int kPlaceBag = 2;
// A held item of this type sends a confirmed direct purchase to the kCapsuleKit question instead
// of to the shop.
constexpr std::uint8_t kBagType = 27;
constexpr int kItemTexts = 3; // the item category of the text file
constexpr const char* kPage = "CommercialExtend.srf";
// The message keys work in both directions: the key an alarm is raised with comes back as pcKey in
// the answer, and HandleEventsSubMsgBox compares it with these same constants. A key changed in
// one place alone would leave its answers unhandled.
constexpr const char* kDirectBuy = "DST_COMMERCIAL_MB_DIRECT_BUY_MSG";
constexpr const char* kCapsuleKit = "DST_COMMERCIAL_MB_CAPSULEKIT_ITEM_TERM_EXTENTION";
constexpr const char* kUseExpired = "DST_COMMERCIAL_MB_USE_TERM_LIMETED_ITEM_MSG";
constexpr const char* kUpdateExpired = "DST_COMMERCIAL_MB_UPDATE_TERM_LIMETED_ITEM_MSG";

// A null box is skipped, so the modes can pass their controls on without a test.
void SetText(gui::CStaticBox* box, const std::wstring& text)
{
    if (box)
        box->SetText(text.c_str());
}

// Without a GUI manager or surface manager the result is a default surface, so callers can assign
// it in any case.
gui::CSurface PageSurface(const char* page, const char* name)
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    gui::CSurfaceManager* surfaces = guis ? guis->GetSurfaceManager() : nullptr;
    return surfaces ? surfaces->GetSurface(page, name) : gui::CSurface();
}

// "%d%s %d%s" with days, else "%d%s" with hours; minutes and seconds are dropped.
std::wstring Duration(std::uint32_t seconds)
{
    // For example, 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds and read as "1" and
    // "2" with their units; 3000 seconds have no full hour and read as "0" with the hour unit.
    CRetCaculDayHourMinSecond split;
    Logic_CaculDayHourMinSecond(seconds, &split);
    const std::wstring hours = std::to_wstring(split.uiHour) + DisplayText("DST_TIME");
    if (split.uiDay >= 1)
        return std::to_wstring(split.uiDay) + DisplayText("DST_DAY") + L" " + hours;
    return hours;
}

// The item texts' text for the record's name id; a missing one reads as a blank.
std::wstring ItemName(const sITEM_TBLDAT& record)
{
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* all = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* texts = all ? all->GetTextTable(kItemTexts) : nullptr;
    return texts ? texts->GetText(record.dwName) : std::wstring(L" ");
}

// The dialog and its modes keep serials, not pointers, and look the item up at each use. The cast
// passes a null through and turns an object of another kind into null, so callers test the result
// first.
CQelSobItem* Item(std::uint32_t serial)
{
    return serial == kNoSerial ? nullptr : dynamic_cast<CQelSobItem*>(CQelSobManager::Find(serial));
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

// Changes the vertical place only: left, right and height stay. A control from 100 to 130 moved to
// top 80 ends at 110.
void MoveTop(gui::CComponent* c, int top)
{
    if (!c)
        return;
    const CRectangle at = c->GetPosition();
    c->SetPosition(CRectangle(at.left, top, at.right, top + at.GetHeight()));
}

} // namespace ccommercialextendgui_detail

namespace cce = ccommercialextendgui_detail;

// ---- the modes

void CCommercialExtendMode::Copy(const CAttributeControlSet* set, int hidePanel, int cashButtons)
{
    // The set is copied by value, so each mode has its own flags and layout numbers, while the
    // pointers in it still lead to the one set of controls all modes share. The layout helpers
    // write into m_Set, so they have to run after this.
    m_Set = *set;
    m_Set.iHidePanel = hidePanel;
    m_Set.iCashButtons = cashButtons;
    m_hTarget = cce::kNoSerial;
}

// Applies the mode's stored layout to the shared controls. Since another mode may have moved them
// before, it sets absolute places from m_Set and keeps only the distances between controls;
// running it twice for one mode changes nothing further.
void CCommercialExtendMode::InitShowComponent()
{
    CAttributeControlSet& s = m_Set;
    s.pPanel2->Show(s.iHidePanel == 0);
    // Confirm and the pair of buy and refill buttons exclude each other: one flag shows the one
    // and hides the other.
    s.pConfirm->Show(s.iCashButtons == 0);
    s.pBuyDuration->Show(s.iCashButtons != 0);
    s.pRefillCash->Show(s.iCashButtons != 0);
    // The top edge stays where the player put the dialog; only the bottom edge follows the mode's
    // height.
    const CRectangle main = s.pDlgMain->GetPosition();
    s.pDlgMain->SetPosition(CRectangle(main.left, main.top, main.right, main.top + s.iDialogHeight));
    // All distances are measured before the first control moves. With descript1 at 200, descript2
    // at 220, Confirm at 250 and a wanted top of 140, descript2 goes to 220 + (140 - 200) = 160
    // and the buttons go to 140 + 50 = 190. Measured after the move, the offsets would be wrong.
    const int descript1 = s.pDescript1->GetPosition().top;
    const int descript2 = s.pDescript2->GetPosition().top;
    const int toButtons = s.pConfirm->GetPosition().top - descript1;
    cce::MoveTop(s.pDescript1, s.iDescriptTop);
    cce::MoveTop(s.pDescript2, descript2 + (s.iDescriptTop - descript1));
    // Hidden buttons move along with the visible ones, so the whole row stays level and the
    // distance taken from Confirm holds for the next mode, even if Confirm is not shown in this
    // one.
    for (gui::CComponent* button :
         {static_cast<gui::CComponent*>(s.pConfirm), static_cast<gui::CComponent*>(s.pBuyDuration),
          static_cast<gui::CComponent*>(s.pRefillCash), static_cast<gui::CComponent*>(s.pCancel)})
        cce::MoveTop(button, s.iDescriptTop + toButtons);
    // Read after the row has moved, so that the new top is kept while the left edge is set; the
    // width is preserved.
    const CRectangle cancel = s.pCancel->GetPosition();
    s.pCancel->SetPosition(CRectangle(s.iCancelLeft, cancel.top, s.iCancelLeft + cancel.GetWidth(), cancel.bottom));
}

// The part common to the modes: it finds the held item that the renewal would apply to and fills
// in the two times. The derived versions call it first, then add price and balance.
void CCommercialExtendMode::SetCurrItemInfo(sITEM_TBLDAT* record)
{
    CQelSobItem* held = Logic_FindInventoryItemMinDurByDurationGroup(record->dwDuration_Group);
    // ConfirmAmount later resolves this serial, so a record without a held item of its group
    // leaves nothing to renew.
    m_hTarget = held ? held->GetSerialID() : cce::kNoSerial;
    // Sent with null as well when nothing is held; the dialog's command 4 reads a null item as no
    // target.
    CVyrEventGenerator::SetDurExtendTargetItemOfCommercialExtend(held);
    // Departure [renewal-expired-time-zero]: an expired item's negative remaining time reads as none,
    // where its unsigned split would show some fifty thousand days.
    if (const CQelSobItemAttr* attr = held ? held->GetItemAttr() : nullptr)
        cce::SetText(m_Set.pRemainTime,
                     cce::Duration(static_cast<std::uint32_t>(std::max<std::int64_t>(0, attr->m_nRemainTime))));
    // This time comes from the table record and not from the held item, so it is shown whether or
    // not an item was found.
    cce::SetText(m_Set.pAddableTime, cce::Duration(record->dwUse_Duration_Max));
}

// Returns 1 when the dialog may close and 0 when it has to stay open. It compares the price and
// balance that SetCurrItemInfo stored, so the balance is the one read when the record was set, not
// at the click.
int CCommercialExtendMode::ConfirmAmount(const char* lackKey)
{
    CQelSobItem* target = cce::Item(m_hTarget);
    if (!target)
        return 0;
    // An exact match is enough: 500 owned pays a price of 500.
    if (m_uiOwned >= m_uiPrice) {
        const CQelSobItemAttr* attr = target->GetItemAttr();
        // The request names the record of the held item itself, which may differ from the record
        // on display, since the two need only share a duration group. Without a record the index
        // goes out as 0xFFFFFFFF.
        const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
            game->SendDurationRenewReq(m_hTarget, record ? record->tblidx : 0xFFFFFFFF);
        return 1;
    }
    // The key is the caller's, so each currency can name its own shortage; the 0 that follows
    // keeps the dialog open.
    cce::Alarm(lackKey);
    return 0;
}

namespace ccommercialextendgui_detail {

// Modes 0 and 1 lose the warning panel's height; the cash modes keep the form's.
void ShortLayout(CCommercialExtendMode::CAttributeControlSet& s)
{
    const int detail = s.pDescriptDetail->GetPosition().GetHeight();
    s.iDialogHeight = s.pDlgMain->GetPosition().GetHeight() - detail;
    s.iDescriptTop = s.pDescript1->GetPosition().top - detail;
    s.iCancelLeft = s.pCancel->GetPosition().left;
}

// Takes the form's own measures, so it too has to run before the first Init moves the shared
// controls.
void FullLayout(CCommercialExtendMode::CAttributeControlSet& s, bool cashRow)
{
    s.iDialogHeight = s.pDlgMain->GetPosition().GetHeight();
    s.iDescriptTop = s.pDescript1->GetPosition().top;
    const CRectangle buy = s.pBuyDuration->GetPosition(), refill = s.pRefillCash->GetPosition();
    // With the cash row, Cancel stands right of the refill button at the gap found between buy and
    // refill. For buy from 20 to 100 and refill from 110 to 190 this is 110 - 100 + 190 = 200.
    // Otherwise Cancel keeps the form's place.
    s.iCancelLeft = cashRow ? refill.left - buy.right + refill.right : s.pCancel->GetPosition().left;
}

// Both surfaces belong to the dialog and are shared by the modes, so the icons shown are those of
// the last Init that set them.
void CurrencyIcons(CCommercialExtendMode::CAttributeControlSet& s, const char* name)
{
    s.pConsumeIcon->SetSurface(PageSurface(kPage, name));
    s.pMyIcon->SetSurface(PageSurface(kPage, name));
}

void WarningLines(CCommercialExtendMode::CAttributeControlSet& s)
{
    // The box is shared and Init runs at each change of mode; without clearing, the three lines
    // would pile up.
    s.pDescriptDetail->Clear();
    for (const char* key : {"DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CASH_BUY_WARN_DESC1",
                            "DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CASH_BUY_WARN_DESC2",
                            "DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CASH_BUY_WARN_DESC3"})
        s.pDescriptDetail->AddText(DisplayText(key).c_str());
}

} // namespace ccommercialextendgui_detail

void CCommercialExtendKoldaMode::CreateDefaultSetting(const CAttributeControlSet* set)
{
    // Hides the warning panel and shows Confirm instead of the cash buttons, hence the short
    // layout.
    Copy(set, 1, 0);
    cce::ShortLayout(m_Set);
}

void CCommercialExtendKoldaMode::Init()
{
    InitShowComponent();
    cce::SetText(m_Set.pTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_TITLE"));
    cce::SetText(m_Set.pConsumeGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CONSUME_JOLBA"));
    cce::SetText(m_Set.pMyGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_OWNED_JOLBA"));
    cce::SetText(m_Set.pDescript1, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_EXTEND_Q"));
    // The box is shared with the cash purchase mode, whose second question would otherwise stay on
    // display.
    cce::SetText(m_Set.pDescript2, L" ");
    cce::CurrencyIcons(m_Set, "srfImageKolda");
}

void CCommercialExtendKoldaMode::SetCurrItemInfo(sITEM_TBLDAT* record)
{
    // The base call comes first: it sets the target that ConfirmAmount needs next to the two
    // amounts stored here.
    CCommercialExtendMode::SetCurrItemInfo(record);
    // This mode's price is the record's plain cost; the point mode takes dwCommon_Point instead.
    // Both amounts are kept as numbers for ConfirmAmount as well as written out as text.
    m_uiPrice = record->dwCost;
    m_uiOwned = Logic_GetKolda();
    cce::SetText(m_Set.pConsumeGold, Logic_FormatKold(m_uiPrice) + DisplayText("DST_KOLDA"));
    cce::SetText(m_Set.pMyGold, Logic_FormatKold(m_uiOwned) + DisplayText("DST_KOLDA"));
}

void CCommercialExtendZuntorMode::CreateDefaultSetting(const CAttributeControlSet* set)
{
    // The same short layout and Confirm button as the Kolda mode; the two differ in texts, icon,
    // price field and balance.
    Copy(set, 1, 0);
    cce::ShortLayout(m_Set);
}

void CCommercialExtendZuntorMode::Init()
{
    InitShowComponent();
    cce::SetText(m_Set.pTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_TITLE"));
    cce::SetText(m_Set.pConsumeGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CONSUME_ZUNTOR"));
    cce::SetText(m_Set.pMyGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_OWNED_ZUNTOR"));
    cce::SetText(m_Set.pDescript1, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_EXTEND_Q"));
    cce::SetText(m_Set.pDescript2, L" ");
    cce::CurrencyIcons(m_Set, "srfPannelZintor");
}

void CCommercialExtendZuntorMode::SetCurrItemInfo(sITEM_TBLDAT* record)
{
    CCommercialExtendMode::SetCurrItemInfo(record);
    // The price is in points here, not dwCost, and is checked against the Zintor balance.
    m_uiPrice = record->dwCommon_Point;
    m_uiOwned = Logic_GetZinTor();
    cce::SetText(m_Set.pConsumeGold, Logic_FormatKold(m_uiPrice) + DisplayText("DST_ZINTOR"));
    cce::SetText(m_Set.pMyGold, Logic_FormatKold(m_uiOwned) + DisplayText("DST_ZINTOR"));
}

void CCommercialExtendCashMode::CreateDefaultSetting(const CAttributeControlSet* set)
{
    // Shows the warning panel and replaces Confirm by the buy and refill buttons; the true below
    // makes room for that wider row by moving Cancel.
    Copy(set, 0, 1);
    cce::FullLayout(m_Set, true);
}

void CCommercialExtendCashMode::Init()
{
    InitShowComponent();
    cce::SetText(m_Set.pTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_TITLE"));
    cce::SetText(m_Set.pConsumeGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CONSUME_CASH"));
    cce::SetText(m_Set.pMyGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_OWNED_CASH"));
    // The key ends in a blank; the line holds at most 40 characters.
    cce::SetText(m_Set.pDescript1, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CASH_EXTEND_Q ").substr(0, 40));
    cce::WarningLines(m_Set);
    cce::CurrencyIcons(m_Set, "srfPannelCash");
}

void CCommercialExtendCashMode::SetCurrItemInfo(sITEM_TBLDAT* record)
{
    CCommercialExtendMode::SetCurrItemInfo(record);
    cce::SetText(m_Set.pConsumeGold, std::to_wstring(record->dwCommon_Point) + DisplayText("DST_CASH"));
    cce::SetText(m_Set.pMyGold, L" ");
}

void CCommercialExtendCashBuyMode::CreateDefaultSetting(const CAttributeControlSet* set)
{
    // Keeps the warning panel but goes back to the single Confirm button, so Cancel stays at the
    // form's place.
    Copy(set, 0, 0);
    cce::FullLayout(m_Set, false);
}

// Sets both question lines and the warnings anew, because the controls still hold the texts of the
// mode before.
void CCommercialExtendCashBuyMode::Init()
{
    InitShowComponent();
    cce::SetText(m_Set.pTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMITED_ITEM_BUY_TITLE"));
    cce::SetText(m_Set.pConsumeGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_CONSUME_CASH"));
    cce::SetText(m_Set.pMyGoldTitle, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_OWNED_CASH"));
    cce::SetText(m_Set.pDescript1, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_BUY_Q1"));
    cce::SetText(m_Set.pDescript2, DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_BUY_Q2"));
    cce::WarningLines(m_Set);
}

// ---- the dialog

CCommercialExtendGui::CCommercialExtendGui(const char* name) : CQelPLGui(name) {}

CCommercialExtendGui::~CCommercialExtendGui() = default;

// Builds the dialog in an order that matters: controls, a check that they exist, the modes, the
// first layout, the surfaces and last the event links. Returns 0 if the page fails to load or a
// needed control is absent, and 1 otherwise; the dialog is left hidden.
int CCommercialExtendGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CommercialExtend.srf", "gui\\CommercialExtend.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    // The casts give null for a control of the wrong type as well as for an absent one, so the
    // check further down catches both.
    const auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    const auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    m_pdlgMain = GetComponent("dlgMain");
    m_pRoot = m_pdlgMain;
    m_pstbTitle = box("stbTitle");
    m_ppnlItemButt = dynamic_cast<gui::CPanel*>(GetComponent("pnlItemButt"));
    m_pstbRemainTimeTitle = box("stbRemainTimeTitle");
    m_pstbAddableTimeTitle = box("stbAddableTimeTitle");
    m_pstbConsumeGoldTitle = box("stbConsumeGoldTitle");
    m_pstbMyGoldTitle = box("stbMyGoldTitle");
    m_pstbRemainTime = box("stbRemainTime");
    m_pstbAddableTime = box("stbAddableTime");
    m_pstbConsumeGold = box("stbConsumeGold");
    m_ppnlPanelConsumeGoldIcon = GetComponent("pnlPanelConsumeGoldIcon");
    m_pstbMyGold = box("stbMyGold");
    m_ppnlPanelMyGoldIcon = GetComponent("pnlPanelMyGoldIcon");
    m_ppnlPanel2 = GetComponent("pnlPanel2");
    m_popbDescriptDetail = dynamic_cast<gui::COutputBox*>(GetComponent("opbDescriptDetail"));
    // The one control left out of the check below: a page without it still creates the dialog.
    m_ppnlPanelName = GetComponent("pnlPanelName");
    m_pstbItemName = box("stbItemName");
    m_pstbDescript1 = box("stbDescript1");
    m_pstbDescript2 = box("stbDescript2");
    m_pbtnConfirm = button("btnConfirm");
    m_pbtnCancel = button("btnCancel");
    m_pbtnBuyDuration = button("btnBuyDuration");
    m_pbtnRefillCash = button("btnRefillCash");
    m_pbtnClose = button("btnClose");
    // Departure [commercial-extend-needs-its-components]: a page that lacks a component the
    // dialog or its modes reach fails the creation, where the next steps would use a missing one.
    if (!m_pdlgMain || !m_pstbTitle || !m_ppnlItemButt || !m_pstbRemainTimeTitle || !m_pstbAddableTimeTitle ||
        !m_pstbConsumeGoldTitle || !m_pstbMyGoldTitle || !m_pstbRemainTime || !m_pstbAddableTime ||
        !m_pstbConsumeGold || !m_ppnlPanelConsumeGoldIcon || !m_pstbMyGold || !m_ppnlPanelMyGoldIcon || !m_ppnlPanel2 ||
        !m_popbDescriptDetail || !m_pstbItemName || !m_pstbDescript1 || !m_pstbDescript2 || !m_pbtnConfirm ||
        !m_pbtnCancel || !m_pbtnBuyDuration || !m_pbtnRefillCash || !m_pbtnClose)
        return 0;
    // A local is enough, as each mode copies the set. The pointers in it are borrowed from the
    // dialog, so the modes may not be used after the controls are gone.
    CCommercialExtendMode::CAttributeControlSet set;
    set.pDlgMain = m_pdlgMain;
    set.pTitle = m_pstbTitle;
    set.pConsumeGoldTitle = m_pstbConsumeGoldTitle;
    set.pMyGoldTitle = m_pstbMyGoldTitle;
    set.pRemainTime = m_pstbRemainTime;
    set.pAddableTime = m_pstbAddableTime;
    set.pConsumeGold = m_pstbConsumeGold;
    // Points at the dialog's own surface member, not at a control: the modes choose the icon, the
    // dialog places and draws it.
    set.pConsumeIcon = &m_surConsumeIcon;
    set.pMyGold = m_pstbMyGold;
    set.pMyIcon = &m_surMyIcon;
    set.pPanel2 = m_ppnlPanel2;
    set.pDescriptDetail = m_popbDescriptDetail;
    set.pDescript1 = m_pstbDescript1;
    set.pDescript2 = m_pstbDescript2;
    set.pConfirm = m_pbtnConfirm;
    set.pBuyDuration = m_pbtnBuyDuration;
    set.pRefillCash = m_pbtnRefillCash;
    set.pCancel = m_pbtnCancel;
    m_pdlgMain->SetPriority(0x7FFF);
    // The connections are kept in m_vecSlots so that Destroy can drop them before it destroys the
    // controls.
    m_vecSlots.push_back(
        m_ppnlItemButt->SigMouseEnter().Connect(this, &CCommercialExtendGui::OnMouseEnter_pnlItemButt));
    m_vecSlots.push_back(
        m_ppnlItemButt->SigMouseLeave().Connect(this, &CCommercialExtendGui::OnMouseLeave_pnlItemButt));
    m_vecSlots.push_back(m_pbtnConfirm->SigClicked().Connect(this, &CCommercialExtendGui::OnClicked_btnConfirm));
    m_vecSlots.push_back(m_pbtnCancel->SigClicked().Connect(this, &CCommercialExtendGui::OnClicked_btnCancel));
    m_vecSlots.push_back(
        m_pbtnBuyDuration->SigClicked().Connect(this, &CCommercialExtendGui::OnClicked_btnBuyDuration));
    m_vecSlots.push_back(m_pbtnRefillCash->SigClicked().Connect(this, &CCommercialExtendGui::OnClicked_btnRefillCash));
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CCommercialExtendGui::OnClicked_btnClose));
    m_vecSlots.push_back(m_pdlgMain->SigPaint().Connect(this, &CCommercialExtendGui::OnPaint));
    m_vecSlots.push_back(m_pdlgMain->SigMove().Connect(this, &CCommercialExtendGui::OnMove));
    // Each entry has to be filled, since the loop below and the users of m_apMode[m_uiMode] reach
    // through it without a test.
    m_apMode[KOLDA] = std::make_unique<CCommercialExtendKoldaMode>();
    m_apMode[ZUNTOR] = std::make_unique<CCommercialExtendZuntorMode>();
    m_apMode[CASH] = std::make_unique<CCommercialExtendCashMode>();
    m_apMode[CASH_BUY] = std::make_unique<CCommercialExtendCashBuyMode>();
    // All four modes measure the form here, before the first Init. Init moves and resizes the
    // shared controls, so a mode set up after it would store another mode's layout as its own.
    for (auto& mode : m_apMode)
        mode->CreateDefaultSetting(&set);
    // Gives m_uiMode a valid value at once, because the button handlers index the modes with it.
    m_uiMode = CASH;
    m_apMode[m_uiMode]->Init();
    // Init has just changed the dialog's height and the places of controls, and the surfaces do
    // not follow by themselves.
    UpdateSurfacePos();
    m_surFocus.SetSurface(cce::PageSurface("GameCommon.srf", "srfSlotFocusEffect"));
    // The frame is three pieces stacked from top to bottom and gets its size from the dialog's
    // rectangle in UpdateSurfacePos, so one frame serves both the short and the full height.
    m_BackFrame.SetType(CWindowby3::WT_VERTICAL);
    m_BackFrame.SetSurface(0, cce::PageSurface(cce::kPage, "srfDialogTop"));
    m_BackFrame.SetSurface(1, cce::PageSurface(cce::kPage, "srfDialogBoddy"));
    m_BackFrame.SetSurface(2, cce::PageSurface(cce::kPage, "srfDialogBottom"));
    m_pbtnConfirm->SetText(DisplayText("DST_MSG_BTN_OK").c_str());
    m_pbtnCancel->SetText(DisplayText("DST_MSG_BTN_CANCEL").c_str());
    m_pbtnBuyDuration->SetText(DisplayText("DST_COMMERCIAL_USE_TERM_BUY_DURATION").c_str());
    m_pbtnRefillCash->SetText(DisplayText("DST_COMMERCIAL_REFILL_CASH").c_str());
    m_pstbRemainTimeTitle->SetText(DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_REMIAN_TIME").c_str());
    m_pstbAddableTimeTitle->SetText(DisplayText("DST_COMMERCIAL_USE_TERM_LIMETED_ITEM_ADD_TIME").c_str());
    UpdateSurfacePos();
    m_surFocus.Show(false);
    m_surIcon.Show(false);
    ReleaseTarget();
    Show(false);
    // Linked last, so that a command finds the controls and all four modes in place. A creation
    // that failed earlier leaves m_bLinked unset, and Destroy then unlinks nothing.
    LinkMsg(g_EventCommercialExtendCommand, nullptr, 0x8000);
    LinkMsg(g_EventMsgBoxResult, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// Takes things down in the reverse sense of Create: the modes go first because they hold borrowed
// pointers, then the events and signal connections, and only then the controls those lead to. The
// link flag keeps a second call from unlinking again.
void CCommercialExtendGui::Destroy()
{
    for (auto& mode : m_apMode)
        mode.reset();
    if (m_bLinked) {
        UnLinkMsg(g_EventCommercialExtendCommand);
        UnLinkMsg(g_EventMsgBoxResult);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Opening shows the record and mode set last and loads nothing new; closing takes the same way as
// the buttons, so the target is released.
int CCommercialExtendGui::SwitchDialog(bool open)
{
    if (open) {
        UpdateSurfacePos();
        m_surFocus.Show(false);
        Show(true);
    } else {
        HideDialog();
    }
    return 1;
}

// The common way out for Confirm, Cancel, Close and SwitchDialog. Hiding the window with Show
// alone would leave the target's icon unreleased.
void CCommercialExtendGui::HideDialog()
{
    m_surFocus.Show(false);
    ReleaseTarget();
    Show(false);
}

// Enables the icon of the target in its bag, named by its own slot and its parent's, and forgets
// the target. If the item no longer resolves, only the serial is cleared; a second call finds no
// serial and sends nothing.
void CCommercialExtendGui::ReleaseTarget()
{
    if (CQelSobItem* item = cce::Item(m_hTarget))
        CVyrEventGenerator::EnableItemIcon(1, cce::kPlaceBag, item->GetItemSlotIdx(),
                                           static_cast<int>(item->GetParentItemSlotIdx()));
    m_hTarget = cce::kNoSerial;
}

// The index 0xFFFFFFFF means "none" throughout the dialog and gives null instead of a table
// lookup.
sITEM_TBLDAT* CCommercialExtendGui::RecordOf(unsigned int index) const
{
    return index == 0xFFFFFFFF ? nullptr : Logic_GetItemDataFromTable(index);
}

// Makes the mode current and lets it rewrite the shared controls. It does not hand over the
// record, so callers follow it with SetCurrItemTbl where amounts have to be shown. The mode is
// unsigned: a -1 cast by the caller becomes 4294967295 and fails the one comparison. A refused
// mode leaves the current one in force.
void CCommercialExtendGui::ChangeMode(std::uint32_t mode)
{
    // Departure [extend-mode-in-range]: a mode with no object is ignored, where it would index past the four.
    if (mode > CASH_BUY)
        return;
    m_uiMode = mode;
    m_apMode[m_uiMode]->Init();
    UpdateSurfacePos();
}

// Shows the dialog for a record, else for an index, else for the last index remembered. With
// BY_RECORD the currency of the record decides the mode, and a record that is missing or not
// time-limited opens nothing; a mode given outright skips that test.
void CCommercialExtendGui::OpenDialog(GUI_EXTEND_MODE mode, sITEM_TBLDAT* record, unsigned int itemIndex)
{
    if (mode == BY_RECORD) {
        sITEM_TBLDAT* found = record ? record : RecordOf(itemIndex == 0xFFFFFFFF ? m_uiLastIndex : itemIndex);
        if (!found || !Logic_IsTimeLimitItem(found))
            return;
        mode = static_cast<GUI_EXTEND_MODE>(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(found->byCommon_Point_Type));
    }
    // Has to come before SetCurrItemTbl, which gives the record to whichever mode is current; the
    // other way round, the old mode would receive it.
    ChangeMode(mode);
    // A record or an index given by the caller is remembered for a later opening without one; the
    // fallback branch only reads the remembered index.
    if (record) {
        SetCurrItemTbl(record);
        m_uiLastIndex = record->tblidx;
    } else if (itemIndex == 0xFFFFFFFF) {
        SetCurrItemTbl(RecordOf(m_uiLastIndex));
    } else {
        SetCurrItemTbl(RecordOf(itemIndex));
        m_uiLastIndex = itemIndex;
    }
    UpdateSurfacePos();
    m_surFocus.Show(false);
    Show(true);
}

// Shows a record's name, rank colour and icon and passes it to the current mode, which must
// therefore be chosen already.
void CCommercialExtendGui::SetCurrItemTbl(sITEM_TBLDAT* record)
{
    m_pRecord = record;
    // Hidden first, so that a null record does not leave the icon of the previous item on display.
    m_surIcon.Show(false);
    if (!record)
        return;
    m_pstbItemName->SetTextColor(Logic_GetItemRankColor(record->byRank), 0);
    m_pstbItemName->SetText(cce::ItemName(*record).c_str());
    // An item without a time limit still shows its name and icon, but the mode's times and amounts
    // are not touched.
    if (Logic_IsTimeLimitItem(record))
        m_apMode[m_uiMode]->SetCurrItemInfo(record);
    SetIcon(record->szIcon_Name);
    m_surIcon.Show(true);
}

// A null or empty name asserts and returns 0 with the surface unchanged.
int CCommercialExtendGui::SetIcon(const char* iconName)
{
    if (!iconName || !*iconName) {
        RWS_ASSERT(false, "Icon name is wrong");
        return 0;
    }
    if (gui::CTexture* texture = Logic_CreateTexture(iconName, TEXTTYPE_ICON, nullptr))
        m_surIcon.SetTexture(texture, 1);
    return 1;
}

// First half of a shop purchase: it prepares mode and record, asks the player and stores the
// order. The request itself goes out from NetSendBuyDurItemNPC once the answer arrives. The dialog
// is not shown here; a record that is missing or not time-limited ends the process before anything
// is changed.
void CCommercialExtendGui::StartBuyDurItemProcessNPC(unsigned int itemIndex, unsigned int npcSerial,
                                                     const sSHOP_BUY_CART& line)
{
    sITEM_TBLDAT* record = RecordOf(itemIndex);
    if (!record || !Logic_IsTimeLimitItem(record))
        return;
    ChangeMode(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(record->byCommon_Point_Type));
    SetCurrItemTbl(record);
    // Only a Kolda price raises this question, and the answer's handler checks for the same mode
    // again.
    if (m_uiMode == KOLDA)
        if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
            alarms->FormattedAlarmMessage(cce::kDirectBuy, 0, nullptr, cce::ItemName(*record),
                                          static_cast<unsigned int>(record->dwCost));
        }
    // m_uiPending changes meaning with the process: the NPC's serial here, the tab value for a
    // Zintor purchase, the given value when taking a cash item. NetSendBuyDurItemNPC reads it as
    // the NPC's serial.
    m_uiPending = npcSerial;
    m_PendingLine = line;
}

// Same course as the NPC purchase, but the question is raised for the point mode and quotes
// dwCommon_Point.
void CCommercialExtendGui::StartBuyDurItemProcessZintor(unsigned int itemIndex, unsigned int tabValue,
                                                        unsigned char position)
{
    sITEM_TBLDAT* record = RecordOf(itemIndex);
    if (!record || !Logic_IsTimeLimitItem(record))
        return;
    ChangeMode(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(record->byCommon_Point_Type));
    SetCurrItemTbl(record);
    if (m_uiMode == ZUNTOR)
        if (CAlarmManager* alarms = CAlarmManager::GetInstance()) {
            alarms->FormattedAlarmMessage("DST_COMMERCIAL_MB_DIRECT_BUY_ZINTOR_MSG", 0, nullptr, cce::ItemName(*record),
                                          static_cast<unsigned int>(record->dwCommon_Point));
        }
    m_uiPending = tabValue;
    // Reset first, so that no field of an earlier NPC order stays in the line; only the position
    // is then filled in.
    m_PendingLine = sSHOP_BUY_CART{};
    m_PendingLine.byMerchantTab = position;
}

// The order is stored before the question is raised here, and either of the two cash modes asks
// it.
void CCommercialExtendGui::StartMoveDurItemProcessCash(unsigned int itemIndex, unsigned int value)
{
    sITEM_TBLDAT* record = RecordOf(itemIndex);
    if (!record || !Logic_IsTimeLimitItem(record))
        return;
    m_uiPending = value;
    m_PendingLine = sSHOP_BUY_CART{};
    ChangeMode(Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(record->byCommon_Point_Type));
    SetCurrItemTbl(record);
    if (m_uiMode == CASH || m_uiMode == CASH_BUY)
        cce::Alarm("DST_COMMERCIAL_MB_ITEM_TAKE_CONFIRM_MSG");
}

// Sends the stored order, so it relies on StartBuyDurItemProcessNPC having filled both m_uiPending
// and m_PendingLine.
void CCommercialExtendGui::NetSendBuyDurItemNPC()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (!game)
        return;
    // The cart has twelve places; the first points at the pending line and the other eleven are
    // null through the initialisation.
    const sSHOP_BUY_CART* lines[12] = {&m_PendingLine};
    game->SendNPCShopBuy(m_uiPending, lines);
}

// The surfaces are drawn by the dialog itself and keep screen coordinates, so this has to follow
// each move, change of layout and opening. Skipping it would leave icons and frame at their old
// place.
void CCommercialExtendGui::UpdateSurfacePos()
{
    const auto place = [](CSurfaceGui& surface, gui::CComponent* c) {
        if (c)
            surface.SetRect(c->GetScreenRect());
    };
    place(m_surIcon, m_ppnlItemButt);
    place(m_surFocus, m_ppnlItemButt);
    place(m_surConsumeIcon, m_ppnlPanelConsumeGoldIcon);
    place(m_surMyIcon, m_ppnlPanelMyGoldIcon);
    if (m_pdlgMain)
        m_BackFrame.SetRect(m_pdlgMain->GetScreenRect());
}

// The order is the layering: the frame first, since it would cover the rest, and the focus mark
// last, so that it lies over the item's icon.
void CCommercialExtendGui::OnPaint()
{
    m_BackFrame.Render();
    m_surConsumeIcon.Render();
    m_surMyIcon.Render();
    m_surIcon.Render();
    m_surFocus.Render();
}

void CCommercialExtendGui::OnMove(int, int)
{
    UpdateSurfacePos();
}

void CCommercialExtendGui::OnMouseEnter_pnlItemButt(gui::CComponent*)
{
    // The highlight appears even without a record; only the info window needs one.
    if (m_pRecord)
        if (CInfoWndManager* info = CInfoWndManager::GetInstance()) {
            const CRectangle main = m_pdlgMain->GetScreenRect();
            const CRectangle butt = m_ppnlItemButt->GetPosition();
            // The panel's position is relative to the dialog, so the dialog's screen corner is
            // added: a dialog at 300 with the panel at 20 gives 320.
            info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM, main.left + butt.left,
                                 main.top + butt.top, m_pRecord, kDialogId);
        }
    m_surFocus.Show(true);
}

void CCommercialExtendGui::OnMouseLeave_pnlItemButt(gui::CComponent*)
{
    // Called without looking at the record, so the window also goes away if the record changed
    // while the mouse was over the panel.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, CInfoWndManager::INFOWND_STATE_NONE, 0, 0, nullptr, 255);
    m_surFocus.Show(false);
}

void CCommercialExtendGui::OnClicked_btnConfirm(gui::CComponent*)
{
    // Any result but 1 keeps the dialog open, for instance when the balance falls short and the
    // player has just been told so.
    if (m_apMode[m_uiMode]->ConFirm() == 1)
        HideDialog();
}

void CCommercialExtendGui::OnClicked_btnCancel(gui::CComponent*)
{
    m_apMode[m_uiMode]->Cancel();
    HideDialog();
}

void CCommercialExtendGui::OnClicked_btnClose(gui::CComponent*)
{
    // Takes the Cancel path, so the mode's own Cancel runs for both buttons.
    OnClicked_btnCancel();
}

void CCommercialExtendGui::OnClicked_btnBuyDuration(gui::CComponent*)
{
    // The change to the purchase mode goes through the event generator and not straight to
    // ChangeMode. In the other modes the click does nothing.
    if (m_uiMode == CASH)
        CVyrEventGenerator::ChangeCommercialExtendmode(CASH_BUY);
}

// Serves two events: answers to message boxes, and the dialog's own commands. What a command's
// pData points to depends on iCommand, so each case casts it for itself; a null there does
// nothing, except in command 4, where it clears the target.
void CCommercialExtendGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventMsgBoxResult) {
        HandleEventsSubMsgBox(msg);
        return;
    }
    if (msg.Id != g_EventCommercialExtendCommand || !msg.pData)
        return;
    const auto& command = *static_cast<const SVyrEventCommercialExtendCommand*>(msg.pData);
    switch (command.iCommand) {
    case 0: {
        const auto* buy = static_cast<const SVyrCommercialExtendBuyNpc*>(command.pData);
        if (!buy)
            return;
        // The line starts zeroed, then the word with tab and position is copied over its first
        // bytes as it lies in memory. This holds only while the line begins with those fields in
        // that order; the stack count is set by name.
        sSHOP_BUY_CART line{};
        std::memcpy(&line, &buy->wMerchantTabAndPos, sizeof buy->wMerchantTabAndPos);
        line.byStack = buy->byStack;
        StartBuyDurItemProcessNPC(buy->uiItemTblIdx, buy->hNpc, line);
        break;
    }
    case 1: {
        const auto* buy = static_cast<const SVyrCommercialExtendBuyZintor*>(command.pData);
        if (buy)
            StartBuyDurItemProcessZintor(buy->uiItemTblIdx, buy->uiShopPosCode, buy->byValue);
        break;
    }
    case 2: {
        // Two values in a row: the item's table index, then the value kept as pending.
        const auto* take = static_cast<const std::uint32_t*>(command.pData);
        if (take)
            StartMoveDurItemProcessCash(take[0], take[1]);
        break;
    }
    case 3:
        // Only remembers the index; OpenDialog falls back on it when it is given none.
        if (const auto* index = static_cast<const std::uint32_t*>(command.pData))
            m_uiLastIndex = *index;
        break;
    case 4: {
        // Only the serial is kept, so the dialog does not depend on how long the item lives.
        const auto* item = static_cast<CQelSobItem*>(command.pData);
        m_hTarget = item ? item->GetSerialID() : cce::kNoSerial;
        break;
    }
    case 5:
        if (const auto* mode = static_cast<const SVyrCommercialExtendMode*>(command.pData))
            ChangeMode(static_cast<std::uint32_t>(mode->iMode));
        break;
    case 6:
        // An iType of -1 lets the item's record choose the mode. uiValue is the item index, and
        // 0xFFFFFFFF there means the index remembered last.
        if (const auto* open = static_cast<const SVyrCommercialExtendOpenGui*>(command.pData))
            OpenDialog(open->iType == -1 ? BY_RECORD : static_cast<GUI_EXTEND_MODE>(open->iType), nullptr,
                       open->uiValue);
        break;
    default: break;
    }
}

// Second half of the processes begun with a question. The key tells which question was answered,
// and answers with other keys fall through without effect.
void CCommercialExtendGui::HandleEventsSubMsgBox(RWS::CMsg& msg)
{
    const auto* answer = static_cast<const SVyrEventMsgBoxResult*>(msg.pData);
    if (!answer || !answer->pcKey)
        return;
    // Held as a string so that the comparisons below go by text and not by address.
    const std::string key = answer->pcKey;
    const bool ok = answer->iResult == 1;
    if (key == cce::kDirectBuy) {
        if (!ok || m_uiMode != KOLDA)
            return;
        // Nothing held to renew, so the confirmed purchase goes straight out.
        if (m_hTarget == cce::kNoSerial) {
            NetSendBuyDurItemNPC();
            return;
        }
        CQelSobItem* held = cce::Item(m_hTarget);
        const CQelSobItemAttr* attr = held ? held->GetItemAttr() : nullptr;
        const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
        // The target may no longer resolve by the time the answer comes; then nothing is sent.
        if (!record)
            return;
        // A held bag leads to a further question, whose answer opens this dialog for a renewal;
        // for other item types the purchase is sent as ordered.
        if (record->byItem_Type == cce::kBagType)
            cce::Alarm(cce::kCapsuleKit);
        else
            NetSendBuyDurItemNPC();
    } else if (key == cce::kCapsuleKit) {
        // Mode, record and amounts are still those set when the purchase began, so the dialog only
        // needs placing and showing.
        UpdateSurfacePos();
        m_surFocus.Show(false);
        Show(true);
    } else if (key == cce::kUseExpired || key == cce::kUpdateExpired) {
        const sMsgVyrItemInfo info = sMsgVyrItemInfo::Read(answer->pData);
        // Done before the answer is looked at, so that a refusal also gives the player the icon
        // back. The update question does not touch the icon.
        if (key == cce::kUseExpired)
            CVyrEventGenerator::EnableItemIcon(1, info.ePlace, static_cast<std::uint32_t>(info.nSlotIdx),
                                               info.nPlaceIdx);
        if (!ok)
            return;
        // Looked up afresh from the serial in the message; if the item or its record is gone, no
        // dialog is opened.
        CQelSobItem* item = cce::Item(info.hItem);
        const CQelSobItemAttr* attr = item ? item->GetItemAttr() : nullptr;
        const sITEM_TBLDAT* record = attr ? attr->GetItemTbl() : nullptr;
        // Asks for the opening by event, with the mode fitting the record's currency and the
        // record's index, and so takes OpenDialog's path for a mode given outright.
        if (record)
            CVyrEventGenerator::OpenCommercialExtendGui(
                Logic_ItemGetGUI_EXTEND_MODEByCommonPointType(record->byCommon_Point_Type), record->tblidx);
    }
}
