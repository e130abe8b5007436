/*
 * Shows one page of the rank battle ranking and sends the requests for other pages, ranks and
 * names. Data moves in two steps: MessageProc decodes a reply into m_aData and records its kind in
 * m_eDataState, and ApplyData later draws from these when Enable is called with a nonzero value. A
 * request from the buttons or the search disables the owner's buttons, so that the next one waits
 * until they are enabled again. Pages count from 0 and ranks from 1, and a row's rank follows from
 * its page and position. The row items own their widgets through one dialog each and keep the rank
 * that comparisons are measured against.
 */
#include "VyrClient/Client/Main/ui/pvp/CRankBattleBoard.h"

#include "VyrShared/VyrWire/VyrWireText.h"

#include "VyrClient/Client/Main/base/events/VyrRankEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrRankEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/CRankBoardGui.h"
#include "VyrShared/VyrWire/packets/VyrChatContentPackets.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

#include "VyrShared/VyrWire/records/VyrRecordBytes.h"
#include "VyrShared/VyrWire/records/VyrVariableDataRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwctype>

namespace crankbattleboard_detail {

constexpr const char* kPage = "RankingGui.srf";
// The record's size is also the step from one record to the next in the block, so the struct's
// layout has to stay equal to the data's.
constexpr std::size_t kBlockHeadBytes = SVariableDataHead::kBytes, kRecordBytes = sizeof(sRANKBATTLE_RANK_ENTRY),
                      kCompareBytes = 4;
constexpr int kUnderLines = 9, kRowTop = 25, kRowStep = 24;
// As a compare rank this value means that there is nothing to compare with, and the row shows a
// dash.
constexpr std::uint32_t kNoCompare = 0xFFFFFFFF;

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

gui::CSurface Surface(const char* name)
{
    // Without a surface manager the result is an empty surface, so callers need no check of their
    // own.
    gui::CSurfaceManager* surfaces = Surfaces();
    return surfaces ? surfaces->GetSurface(kPage, name) : gui::CSurface();
}

void Alarm(const char* key)
{
    if (CAlarmManager* alarms = CAlarmManager::GetInstance())
        alarms->AlarmMessage(key);
}

CChatPacketGenerator* Chat()
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    return global ? global->GetChatPacketGenerator() : nullptr;
}

// The block's data: after a u16 the board does not read, the u16 data size.
std::span<const std::uint8_t> BlockData(const void* block)
{
    // A null block gives an empty span, and Entry then gives an empty entry for whatever offset it
    // is asked for.
    if (!block)
        return {};
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    SVariableDataHead head;
    Vyr_ReadRecord(head, bytes, SVariableDataHead::kBytes);
    return {bytes + kBlockHeadBytes, head.wDataSize};
}

// An entry: its first byte its length below 128, else (b - 128) + 128 times the next byte.
std::span<const std::uint8_t> Entry(std::span<const std::uint8_t> data, std::size_t offset)
{
    // The offset counts from the start of the data, after the block head. A first byte of 5 means
    // five bytes follow; the bytes 130, 1 mean 130 - 128 + 128 * 1 = 130 bytes follow. An offset
    // past the end, a missing second length byte, a zero length and a length that runs over the
    // end all give an empty span, so callers have one condition to test.
    if (offset >= data.size())
        return {};
    std::size_t length = data[offset], at = offset + 1;
    if (length >= 128) {
        if (at >= data.size())
            return {};
        length = length - 128 + 128 * std::size_t{data[at]};
        ++at;
    }
    if (length == 0 || at + length > data.size())
        return {};
    return data.subspan(at, length);
}

// UTF-16 as wide text: pairs joined, ending at a 0 unit, a broken pair or 16 characters.
std::wstring EntryText(std::span<const std::uint8_t> entry)
{
    return vyr_wire::DecodeText(entry, vyr_wire::eLoneSurrogate::End, CRankBattleBoard::kNameUnits);
}

template <class T>
T Read(std::span<const std::uint8_t> bytes, std::size_t at)
{
    T value{};
    // Copied byte by byte because an entry can start at any address, where a direct cast might be
    // misaligned. The caller must have checked that the whole value lies within the bytes.
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

gui::CStaticBox* Box(gui::CComponent* parent, int left, int right, unsigned int style)
{
    // The parent owns the box, so the pointer is for use only and must not be deleted by the row.
    auto* box = new gui::CStaticBox(CRectangle(left, 0, right, 25), parent, Surfaces(), style, 0);
    char font[] = "detail";
    box->CreateFontStd(font, 90, 0);
    return box;
}

} // namespace crankbattleboard_detail

namespace rbb = crankbattleboard_detail;

void CRankBattleRowItem::Create(gui::CComponent* parent, int y)
{
    gui::CSurfaceManager* surfaces = rbb::Surfaces();
    // A row is 25 high but rows stand 24 apart, so neighbours share one pixel line: the first
    // covers 25 to 50 and the second begins at 49.
    m_pDialog = new gui::CDialog(CRectangle(0, y, 631, y + 25), parent, surfaces, false);
    constexpr unsigned int kCentred = gui::CStaticBox::TEXT_STYLE_CENTER | gui::CStaticBox::TEXT_STYLE_VERTICALCENTER;
    constexpr unsigned int kRight = gui::CStaticBox::TEXT_STYLE_RIGHT | gui::CStaticBox::TEXT_STYLE_VERTICALCENTER;
    m_apText[PART_RANK] = rbb::Box(m_pDialog, 6, 49, kCentred);
    m_apText[PART_NAME] = rbb::Box(m_pDialog, 61, 181, kCentred);
    m_apText[PART_LEVEL] = rbb::Box(m_pDialog, 199, 229, kCentred);
    m_pClass = new gui::CPanel(CRectangle(252, 2, 271, 31), m_pDialog, surfaces);
    m_apText[PART_GUILD] = rbb::Box(m_pDialog, 293, 429, kCentred);
    m_apText[PART_POINT] = rbb::Box(m_pDialog, 432, 498, kCentred);
    m_apText[PART_STRAIGHTWIN] = rbb::Box(m_pDialog, 514, 538, kCentred);
    // This box begins inside the straight win box, which ends at 538. Its text is aligned right,
    // towards the arrow at 593, which keeps short numbers clear of that column.
    m_apText[PART_COMPARE] = rbb::Box(m_pDialog, 518, 590, kRight);
    m_pArrow = new gui::CPanel(CRectangle(593, 8, 601, 15), m_pDialog, surfaces);
    m_vecSlots.push_back(m_pClass->SigMouseEnter().Connect(this, &CRankBattleRowItem::OnMouseEnterFromClass));
    m_vecSlots.push_back(m_pClass->SigMouseLeave().Connect(this, &CRankBattleRowItem::OnMouseLeaveFromClass));
    // Must come last, since it writes to the boxes and both panels.
    ClearItem();
}

void CRankBattleRowItem::Destroy()
{
    // The connections to the class panel are dropped before the panel goes with its dialog.
    m_vecSlots.clear();
    // The boxes and panels go with the row dialog, their parent.
    delete m_pDialog;
    m_pDialog = nullptr;
    m_apText.fill(nullptr);
    m_pClass = m_pArrow = nullptr;
}

void CRankBattleRowItem::SetItem(int rank, const wchar_t* name, int level, unsigned char charClass,
                                 const wchar_t* guild, int points, unsigned short straightWins,
                                 unsigned int compareRank, int highlight)
{
    // Rows have no dialog until the board's Create has found its controls, so the call then does
    // nothing.
    if (!m_pDialog)
        return;
    // Clears the old highlight first, as the row is reused for page after page.
    m_pDialog->GetSurface()->clear();
    m_bHighlight = highlight != 0;
    if (m_bHighlight)
        for (const char* part : {"srfHighLightLeft", "srfHighLightCenter", "srfHighLightRight"})
            m_pDialog->AddSurface(rbb::Surface(part));
    // Has to be set before ShowCompare, which subtracts it.
    m_nRank = rank;
    m_byClass = charClass;
    m_apText[PART_RANK]->SetText(rank);
    m_apText[PART_NAME]->SetText(name ? name : L"");
    m_apText[PART_LEVEL]->SetText(level);
    m_apText[PART_GUILD]->SetText(guild ? guild : L"");
    m_apText[PART_POINT]->SetText(points);
    m_apText[PART_STRAIGHTWIN]->SetText(static_cast<int>(straightWins));
    m_pClass->ClearSurface();
    m_pClass->AddSurface(Logic_GetPCClassIconSurface(charClass, false));
    ShowCompare(static_cast<int>(compareRank));
    Show(true);
}

void CRankBattleRowItem::ShowCompare(int compareRank)
{
    m_pArrow->ClearSurface();
    m_nArrow = 0;
    // The rank arrives as an int, in which the marker reads as -1; the cast back makes the two
    // comparable.
    if (static_cast<std::uint32_t>(compareRank) == rbb::kNoCompare) {
        m_apText[PART_COMPARE]->SetText(L"-");
        return;
    }
    // Positive means the player has climbed, because a smaller rank is better. At rank 3 a compare
    // rank of 5 shows 2 with the up arrow, a compare rank of 1 shows 2 with the down arrow, and 3
    // shows 0 without an arrow.
    const int d = compareRank - m_nRank;
    m_apText[PART_COMPARE]->SetText(std::abs(d));
    if (d > 0) {
        m_pArrow->AddSurface(rbb::Surface("srfCompareUp"));
        m_nArrow = 1;
    } else if (d < 0) {
        m_pArrow->AddSurface(rbb::Surface("srfCompareDown"));
        m_nArrow = 2;
    }
}

// Rewrites the compare column alone. The difference is taken from the rank of the last SetItem, so
// the row must already hold the player the new compare rank belongs to.
void CRankBattleRowItem::SetCompareInfo(int compareRank)
{
    if (!m_pDialog)
        return;
    ShowCompare(compareRank);
    if (static_cast<std::uint32_t>(compareRank) == rbb::kNoCompare)
        Show(true);
}

// Leaves the row visible with dashes, or hidden if it was hidden. Resetting the class also turns
// off the tooltip, which tests for kNoClass.
void CRankBattleRowItem::ClearItem()
{
    if (!m_pDialog)
        return;
    m_pDialog->GetSurface()->clear();
    m_bHighlight = false;
    for (gui::CStaticBox* box : m_apText)
        box->SetText(L"---");
    m_pClass->ClearSurface();
    m_pArrow->ClearSurface();
    m_nArrow = 0;
    m_nRank = kNoRank;
    m_byClass = kNoClass;
}

void CRankBattleRowItem::Show(bool show)
{
    if (m_pDialog)
        m_pDialog->Show(show);
}

bool CRankBattleRowItem::IsShown() const
{
    return m_pDialog && m_pDialog->IsVisible();
}

std::wstring CRankBattleRowItem::GetText(int part) const
{
    // An index out of range, or a row not yet created, gives an empty text.
    return part >= 0 && part < PART_NUMS && m_apText[static_cast<std::size_t>(part)]
               ? m_apText[static_cast<std::size_t>(part)]->GetText()
               : std::wstring();
}

void CRankBattleRowItem::OnMouseEnterFromClass(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || m_byClass == kNoClass)
        return;
    const CRectangle r = m_pClass->GetScreenRect();
    std::wstring name = Logic_GetClassName(m_byClass);
    info->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_JUST_WTEXT, r.left, r.top, name.data(),
                         CRankBoardGui::kDialogId);
}

void CRankBattleRowItem::OnMouseLeaveFromClass(gui::CComponent*)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared, so it is closed only if this dialog was the last to ask for it;
    // another window's tooltip stays open.
    if (info && info->GetRequestGui() == CRankBoardGui::kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void CRankBattleBoard::Create(eBoardType type, CRankBoardGui* owner)
{
    m_eType = type;
    m_pOwner = owner;
    m_pdlgRankBattle = dynamic_cast<gui::CDialog*>(owner->GetComponent("dlgRankBattle"));
    m_pbtnPrev = dynamic_cast<gui::CButton*>(owner->GetComponent("btnRankBattlePrev"));
    m_pbtnNext = dynamic_cast<gui::CButton*>(owner->GetComponent("btnRankBattleNext"));
    m_pcbbSearchTitle = dynamic_cast<gui::CComboBox*>(owner->GetComponent("cbbSearchTitle"));
    m_pipbSearch = dynamic_cast<gui::CInputBox*>(owner->GetComponent("ipbRankBattleSearch"));
    m_pbtnSearch = dynamic_cast<gui::CButton*>(owner->GetComponent("btnRankBattleSearch"));
    // These six controls are required: if one is missing, no signal is connected and no row is
    // built. The column headings further down are optional and are skipped one by one.
    if (!m_pdlgRankBattle || !m_pbtnPrev || !m_pbtnNext || !m_pcbbSearchTitle || !m_pipbSearch || !m_pbtnSearch)
        return;
    m_pcbbSearchTitle->ClearAllItems();
    m_pcbbSearchTitle->AddItem(DisplayText("DST_RANKBOARD_RANKBATTLE_SUBJECT_RANK").c_str(), 0);
    m_pcbbSearchTitle->AddItem(DisplayText("DST_RANKBOARD_RANKBATTLE_SUBJECT_NAME").c_str(), 1);
    // Selected before SigSelected is connected, so OnSearchItemSelect does not run for it; the
    // input box is therefore prepared at the end of this method.
    m_pcbbSearchTitle->SelectItem(m_nSearchType, true);
    m_vecSlots.push_back(m_pbtnPrev->SigClicked().Connect(this, &CRankBattleBoard::OnClickedBtnPrev));
    m_vecSlots.push_back(m_pbtnNext->SigClicked().Connect(this, &CRankBattleBoard::OnClickedBtnNext));
    m_vecSlots.push_back(m_pbtnSearch->SigClicked().Connect(this, &CRankBattleBoard::OnClickedBtnSearch));
    m_vecSlots.push_back(m_pipbSearch->SigReturnPressed().Connect(this, &CRankBattleBoard::OnInputReturnSearch));
    m_vecSlots.push_back(m_pipbSearch->SigGotFocus().Connect(this, &CRankBattleBoard::OnIpbSearchGotFocus));
    m_vecSlots.push_back(m_pipbSearch->SigLostFocus().Connect(this, &CRankBattleBoard::OnIpbSearchLostFocus));
    m_vecSlots.push_back(m_pcbbSearchTitle->SigSelected().Connect(this, &CRankBattleBoard::OnSearchItemSelect));
    m_vecSlots.push_back(m_pcbbSearchTitle->SigListToggled().Connect(this, &CRankBattleBoard::OnSearchListToggled));
    m_pbtnPrev->SetText(DisplayText("DST_RANKBOARD_BOARD_PREV").c_str());
    m_pbtnNext->SetText(DisplayText("DST_RANKBOARD_BOARD_NEXT").c_str());
    const std::pair<const char*, const char*> headers[] = {
        {"stbRankBattleRank", "DST_RANKBOARD_RANKBATTLE_SUBJECT_RANK"},
        {"stbRankBattleName", "DST_RANKBOARD_RANKBATTLE_SUBJECT_NAME"},
        {"stbRankBattleLevel", "DST_RANKBOARD_RANKBATTLE_SUBJECT_LEVEL"},
        {"stbRankBattleClass", "DST_RANKBOARD_RANKBATTLE_SUBJECT_CLASS"},
        {"stbRankBattleGuildName", "DST_RANKBOARD_RANKBATTLE_SUBJECT_GUILD"},
        {"stbRankBattlePoint", "DST_RANKBOARD_RANKBATTLE_SUBJECT_POINT"},
        {"stbRankBattleStraightWin", "DST_RANKBOARD_RANKBATTLE_SUBJECT_STRAIGHTWIN"},
        {"stbRankBattleCompare", "DST_RANKBOARD_RANKBATTLE_SUBJECT_COMPARE"},
    };
    for (const auto& [name, key] : headers)
        if (auto* box = dynamic_cast<gui::CStaticBox*>(owner->GetComponent(name)))
            box->SetText(DisplayText(key).c_str());
    m_nCompareDay = 1;
    // The lines belong to this vector although the dialog is their parent, unlike the row widgets,
    // which are left to their parent.
    for (int k = 0; k < rbb::kUnderLines; ++k)
        m_vecUnderLines.push_back(std::make_unique<gui::CPanel>(CRectangle(8, 13 + 24 * k, 620, 14 + 24 * k),
                                                                m_pdlgRankBattle, rbb::Surfaces(),
                                                                rbb::Surface("srfUnderLine")));
    for (int i = 0; i < kRows; ++i)
        m_aRows[static_cast<std::size_t>(i)].Create(m_pdlgRankBattle, rbb::kRowTop + rbb::kRowStep * i);
    m_pipbSearch->Clear();
    m_pipbSearch->SetNumberOnly(m_nSearchType == 0);
}

void CRankBattleBoard::Destroy()
{
    m_vecSlots.clear();
    for (CRankBattleRowItem& row : m_aRows)
        row.Destroy();
    // Frees the lines here, so Destroy has to run while the dialog still exists; a parent that
    // went first would take its children with it.
    m_vecUnderLines.clear();
}

void CRankBattleBoard::Show(int show)
{
    // Opening blanks the rows until the next ApplyData fills them. Closing forgets the searched
    // name, so its highlight does not return; until then it is kept from page to page.
    if (show) {
        for (CRankBattleRowItem& row : m_aRows)
            row.ClearItem();
    } else {
        m_wstrSearchName.clear();
    }
    if (m_pdlgRankBattle)
        m_pdlgRankBattle->Show(show != 0);
}

void CRankBattleBoard::Enable(int enable)
{
    if (!m_pdlgRankBattle)
        return;
    m_pcbbSearchTitle->GetButton()->ClickEnable(enable);
    m_pbtnPrev->ClickEnable(enable);
    m_pbtnNext->ClickEnable(enable);
    m_pbtnSearch->ClickEnable(enable);
    m_pipbSearch->Enable(enable != 0);
    // Comes after the general enabling and overrides it, as there is no page before page 0.
    if (m_nCurrentPage == 0)
        m_pbtnPrev->ClickEnable(0);
    // This is where a stored reply reaches the screen. ApplyData does not reset the state, so
    // enabling again without a new reply applies the same state once more.
    if (enable)
        ApplyData();
}

void CRankBattleBoard::RequestPage(int page)
{
    // The compare day is the one from the last reply that carried it, or 1 at the start. Without a
    // packet generator nothing is sent.
    if (CChatPacketGenerator* chat = rbb::Chat())
        chat->SendRankBattle_Rank_List_Req(page, static_cast<std::int8_t>(m_nCompareDay));
}

void CRankBattleBoard::CurrentPage()
{
    RequestPage(m_nCurrentPage);
}

void CRankBattleBoard::OnClickedBtnPrev(gui::CComponent*)
{
    if (m_nCurrentPage <= 0) {
        rbb::Alarm("DST_RANKBOARD_BOARD_MSGBOX_TOPPAGE");
        return;
    }
    // m_nCurrentPage is not changed here; it moves when the reply arrives, so a page that turns
    // out to be empty leaves the board where it was.
    RequestPage(m_nCurrentPage - 1);
    m_pOwner->DisableAllButton();
}

void CRankBattleBoard::OnClickedBtnNext(gui::CComponent*)
{
    // The last page is not known in advance. A request beyond it comes back without records and
    // ends in STATE_EMPTY_PAGE.
    RequestPage(m_nCurrentPage + 1);
    m_pOwner->DisableAllButton();
}

void CRankBattleBoard::OnClickedBtnSearch(gui::CComponent*)
{
    Search();
}

void CRankBattleBoard::OnInputReturnSearch()
{
    Search();
}

void CRankBattleBoard::Search()
{
    // The return key reaches this method without passing a button, so the wait for a pending reply
    // has to be checked here.
    if (!m_pOwner->IsEnableButton() || !m_pipbSearch)
        return;
    const std::wstring input = m_pipbSearch->GetText() ? m_pipbSearch->GetText() : L"";
    if (input.empty()) {
        rbb::Alarm("DST_RANKBOARD_BOARD_MSGBOX_INPUTSEARCH");
        return;
    }
    // Type 1 searches by name, and the reply tells which page the character is on. Type 0 takes
    // the input as a rank and works out the page itself.
    if (m_nSearchType == 1) {
        if (CChatPacketGenerator* chat = rbb::Chat())
            chat->SendRankBattle_Rank_Find_Character_Req(m_nCurrentPage, static_cast<std::int8_t>(m_nCompareDay),
                                                         input.c_str());
        m_pOwner->DisableAllButton();
        return;
    }
    const long n = std::wcstol(input.c_str(), nullptr, 10);
    // Text that is no number reads as 0 and, like a zero or negative rank, is dropped without a
    // message.
    if (n <= 0)
        return;
    // Ranks start at 1, pages and rows at 0, hence the n - 1. Rank 1 is page 0, row 0; rank kRows
    // is the last row of page 0; rank kRows + 1 is page 1, row 0.
    m_nSearchRow = static_cast<int>((n - 1) % kRows);
    m_nSearchPage = static_cast<int>((n - 1) / kRows);
    // Tells ApplyData to highlight by row position instead of by name, and to treat an empty page
    // as a failed search.
    m_bRankSearch = true;
    RequestPage(m_nSearchPage);
    m_pOwner->DisableAllButton();
}

void CRankBattleBoard::OnIpbSearchGotFocus()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = 1;
}

void CRankBattleBoard::OnIpbSearchLostFocus()
{
    if (CVyrGlobal* global = CVyrGlobal::GetInstance())
        global->m_bTextInputFocus = 0;
}

void CRankBattleBoard::OnSearchItemSelect(int index)
{
    m_nSearchType = index;
    // The old input is thrown away because a name makes no sense as a rank; digits alone are
    // accepted for index 0.
    m_pipbSearch->Clear();
    m_pipbSearch->SetNumberOnly(index == 0);
}

void CRankBattleBoard::OnSearchListToggled(int, gui::CComponent* list)
{
    // Brings the opened list in front of the controls it drops over.
    if (list)
        list->Raise();
}

// Works in two levels: the entry at offset holds the records back to back, and each record holds
// the offsets of its name and guild entries in the same data. A text whose entry cannot be read
// becomes empty while the rest of the row is kept.
std::vector<stRANKROWDATA> CRankBattleBoard::DecodeRecords(const void* block, std::uint16_t offset, int count, int page)
{
    std::vector<stRANKROWDATA> records;
    const std::span<const std::uint8_t> data = rbb::BlockData(block);
    const std::span<const std::uint8_t> entry = rbb::Entry(data, offset);
    const int present = static_cast<int>(entry.size() / rbb::kRecordBytes);
    // The smallest of three limits counts: the number announced, the whole records present in the
    // entry, and the rows on the board. An entry of two and a half records gives at most two rows.
    for (int m = 0; m < std::min({count, present, kRows}); ++m) {
        const auto record = rbb::Read<sRANKBATTLE_RANK_ENTRY>(entry, static_cast<std::size_t>(m) * rbb::kRecordBytes);
        stRANKROWDATA row;
        // The record carries no rank, so it follows from the position: on page 2 the first record
        // has rank 2 * kRows + 1.
        row.nRank = page * kRows + m + 1;
        row.wstrName = rbb::EntryText(rbb::Entry(data, record.wCharName));
        row.nLevel = record.byLevel;
        row.byClass = record.byClass;
        row.wstrGuildName = rbb::EntryText(rbb::Entry(data, record.wGuildName));
        row.nPoint = record.nPoint;
        row.wStraightWinCount = record.wStraightWinCount;
        row.dwCompareRank = record.dwCompareRank;
        records.push_back(std::move(row));
    }
    return records;
}

void CRankBattleBoard::MessageProc(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    const auto store = [this](const void* block, std::uint16_t offset, int count, int page) {
        const std::vector<stRANKROWDATA> records = DecodeRecords(block, offset, count, page);
        // The count is that of the decoded rows, not the announced one. Older rows may remain in
        // m_aData behind it, so readers must stop at m_nCount.
        m_nCount = static_cast<int>(records.size());
        std::copy(records.begin(), records.end(), m_aData.begin());
        return m_nCount;
    };
    if (msg.Id == g_EventRankBattleRankListRes) {
        const auto& list = *static_cast<const SVyrEventRankBattleRankListRes*>(msg.pData);
        if (list.byInfoCount == 0) {
            // Page, compare day and rows keep their old values, so previous and next still count
            // from the last page that had data. Page 0 without records means an empty ranking; a
            // later one means a page past the end.
            m_eDataState = list.dwPage == 0 ? STATE_EMPTY_FIRST : STATE_EMPTY_PAGE;
            return;
        }
        m_nCurrentPage = static_cast<int>(list.dwPage);
        m_nCompareDay = list.byCompareDay;
        // Despite its name wCount is passed as the offset of the record entry; byInfoCount is the
        // number of records.
        m_eDataState = store(list.pData, list.wCount, list.byInfoCount, m_nCurrentPage) ? STATE_LIST : STATE_EMPTY_PAGE;
    } else if (msg.Id == g_EventRankBattleRankFindCharacterRes) {
        const auto& find = *static_cast<const SVyrEventRankBattleRankFindCharacterRes*>(msg.pData);
        // Unlike an empty list reply, a failed search still takes over the page and the day from
        // the reply.
        m_nCurrentPage = static_cast<int>(find.dwPage);
        m_nCompareDay = find.byCompareDay;
        const bool readable = !rbb::Entry(rbb::BlockData(find.pData), find.wCount).empty();
        if (readable && find.byInfoCount > 0) {
            m_wstrSearchName = find.pwsCharName ? find.pwsCharName : L"";
            // Decoded names stop at kNameUnits, so a longer search name could never equal one and
            // nothing would be highlighted.
            if (m_wstrSearchName.size() > kNameUnits)
                m_wstrSearchName.resize(kNameUnits);
            store(find.pData, find.wCount, find.byInfoCount, m_nCurrentPage);
            m_eDataState = STATE_LIST;
        } else {
            m_eDataState = STATE_SEARCH_FAIL;
        }
    } else if (msg.Id == g_EventRankBattleRankCompareDayRes) {
        const auto& compare = *static_cast<const SVyrEventRankBattleRankCompareDayRes*>(msg.pData);
        m_nCurrentPage = static_cast<int>(compare.dwPage);
        m_nCompareDay = compare.byCompareDay;
        const std::span<const std::uint8_t> entry = rbb::Entry(rbb::BlockData(compare.pData), compare.wCount);
        if (entry.empty()) {
            m_eDataState = STATE_EMPTY_PAGE;
        } else if (compare.bIsFullList) {
            store(compare.pData, compare.wCount, compare.byInfoCount, m_nCurrentPage);
            m_eDataState = STATE_LIST;
        } else {
            // A short reply holds bare 32-bit ranks, one for each row in display order, so an
            // entry of 20 bytes holds five. Only the compare ranks are replaced; names, points and
            // m_nCount stay from the last full list.
            const int ranks = std::min(
                {static_cast<int>(compare.byInfoCount), static_cast<int>(entry.size() / rbb::kCompareBytes), kRows});
            for (int m = 0; m < ranks; ++m)
                m_aData[static_cast<std::size_t>(m)].dwCompareRank =
                    rbb::Read<std::uint32_t>(entry, static_cast<std::size_t>(m) * rbb::kCompareBytes);
            m_eDataState = STATE_COMPARE;
        }
    }
}

void CRankBattleBoard::ApplyData()
{
    // The rows are updated whether the board is open or not; the flag only holds back the alarms.
    const bool shown = m_pOwner && m_pOwner->IsShow();
    switch (m_eDataState) {
    case STATE_LIST:
        for (int i = 0; i < m_nCount; ++i) {
            const stRANKROWDATA& d = m_aData[static_cast<std::size_t>(i)];
            // After a rank search the row position decides, otherwise the searched name. An empty
            // search name must not match, or rows with an empty name would light up.
            const bool highlight =
                m_bRankSearch ? i == m_nSearchRow : !m_wstrSearchName.empty() && d.wstrName == m_wstrSearchName;
            m_aRows[static_cast<std::size_t>(i)].SetItem(d.nRank, d.wstrName.c_str(), d.nLevel, d.byClass,
                                                         d.wstrGuildName.c_str(), d.nPoint, d.wStraightWinCount,
                                                         d.dwCompareRank, highlight);
        }
        // The mark is good for one page; if it stayed set, the same row would be highlighted on
        // the next page too.
        m_bRankSearch = false;
        // A short page hides the rows behind its last record; SetItem shows them again when a
        // fuller page arrives.
        for (int i = m_nCount; i < kRows; ++i)
            m_aRows[static_cast<std::size_t>(i)].Show(false);
        break;
    case STATE_COMPARE:
        // Relies on an earlier STATE_LIST pass having filled these rows, since SetCompareInfo
        // measures against the rank stored there.
        for (int i = 0; i < m_nCount; ++i)
            m_aRows[static_cast<std::size_t>(i)].SetCompareInfo(
                static_cast<int>(m_aData[static_cast<std::size_t>(i)].dwCompareRank));
        break;
    case STATE_EMPTY_FIRST:
    case STATE_SEARCH_FAIL:
        if (shown)
            rbb::Alarm("DST_RANKBOARD_BOARD_MSGBOX_NODATA");
        break;
    case STATE_EMPTY_PAGE:
        // The same empty page has two meanings: after a rank search the rank does not exist, after
        // a page turn there is no further page. The rows on screen are left as they were.
        if (m_bRankSearch) {
            if (shown)
                rbb::Alarm("DST_RANKBOARD_BOARD_MSGBOX_NODATA");
            m_bRankSearch = false;
        } else if (shown) {
            rbb::Alarm("DST_RANKBOARD_BOARD_MSGBOX_NOTPAGE");
        }
        break;
    }
}
