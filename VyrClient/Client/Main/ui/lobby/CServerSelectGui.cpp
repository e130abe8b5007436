// The server farm list: rows built from the lobby manager, sorting, the bars
// that follow the mouse, and the confirm and cancel that drive the stage.
#include "VyrClient/Client/Main/ui/lobby/CServerSelectGui.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/protocol/character/CLobbyPacketGenerator.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/global/VyrStageLink.h"
#include "core/RwsDebugStream.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "presentation/core/QelPLEvent.h"

namespace {

// Measured from the root's top left corner. With the 24 pixel pitch, row 0 spans y 108 to 132 and
// its label starts at 115; changing one of the two tops alone shifts the text against the bars.
constexpr int kRowTop = 108;
constexpr int kBarLeft = 22;
constexpr int kLabelTop = 115;
constexpr unsigned int kFocusColor = 0xFFFFFF;
constexpr unsigned int kDownColor = 0xC1C1C1;
constexpr unsigned short kPriority = 0x8000;

gui::CStaticBox* MakeLabel(gui::CComponent* parent, const CRectangle& rect, unsigned int style)
{
    auto* label = new gui::CStaticBox(rect, parent, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
    char face[] = "Default";
    label->CreateFontStd(face, 90, 0);
    return label;
}

void SetSurfaceOf(CSurfaceGui& surface, const char* name)
{
    if (gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager())
        surface.SetSurface(surfaces->GetSurface("ServerSelect.srf", name));
}

} // namespace

bool CServerSelectGui::CServerListSort::CompareAscentName(const CServerItem* a, const CServerItem* b)
{
    // Equal names must compare false in both directions, since std::stable_sort needs a strict
    // ordering. The order is by character code, so "Zeta" comes before "alpha".
    return std::wcscmp(a->wszName, b->wszName) < 0;
}
bool CServerSelectGui::CServerListSort::CompareDecentName(const CServerItem* a, const CServerItem* b)
{
    return std::wcscmp(a->wszName, b->wszName) > 0;
}
bool CServerSelectGui::CServerListSort::CompareAscentCharacter(const CServerItem* a, const CServerItem* b)
{
    return a->byCharCount < b->byCharCount;
}
bool CServerSelectGui::CServerListSort::CompareDecentCharacter(const CServerItem* a, const CServerItem* b)
{
    return a->byCharCount > b->byCharCount;
}
bool CServerSelectGui::CServerListSort::CompareAscentState(const CServerItem* a, const CServerItem* b)
{
    // The load number decides, not the text in the state column: a locked farm with load 10 comes
    // before an open one with load 60.
    return a->uiLoad < b->uiLoad;
}
bool CServerSelectGui::CServerListSort::CompareDecentState(const CServerItem* a, const CServerItem* b)
{
    return a->uiLoad > b->uiLoad;
}

CServerSelectGui::CServerSelectGui(const char* name) : RowListDialog(name, kRows) {}

CServerSelectGui::~CServerSelectGui()
{
    if (m_bLinked)
        Destroy();
}

// Returns 0 when the base creation fails or the form has no dlgMain, otherwise 1. A missing button
// or scroll bar is no failure: its pointer stays null, and later code tests for that. The dialog
// ends up hidden until HandleEvents shows it.
int CServerSelectGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\ServerSelect.srf", "gui\\ServerSelect.frm"))
        return 0;
    CQelPLGuiManager* manager = CQelPLGuiManager::GetInstance();
    CreateComponents(manager->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;

    m_pTitle = MakeLabel(m_pRoot, CRectangle(52, 6, 172, 26), gui::CStaticBox::TEXT_STYLE_LEFT);
    m_pTitle->SetText(DisplayText("DST_LOBBY_CHOICE_SERVER").c_str());
    m_pHint = MakeLabel(m_pRoot, CRectangle(195, 41, 395, 55), gui::CStaticBox::TEXT_STYLE_RIGHT);
    m_pHint->SetText(DisplayText("DST_LOBBY_YOU_CAN_CHOICE_SERVER").c_str());
    m_pHint->Enable(false);

    // Finds a button by name, dresses it and keeps its click connection in the given slot. A name
    // that is missing or belongs to another kind of component gives null and leaves the slot as it
    // was.
    auto button = [this](const char* name, const char* caption, void (CServerSelectGui::*handler)(gui::CComponent*),
                         gui::CSlot& slot) {
        auto* b = dynamic_cast<gui::CButton*>(GetComponent(name));
        if (!b)
            return b;
        b->SetTextFocusColor(kFocusColor);
        b->SetTextDownColor(kDownColor);
        b->SetText(DisplayText(caption).c_str());
        slot = b->SigClicked().Connect(this, handler);
        return b;
    };
    m_pServerButton = button("btnServer", "DST_LOBBY_SERVER", &CServerSelectGui::OnClickedServerButton, m_slotServer);
    m_pCharButton = button("btnChar", "DST_LOBBY_CHAR", &CServerSelectGui::OnClickedCharacterButton, m_slotChar);
    m_pStateButton = button("btnState", "DST_LOBBY_STATE", &CServerSelectGui::OnClickedServerStateButton, m_slotState);
    m_pScrollBar = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    if (m_pScrollBar) {
        m_slotScroll = m_pScrollBar->SigValueChanged().Connect(this, &CServerSelectGui::OnScrollChanged);
        m_slotSlider = m_pScrollBar->SigSliderMoved().Connect(this, &CServerSelectGui::OnScrollChanged);
    }
    m_pOkButton = button("btnOk", "DST_LOBBY_OK", &CServerSelectGui::OnClickedOKButton, m_slotOk);
    m_pCancelButton = button("btnCancel", "DST_LOBBY_CANCLE2", &CServerSelectGui::OnClickedCancleButton, m_slotCancel);

    // The surfaces must be set before LocateComponent runs, because it reads the arrows' widths
    // and heights to build their rectangles.
    SetSurfaceOf(m_srfNameUp, "srfUpArrow");
    SetSurfaceOf(m_srfNameDown, "srfDownArrow");
    SetSurfaceOf(m_srfCharUp, "srfUpArrow");
    SetSurfaceOf(m_srfCharDown, "srfDownArrow");
    SetSurfaceOf(m_srfStateUp, "srfUpArrow");
    SetSurfaceOf(m_srfStateDown, "srfDownArrow");
    SetSurfaceOf(m_srfFocusBar, "srfFocusBar");
    SetSurfaceOf(m_srfSelectBar, "srfSelectBar");
    SetSurfaceOf(m_srfDownBar, "srfDownBar");

    Show(false);
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    LocateComponent(global ? global->m_iClientWidth : 0, global ? global->m_iClientHeight : 0);

    // Taken from the GUI manager rather than the root, so ScrollByWheel has to drop the moves that
    // do not concern this dialog.
    m_slotWheel = manager->GetGuiManager()->SigCaptureWheelMove().Connect(this, &CServerSelectGui::OnCaptureWheelMove);
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CServerSelectGui::OnMouseDown);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CServerSelectGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMouseMove().Connect(this, &CServerSelectGui::OnMouseMove);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CServerSelectGui::OnMouseLeave);
    // The arrows and bars are surfaces held by the dialog, not components of the form, so they are
    // drawn on the hint's paint signal.
    m_slotPaint = m_pHint->SigPaint().Connect(this, &CServerSelectGui::OnPostPaint);

    LinkMsg(g_EventCharStageStateEnter, nullptr, kPriority);
    LinkMsg(g_EventCharStageStateExit, nullptr, kPriority);
    LinkMsg(g_EventLobbyMessage, nullptr, kPriority);
    LinkMsg(g_EventResize, nullptr, kPriority);
    m_bLinked = true;
    return 1;
}

void CServerSelectGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventCharStageStateEnter);
        UnLinkMsg(g_EventCharStageStateExit);
        UnLinkMsg(g_EventLobbyMessage);
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    // The connections are dropped before DestroyComponents removes the components they hang on.
    for (gui::CSlot* slot :
         {&m_slotServer, &m_slotChar, &m_slotState, &m_slotOk, &m_slotCancel, &m_slotScroll, &m_slotSlider,
          &m_slotWheel, &m_slotDown, &m_slotUp, &m_slotMove, &m_slotLeave, &m_slotPaint})
        *slot = gui::CSlot();
    // The labels are children of the root: the component tree frees them.
    for (CServerItem* item : m_listServer)
        delete item;
    m_listServer.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pRoot = nullptr;
    m_pTitle = m_pHint = nullptr;
}

// Sorting, OK and Cancel ask this first, so a click while the stage is in any other state does
// nothing.
bool CServerSelectGui::InServerIdle()
{
    return Vyr_CharStageCurrentState() == CHAR_STAGE_STATE_SERVER_IDLE;
}

CServerSelectGui::CServerItem* CServerSelectGui::ItemAt(int index) const
{
    // The index counts entries in their present sort order, not window rows. Out of range gives
    // null, so callers can pass an unchecked sum of row and scroll value.
    if (index < 0 || index >= static_cast<int>(m_listServer.size()))
        return nullptr;
    return *std::next(m_listServer.begin(), index);
}

void CServerSelectGui::LocateComponent(int width, int height)
{
    if (!m_pRoot)
        return;
    const CRectangle rect = m_pRoot->GetPosition();
    const int x = (width - rect.GetWidth()) / 2;
    const int y = (height - rect.GetHeight()) / 2;
    m_pRoot->SetPosition(x, y);
    auto arrows = [x, y](gui::CButton* b, CSurfaceGui& up, CSurfaceGui& down) {
        if (!b)
            return;
        // The button's position is taken relative to the root, so the root's x is added. With x
        // 300 and a button ending at 180, the arrow starts at 462, 18 pixels before the button's
        // right edge.
        const int left = x - 18 + b->GetPosition().right;
        up.SetRectWH(left, y + 79, up.GetWidth(), up.GetHeight());
        down.SetRectWH(left, y + 79, down.GetWidth(), down.GetHeight());
    };
    arrows(m_pServerButton, m_srfNameUp, m_srfNameDown);
    arrows(m_pCharButton, m_srfCharUp, m_srfCharDown);
    arrows(m_pStateButton, m_srfStateUp, m_srfStateDown);
    UpdateList(ScrollValue());
    // The labels move with the root, but the selection bar lies in screen coordinates and has to
    // be placed anew. Selection 12 at scroll value 5 goes to row 7. An index with no entry behind
    // it, as after a rebuild with fewer farms, clears the selection.
    const std::uint8_t row = static_cast<std::uint8_t>(m_bySelectIndex - ScrollValue());
    if (row != kNone && ItemAt(row + ScrollValue()))
        PlaceBar(m_srfSelectBar, row);
    else
        m_bySelectIndex = kNone;
}

// Appends without emptying the list, so DestroyServerInfo has to run first or the farms would
// appear twice. UpdateList must follow, to hide the rows beyond the window.
void CServerSelectGui::CreateServerInfo()
{
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    if (!lobbies || !m_pRoot)
        return;
    // The manager keeps its farms by ascending id.
    int i = 0;
    // Tries the ids 0 to 254 and skips the unused ones. The row counter advances for found farms
    // alone, so ids 3 and 7 land in rows 0 and 1.
    for (int id = 0; id < 255; ++id) {
        CLobby* lobby = lobbies->GetLobby(static_cast<std::uint8_t>(id));
        if (!lobby)
            continue;
        auto* item = new CServerItem;
        const int top = kLabelTop + kRowPitch * i;
        item->pName = MakeLabel(m_pRoot, CRectangle(50, top, 180, top + 14), gui::CStaticBox::TEXT_STYLE_LEFT);
        item->pCharCount = MakeLabel(m_pRoot, CRectangle(210, top, 250, top + 14), gui::CStaticBox::TEXT_STYLE_CENTER);
        item->pState = MakeLabel(m_pRoot, CRectangle(292, top, 392, top + 14), gui::CStaticBox::TEXT_STYLE_CENTER);
        for (gui::CStaticBox* label : {item->pName, item->pCharCount, item->pState})
            label->Enable(false);
        item->pName->SetText(lobby->GetServerFarmName());
        item->pCharCount->SetText(static_cast<int>(lobby->GetCharacterCount()));
        item->byServerFarmId = lobby->GetServerFarmId();
        // wcsncpy writes no terminator when the name has 32 or more characters; the next line
        // supplies it, and wcscmp in the sort relies on it.
        std::wcsncpy(item->wszName, lobby->GetServerFarmName(), 32);
        item->wszName[32] = L'\0';
        item->byCharCount = lobby->GetCharacterCount();
        item->uiLoad = lobby->GetServerLoad();
        SetState(item, lobby);
        m_listServer.push_back(item);
        ++i;
    }
}

// Deletes the labels along with the items, because the root outlives a rebuild and would otherwise
// keep the old rows.
void CServerSelectGui::DestroyServerInfo()
{
    for (CServerItem* item : m_listServer) {
        delete item->pName;
        delete item->pCharCount;
        delete item->pState;
        delete item;
    }
    m_listServer.clear();
}

// The status decides first, and the load matters in status 0 alone. Serves new rows and refreshes
// alike, so text and colour are set together and nothing of the former state remains.
void CServerSelectGui::SetState(CServerItem* item, CLobby* record)
{
    if (!item || !record || !item->pState)
        return;
    const char* key = nullptr;
    unsigned int colour = 0x59FF5E;
    switch (record->GetServerStatus()) {
    case 2: key = "DST_LOBBY_SERVER_LOCK", colour = 0xD47D17; break;
    case 1: key = "DST_LOBBY_SERVER_CHECK", colour = 0x2D0FD4; break;
    case 0: {
        // The load is compared whole: 300 is busy, not a small number.
        const std::uint32_t load = record->GetServerLoad();
        // The upper bounds are exclusive: 49 is not busy, 50 to 79 normal, 80 to 99 busy, and 100
        // or more excess.
        key = load < 50    ? "DST_LOBBY_SERVER_NOT_BUSY"
              : load < 80  ? "DST_LOBBY_SERVER_NORMAL"
              : load < 100 ? "DST_LOBBY_SERVER_BUSY"
                           : "DST_LOBBY_SERVER_EXCESS";
        break;
    }
    // Leaves while key is still null, so the label keeps its former text and colour.
    default: RWS_ASSERT(false, "Wrong server status"); return;
    }
    item->pState->SetTextColor(colour, 1);
    item->pState->SetText(DisplayText(key).c_str());
}

// The parameter is the index of the entry shown in row 0. Items outside the window are hidden, the
// others placed by row: with first 3, entry 5 gets row 2 and top 115 + 48 = 163. Has to run after
// a change of the list, its order or the scroll value, or the labels stay where they were.
void CServerSelectGui::UpdateList(int first)
{
    const int count = static_cast<int>(m_listServer.size());
    if (m_pScrollBar)
        m_pScrollBar->Show(count > kRows);
    if (count <= kRows)
        first = 0;
    int index = 0;
    for (CServerItem* item : m_listServer) {
        const int row = index - first;
        const bool shown = row >= 0 && row < kRows;
        for (gui::CStaticBox* label : {item->pName, item->pCharCount, item->pState})
            label->Show(shown);
        if (shown) {
            const int top = kLabelTop + kRowPitch * row;
            item->pName->SetPosition(50, top);
            item->pCharCount->SetPosition(210, top);
            item->pState->SetPosition(292, top);
        }
        ++index;
    }
    if (!m_pScrollBar)
        return;
    // The largest value puts the last entry in the bottom row: 14 farms give 4, showing entries 4
    // to 13. Set before the value, so the range is current when the value arrives.
    if (count > kRows)
        m_pScrollBar->SetMaxValue(count - kRows);
    m_pScrollBar->SetValue(first, 1);
}

// Answers with a window row whether or not an entry stands there; PressRow and SelectRow check
// that themselves.
std::uint8_t CServerSelectGui::RowAt(int x, int y) const
{
    if (x < kBarLeft || x > m_srfFocusBar.GetWidth())
        return kNone;
    // Both edges count, so y 132 fits rows 0 and 1 and the loop settles on row 0. The last edge,
    // 348, still belongs to row 9.
    for (int r = 0; r < kRows; ++r)
        if (y >= kRowTop + kRowPitch * r && y <= kRowTop + kRowPitch * (r + 1))
            return static_cast<std::uint8_t>(r);
    return kNone;
}

void CServerSelectGui::PlaceBar(CSurfaceGui& bar, std::uint8_t row)
{
    if (!m_pRoot)
        return;
    // The root's place on the screen is added: at screen top 200, row 2 starts at 200 + 108 + 48 =
    // 356. The bars share the focus bar's size, so they cover the same area of a row.
    const CRectangle screen = m_pRoot->GetScreenRect();
    bar.SetRectWH(screen.left + kBarLeft, screen.top + kRowTop + kRowPitch * row, m_srfFocusBar.GetWidth(),
                  m_srfFocusBar.GetHeight());
}

void CServerSelectGui::CalcDownBarPosition(unsigned char row)
{
    PressRow(row);
}

// The highlighted row stays the one OK confirms.
void CServerSelectGui::OnScrollChanged(int value)
{
    FollowScroll(value);
}

// The flag holds the direction of the coming click and is flipped after use. It starts at 0, so
// the first click on a column sorts descending and the second ascending.
void CServerSelectGui::SortBy(int& ascent, bool (*ascending)(const CServerItem*, const CServerItem*),
                              bool (*descending)(const CServerItem*, const CServerItem*))
{
    if (!InServerIdle())
        return;
    // std::stable_sort needs random access, which std::list lacks, hence the detour through a
    // vector. Equal entries keep their order: sort by name, then by characters, and farms with the
    // same count remain in name order.
    std::vector<CServerItem*> rows(m_listServer.begin(), m_listServer.end());
    std::stable_sort(rows.begin(), rows.end(), ascent ? ascending : descending);
    m_listServer.assign(rows.begin(), rows.end());
    ascent = !ascent;
    UpdateList(ScrollValue());
}

void CServerSelectGui::OnClickedServerButton(gui::CComponent*)
{
    SortBy(m_bNameAscent, &CServerListSort::CompareAscentName, &CServerListSort::CompareDecentName);
}

void CServerSelectGui::OnClickedCharacterButton(gui::CComponent*)
{
    SortBy(m_bCharAscent, &CServerListSort::CompareAscentCharacter, &CServerListSort::CompareDecentCharacter);
}

void CServerSelectGui::OnClickedServerStateButton(gui::CComponent*)
{
    SortBy(m_bStateAscent, &CServerListSort::CompareAscentState, &CServerListSort::CompareDecentState);
}

void CServerSelectGui::OnClickedOKButton(gui::CComponent*)
{
    if (!InServerIdle())
        return;
    // The index already contains the scroll value, so none is added here.
    CServerItem* item = m_bySelectIndex == kNone ? nullptr : ItemAt(m_bySelectIndex);
    if (!item) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_LOBBY_MUST_CHOICE_SERVER");
        return;
    }
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    if (!lobbies || lobbies->GetLobbyCount() == 0) {
        Vyr_CharStageReservateState(CHAR_STAGE_STATE_SELECT_ENTER);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_EXIT);
        return;
    }
    // Set before the stage is changed, because the exit branch of HandleEvents asks for this
    // handle and sends its event when there is none.
    lobbies->SetSelectedServerHandle(item->byServerFarmId);
    CLobby* lobby = lobbies->GetLobby(item->byServerFarmId);
    // No characters and no channels together call for a load request and a waiting state instead
    // of the exit. A farm with channels but no characters goes on to the selection directly.
    if (lobby && lobby->GetCharacterCount() == 0 && lobby->GetChannelCount() == 0) {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CLobbyPacketGenerator* sender = global ? global->GetLobbyPacketGenerator() : nullptr)
            sender->SendCharLoadReq(global->m_uiAccountId, item->byServerFarmId);
        lobbies->SetWaitCharacterInfo(1);
        Vyr_CharStageChangeState(CHAR_STAGE_STATE_SELECT_INFOMATION_FROM_SERVER_LIST);
        return;
    }
    Vyr_CharStageReservateState(CHAR_STAGE_STATE_SELECT_ENTER);
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_EXIT);
}

// With a farm already chosen, Cancel just leaves the list and that choice stands. With none, a
// disconnect is requested and the return to the login is reserved before the exit.
void CServerSelectGui::OnClickedCancleButton(gui::CComponent*)
{
    if (!InServerIdle())
        return;
    CLobbyManager* lobbies = CLobbyManager::GetInstance();
    if (!lobbies || lobbies->GetSelectedServerHandle() == kNone) {
        CVyrGlobal* global = CVyrGlobal::GetInstance();
        if (CLobbyPacketGenerator* sender = global ? global->GetLobbyPacketGenerator() : nullptr)
            sender->SendCharDisconnectReq(false);
        Vyr_CharStageReservateState(CHAR_STAGE_STATE_RETURN_LOGIN);
    }
    Vyr_CharStageChangeState(CHAR_STAGE_STATE_SERVER_EXIT);
}

void CServerSelectGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    ScrollByWheel(delta, pos);
}

// A press marks the row and the selection follows on release, except that a key state of 2 selects
// and confirms at once.
void CServerSelectGui::OnMouseDown(const CKey& key)
{
    const std::uint8_t row = RowAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
    m_byPressRow = row;
    if (row == kNone)
        return;
    m_srfDownBar.Show(true);
    CalcDownBarPosition(row);
    if (key.m_nState != 2)
        return;
    m_srfSelectBar.Show(true);
    SelectRow(row);
    // Reads the selection, so SelectRow has to come first; over a row without an entry there is
    // none, and the alarm appears instead.
    OnClickedOKButton(nullptr);
    // Forgets the press, so the release that follows does not select a second time.
    m_byDownIndex = kNone;
    m_byPressRow = kNone;
}

void CServerSelectGui::OnMouseUp(const CKey& key)
{
    m_byDownIndex = kNone;
    // Press and release must hit the same row: pressing row 3 and letting go over row 4 keeps the
    // earlier selection.
    if (m_byPressRow != kNone && RowAt(static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)) == m_byPressRow) {
        m_srfSelectBar.Show(true);
        SelectRow(m_byPressRow);
    }
    m_byPressRow = kNone;
}

void CServerSelectGui::OnMouseMove(int, int x, int y)
{
    const std::uint8_t row = RowAt(x, y);
    if (row == kNone) {
        m_byFocusIndex = kNone;
        return;
    }
    m_srfFocusBar.Show(true);
    PlaceBar(m_srfFocusBar, row);
    // Kept as an entry index like the other two, so RenderBars can compare them: row 2 at scroll
    // value 5 gives 7.
    m_byFocusIndex = static_cast<std::uint8_t>(row + ScrollValue());
}

void CServerSelectGui::OnMouseLeave(gui::CComponent*)
{
    ForgetPointer();
}

void CServerSelectGui::OnPostPaint()
{
    (m_bNameAscent ? m_srfNameUp : m_srfNameDown).Render();
    (m_bCharAscent ? m_srfCharUp : m_srfCharDown).Render();
    (m_bStateAscent ? m_srfStateUp : m_srfStateDown).Render();
    RenderBars();
}

void CServerSelectGui::HandleEvents(RWS::CMsg& msg)
{
    // The branches below cast and read the data, so a message without any is dropped first.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventCharStageStateEnter.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateEnter*>(msg.pData)->byState;
        const bool idle = state == CHAR_STAGE_STATE_SERVER_IDLE;
        if (m_pHint)
            m_pHint->Enable(idle);
        for (gui::CButton* b : {m_pServerButton, m_pCharButton, m_pStateButton, m_pOkButton, m_pCancelButton})
            if (b)
                b->ClickEnable(idle ? 1 : 0);
        if (state == CHAR_STAGE_STATE_SERVER_ENTER) {
            CLobbyManager* lobbies = CLobbyManager::GetInstance();
            // A single farm with none chosen keeps the list hidden; two farms, or one that is
            // already chosen, show it.
            const bool machineChooses =
                lobbies && lobbies->GetLobbyCount() == 1 && lobbies->GetSelectedServerHandle() == kNone;
            if (!machineChooses)
                Show(true);
        }
    } else if (msg.Id == g_EventCharStageStateExit.GetRegisteredMsgs()) {
        const int state = static_cast<const SVyrCharStageStateExit*>(msg.pData)->byState;
        if (state != CHAR_STAGE_STATE_SERVER_EXIT)
            return;
        CLobbyManager* lobbies = CLobbyManager::GetInstance();
        // Reached after Cancel with no farm chosen, and after OK when the manager has no farms and
        // none was chosen before.
        if (!lobbies || lobbies->GetSelectedServerHandle() == kNone)
            CVyrEventGenerator::LobbyEvent(8, 0, 0);
        Show(false);
    } else if (msg.Id == g_EventLobbyMessage.GetRegisteredMsgs()) {
        const auto* lobbyMsg = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
        // Message 0 rebuilds the rows, message 2 refreshes one farm's labels in place and leaves
        // order, scroll value and selection alone.
        if (lobbyMsg->byMessage == 0) {
            DestroyServerInfo();
            CreateServerInfo();
            UpdateList(ScrollValue());
        } else if (lobbyMsg->byMessage == 2) {
            const auto farm = static_cast<std::uint8_t>(lobbyMsg->fValue);
            CLobbyManager* lobbies = CLobbyManager::GetInstance();
            CLobby* lobby = lobbies ? lobbies->GetLobby(farm) : nullptr;
            for (CServerItem* item : m_listServer) {
                if (item->byServerFarmId != farm || !lobby)
                    continue;
                item->pCharCount->SetText(static_cast<int>(lobby->GetCharacterCount()));
                SetState(item, lobby);
            }
        }
    } else if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
        LocateComponent(resize->iWidth, resize->iHeight);
    }
}
