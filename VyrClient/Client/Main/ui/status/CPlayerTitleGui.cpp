// The player title dialog: the rows come from the title table once, the
// owned flags and the applied title follow the server's answers.
#include "VyrClient/Client/Main/ui/status/CPlayerTitleGui.h"

#include "VyrClient/Client/Main/base/events/VyrStatusEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrStatusEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLAvatarInfo.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/COutputBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/CharTitleTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"

#include <algorithm>

namespace cplayertitlegui_detail {

constexpr const char* kPage = "playertitle.srf";
constexpr int kTitleTexts = 27;
constexpr int kListX = 21, kListY = 40, kRowGap = 4, kRowWidth = 274, kRowHeight = 19;
constexpr unsigned int kTutorialCloseKind = 40;

// Departure [title-flag-beyond-set]: a title record whose index has no bit in the avatar's
// flag set (0, or past its 512 bits) is not owned, rather than read from outside the set.
bool Owned(std::uint32_t title)
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    if (!info || title == 0 || title > VYR_TITLE_FLAG_SIZE * 8)
        return false;
    const std::uint32_t bit = title - 1;
    return (info->abyTitleFlag[bit / 8] >> (bit % 8) & 1) != 0;
}

std::uint32_t AppliedTitle()
{
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    const _SAvatarInfo* info = global ? global->GetAvatarInfo() : nullptr;
    return info ? info->uiCurrentCharTitle : CPlayerTitleGui::kNoTitle;
}

CGamePacketGenerator* Game()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetGamePacketGenerator() : nullptr;
}

} // namespace cplayertitlegui_detail

using namespace cplayertitlegui_detail;

CPlayerTitleGui::CPlayerTitleGui(const char* name) : CQelPLGui(name) {}

CPlayerTitleGui::~CPlayerTitleGui() = default;

int CPlayerTitleGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\playertitle.srf", "gui\\playertitle.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("sttDialogTitle"));
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    m_pTitleScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbTitleScroll"));
    m_pEffectScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbEffectScroll"));
    m_pApply = dynamic_cast<gui::CButton*>(GetComponent("btnApply"));
    m_pApplyLabel = dynamic_cast<gui::CStaticBox*>(GetComponent("sttApply"));
    m_pEffects = dynamic_cast<gui::COutputBox*>(GetComponent("EffecteContent"));
    if (!m_pRoot || !m_pTitle || !m_pExit || !m_pHelp || !m_pTitleScroll || !m_pApply || !m_pApplyLabel || !m_pEffects)
        return 0;
    m_pTitle->SetText(DisplayText("DST_CHAR_TITLE").c_str());
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CPlayerTitleGui::CloseButtonClicked));
    m_vecSlots.push_back(m_pHelp->SigClicked().Connect(this, &CPlayerTitleGui::OnClickedBtnHelp));
    m_vecSlots.push_back(m_pTitleScroll->SigValueChanged().Connect(this, &CPlayerTitleGui::OnTitleScrollChanged));
    m_vecSlots.push_back(m_pTitleScroll->SigSliderMoved().Connect(this, &CPlayerTitleGui::OnTitleScrollChanged));
    m_vecSlots.push_back(m_pApply->SigToggled().Connect(this, &CPlayerTitleGui::OnApplyToggled));
    m_pApplyLabel->SetText(DisplayText("DST_OPTION_OK").c_str());

    CreateInfoStaticBox();
    m_ButtonList.Create(m_pRoot, this, &CPlayerTitleGui::OnCreateItem, &CPlayerTitleGui::OnDestroyItem,
                        &CPlayerTitleGui::OnClickedItem, kListX, kListY, kRowGap, kVisibleRows, 0);

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_surHeadLine.SetSurface(surfaces->GetSurface(kPage, "TitleEffectHeadLine"));
    m_surHeadLine.SetPositionfromParent(10, 346);
    m_EffectFrame.SetType(CWindowby3::WT_HORIZONTAL);
    m_EffectFrame.SetSurface(0, surfaces->GetSurface(kPage, "srfEffectInfoPanelLeft"));
    m_EffectFrame.SetSurface(1, surfaces->GetSurface(kPage, "srfEffectInfoPanelCenter"));
    m_EffectFrame.SetSurface(2, surfaces->GetSurface(kPage, "srfEffectInfoPanelRight"));
    m_EffectFrame.SetSize(290, 90);
    m_EffectFrame.SetPositionfromParent(16, 365);
    m_pEffectLabel = new gui::CStaticBox(CRectangle(31, 348, 154, 361), m_pRoot, surfaces, 4, 0);
    m_pEffectLabel->CreateFontStd(const_cast<char*>("Default"), 90, 0);
    m_pEffectLabel->SetText(DisplayText("DST_ITEM_ADDITIONAL_EFFECT").c_str());
    m_pEffectLabel->Enable(false);

    m_pEffects->CreateFontStd(const_cast<char*>("detail"), 90, 0);
    m_pEffects->SetLineSpace(3);
    m_pEffects->SetMaxLine(3);
    m_pEffects->ShowScrollBar(false);
    m_pEffects->SetTextColor(0x00D2FF);

    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CPlayerTitleGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CPlayerTitleGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseWheel().Connect(this, &CPlayerTitleGui::OnCaptureWheelMove));
    LinkMsg(g_EventCharTitleSelectRes, nullptr, 0x8000);
    LinkMsg(g_EventCharTitleUpdate, nullptr, 0x8000);
    m_bLinked = true;

    LoadCharTitleInfo();
    PlaceSurfaces();
    Show(false);
    m_ButtonList.GetDialog()->Show(false);
    return 1;
}

void CPlayerTitleGui::CreateInfoStaticBox()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    for (int i = 0; i < kVisibleRows; ++i) {
        const CRectangle rect(21, 40 + 23 * i, 295, 59 + 23 * i);
        m_apBack[static_cast<std::size_t>(i)] =
            new gui::CPanel(rect, m_pRoot, surfaces, surfaces->GetSurface(kPage, "srfTitleBackSpace"));
        m_apBack[static_cast<std::size_t>(i)]->Enable(false);
    }
}

gui::CButton* CPlayerTitleGui::OnCreateItem()
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    auto* button =
        new gui::CButton(CRectangle(0, 0, kRowWidth, kRowHeight), m_ButtonList.GetDialog(), surfaces, true);
    button->AddSurfaceDown(surfaces->GetSurface(kPage, "srfTitleListFoc"));
    button->SetTextStyle(0);
    button->SetTextCoord(20, 4);
    button->SetTextDownCoordDiff(0, 0);
    button->SetTextFont(const_cast<char*>("detail"), 90, 0);
    if (m_nItemButtons < kVisibleRows) {
        auto& slots = m_aItemSlots[static_cast<std::size_t>(m_nItemButtons++)];
        slots[0] = button->SigMouseWheel().Connect(this, &CPlayerTitleGui::OnCaptureWheelMove);
        slots[1] = button->SigToggled().Connect(this, &CPlayerTitleGui::OnToggled);
    }
    return button;
}

void CPlayerTitleGui::OnDestroyItem(gui::CButton* button)
{
    delete button;
}

void CPlayerTitleGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventCharTitleSelectRes);
        UnLinkMsg(g_EventCharTitleUpdate);
        m_bLinked = false;
    }
    m_ButtonList.Destroy();
    m_aItemSlots = {};
    m_nItemButtons = 0;
    m_vecSlots.clear();
    m_vecTitles.clear();
    // The row backs and the label are children of dlgMain and go with it.
    m_apBack = {};
    m_pEffectLabel = nullptr;
    DestroyComponents();
    m_pTitle = nullptr;
    m_pExit = m_pHelp = m_pApply = nullptr;
    m_pTitleScroll = m_pEffectScroll = nullptr;
    m_pApplyLabel = nullptr;
    m_pEffects = nullptr;
    CQelPLGui::Destroy();
}

int CPlayerTitleGui::SwitchDialog(bool open)
{
    Show(open);
    if (gui::CDialog* list = m_ButtonList.GetDialog())
        list->Show(open);
    if (open)
        RaiseTop();
    return 1;
}

void CPlayerTitleGui::LoadCharTitleInfo()
{
    m_vecTitles.clear();
    m_ButtonList.ClearItem();
    auto none = std::make_unique<sTITLES>();
    none->bOwned = 1;
    none->wstrLabel = DisplayText("DST_CHARTITLE_NOSELECT");
    m_vecTitles.push_back(std::move(none));

    const std::uint32_t applied = AppliedTitle();
    CTableContainer* tables = API_GetTableContainer();
    CTable* table = tables ? tables->GetTable(CTableContainer::TABLE_CHAR_TITLE) : nullptr;
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CTextTable* names = texts ? texts->GetTextTable(kTitleTexts) : nullptr;
    if (table) {
        for (auto it = table->Begin(); it != table->End(); ++it) {
            const auto* record = dynamic_cast<const sCHARTITLE_TBLDAT*>(it->second);
            if (!record)
                continue;
            auto row = std::make_unique<sTITLES>();
            row->uiTitle = it->first;
            row->bOwned = Owned(row->uiTitle) ? 1 : 0;
            if (names)
                names->GetText(record->dwName, &row->wstrLabel);
            if (row->bOwned && row->uiTitle == applied)
                m_uiCurrentTitle = row->uiTitle;
            // Each effect line counts only after the one before it.
            for (int e = 0; e < 3 && record->adwSystem_Effect_Tblidx[e] != 0xFFFFFFFF; ++e) {
                std::wstring& line = row->awstrEffect[static_cast<std::size_t>(e)];
                if (!Logic_GetSystemEffectText(record->adwSystem_Effect_Tblidx[e],
                                               static_cast<float>(record->adSystem_Effect_Value[e]), line,
                                               record->abySystem_Effect_Type[e], nullptr, nullptr, nullptr))
                    RWS_WARNING(false, "Couldnt read system effect text for title id: " << row->uiTitle);
                row->iEffectCount = e + 1;
            }
            m_vecTitles.push_back(std::move(row));
        }
    }
    for (const auto& row : m_vecTitles)
        m_ButtonList.AddItem(row->wstrLabel, row.get());
    UpdateTitleInfo(0);
}

void CPlayerTitleGui::UpdateTitleInfo(std::uint32_t titleId)
{
    const int top = m_ButtonList.m_nTop;
    for (int r = 0; r < kVisibleRows; ++r) {
        const auto* item = m_ButtonList.GetItem(top + r);
        if (!item)
            break;
        const sTITLES& row = *item->itemValue;
        if (titleId != 0 && titleId != row.uiTitle)
            continue;
        gui::CButton* button = m_ButtonList.GetButton(r);
        // Toggled, not set: a row coming back into sight is chosen again, with what it now shows.
        if (top + r == m_iSelectedRow) {
            if (!button->IsDown())
                button->Toggle();
        } else if (button->IsDown()) {
            const int selected = m_iSelectedRow;
            button->Toggle();
            m_iSelectedRow = selected;
        }
        const unsigned int colour = row.bOwned ? kOwnedColour : kNotOwnedColour;
        button->SetTextUpColor(colour);
        button->SetTextFocusColor(colour);
        button->SetTextDownColor(kDownColour);
        if (row.uiTitle == titleId)
            break;
    }
    // The labels are bound after their colours, so a recoloured row shows at once.
    m_ButtonList.UpdateItem();
    const int rows = m_ButtonList.GetItemCount();
    m_pTitleScroll->SetRange(0, std::max(rows - kVisibleRows, 0));
    m_pTitleScroll->SetValue(top, 0);
}

void CPlayerTitleGui::OnClickedItem(int index)
{
    const auto* item = m_ButtonList.GetItem(index);
    if (!item)
        return;
    const sTITLES& row = *item->itemValue;
    m_pEffects->Clear();
    m_iSelectedRow = index;
    m_uiSelectedTitle = row.uiTitle;
    for (int i = 0; i < row.iEffectCount; ++i)
        m_pEffects->AddText(row.awstrEffect[static_cast<std::size_t>(i)].c_str());
    if (row.bOwned) {
        m_bSettingDown = true;
        m_pApply->SetDown(m_uiSelectedTitle == m_uiCurrentTitle);
        m_bSettingDown = false;
    }
    m_pApplyLabel->Show(row.bOwned != 0);
    m_pApply->Show(row.bOwned != 0);
}

// The list itself chooses a row going down; a row going up leaves no row chosen.
void CPlayerTitleGui::OnToggled(gui::CComponent*, bool down)
{
    if (!down)
        m_iSelectedRow = -1;
}

void CPlayerTitleGui::OnApplyToggled(gui::CComponent*, bool down)
{
    if (m_bSettingDown)
        return;
    m_bSettingDown = true;
    if (!down) {
        // Only the server's answer takes the applied title away.
        m_pApply->SetDown(true);
    } else {
        CGamePacketGenerator* game = Game();
        if (!game || game->SendCharTitleSelectReq(m_uiSelectedTitle) != ESendResult::Sent) {
            CAlarmManager::GetInstance()->AlarmMessage("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND", 0);
            m_pApply->SetDown(false);
        }
    }
    m_bSettingDown = false;
}

void CPlayerTitleGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventCharTitleSelectRes && msg.pData) {
        m_uiCurrentTitle = static_cast<const SVyrEventCharTitleSelectRes*>(msg.pData)->uiTitle;
        if (m_uiCurrentTitle == m_uiSelectedTitle) {
            m_bSettingDown = true;
            m_pApply->SetDown(true);
            m_bSettingDown = false;
        }
    } else if (msg.Id == g_EventCharTitleUpdate && msg.pData) {
        const auto& update = *static_cast<const SVyrEventCharTitleUpdate*>(msg.pData);
        if (update.uiTitle == m_uiCurrentTitle && update.bDelete) {
            if (update.uiTitle == m_uiSelectedTitle) {
                m_bSettingDown = true;
                m_pApply->SetDown(false);
                m_bSettingDown = false;
            }
            m_uiCurrentTitle = kNoTitle;
        }
        for (auto& row : m_vecTitles) {
            if (row->uiTitle == update.uiTitle) {
                row->bOwned = update.bDelete ? 0 : 1;
                break;
            }
        }
        UpdateTitleInfo(update.uiTitle);
    }
}

void CPlayerTitleGui::OnTitleScrollChanged(int value)
{
    m_ButtonList.m_nTop = std::max(value, 0);
    m_ButtonList.m_bNeedUpdate = true;
    UpdateTitleInfo(0);
}

void CPlayerTitleGui::OnCaptureWheelMove(int, short delta, CPos&)
{
    if (!IsShow())
        return;
    const int value = std::clamp(m_pTitleScroll->GetValue() - delta / 120, 0, m_pTitleScroll->GetMaxValue());
    m_pTitleScroll->SetValue(value, 1);
}

void CPlayerTitleGui::CloseButtonClicked(gui::CComponent*)
{
    if (!Logic_CanMouseInput_in_Tutorial(kTutorialCloseKind))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

void CPlayerTitleGui::PlaceSurfaces()
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surHeadLine.SetPositionbyParent(screen.left, screen.top);
    m_EffectFrame.SetPositionbyParent(screen.left, screen.top);
}

void CPlayerTitleGui::OnPaint()
{
    // The dialog manager places the dialog after its creation: the surfaces follow it here.
    PlaceSurfaces();
    m_surHeadLine.Render();
    m_EffectFrame.Render();
}

void CPlayerTitleGui::OnMove(int, int)
{
    PlaceSurfaces();
}
