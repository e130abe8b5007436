/*
 * Shows the prizes of a tournament's four best places over an award movie. An award notice fills
 * the rows through SetResultData, a cinematic command shows or hides the dialog, and the movie's
 * callbacks uncover the rows through Reveal. SetResultData also sets the display time, which
 * Update counts down and at whose end it hides the dialog; a dialog shown with no time left is
 * closed by the next Update, so the data has to come first. Rows are laid out relative to the
 * award movie, whose signals drive painting, placing and the mouse.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTAwardResultGui.h"

#include "VyrShared/VyrWire/VyrWireText.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/framework/notify/CResultNarrationGui.h"
#include "VyrClient/Client/Main/ui/pvp/CQVTGui.h"
#include "VyrClient/Client/Main/ui/pvp/QVTResultParts.h"
#include "VyrClient/Client/Main/ui/pvp/QVTTournamentData.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLDirectionEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelTTolvar.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CFlash.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TolvarTable.h"

#include <SDL3/SDL_log.h>

#include <string>
#include <string_view>

namespace qvtaward_detail {
constexpr unsigned int kPriority = 0x8000;
constexpr int kRootPriority = 46200;
constexpr int kInfoTableItem = 4;
constexpr unsigned int kNameStyle = gui::CStaticBox::TEXT_STYLE_CENTER | gui::CStaticBox::TEXT_STYLE_VERTICALCENTER;
constexpr unsigned int kCountStyle = gui::CStaticBox::TEXT_STYLE_LEFT | gui::CStaticBox::TEXT_STYLE_DOWN;

// Create links and Destroy unlinks from this one list. A message added here also needs its own
// branch in HandleEvents.
RWS::CEventId* const kMessages[] = {&g_EventResize, &g_EventCinematicGuiCommand, &g_EventAwardInfo};

// Coordinates count from the movie's top left corner, rectangles as left, top, right, bottom. The
// slots are 32 pixels square, the size Create gives the focus mark.
struct Layout {
    CRectangle name;
    int amountX, amountY;
    CRectangle slot;
};
// Rows 0 to 3: the winner, the runner-up and the two semifinalists, on the award movie.
const Layout kLayout[CQVTAwardResultGui::kRows] = {
    {{332, 165, 540, 234}, 667, 189, {846, 183, 878, 215}},
    {{332, 243, 540, 312}, 667, 267, {846, 263, 878, 295}},
    {{332, 321, 540, 390}, 667, 345, {846, 341, 878, 373}},
    {{332, 399, 540, 468}, 667, 423, {846, 418, 878, 450}},
};

gui::CSurfaceManager* Surfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

using qvt_result::Item;
using qvt_result::Match;

// The prize field for the match's kind and the tournament's group.
const sTOLVAR_AWARD_REWARD* Reward(const CQelWorldConceptQVT& match)
{
    return qvt_result::Column(match, &sTOLVAR_SETTINGS::sJuniorAwardingRewardPersonal,
                              &sTOLVAR_SETTINGS::sAwardingRewardPersonal, &sTOLVAR_SETTINGS::sJuniorAwardingRewardParty,
                              &sTOLVAR_SETTINGS::sAwardingRewardParty);
}

// Zero without settings, which leaves the dialog just the 0.99 that SetResultData adds.
float AwardingTime()
{
    bool junior = false;
    const sTOLVAR_SETTINGS* settings = qvt_result::Settings(junior);
    return settings ? static_cast<float>(settings->dwFinalMatchAwardingTime) : 0.0f;
}
} // namespace qvtaward_detail

namespace qaward = qvtaward_detail;

CQVTAwardResultGui::CQVTAwardResultGui(const char* name) : CQelPLGui(name) {}

CQVTAwardResultGui::~CQVTAwardResultGui() = default;

// The offset locates the text within the award's variable data, and kNameCharacters is the length
// limit given to the decoder.
std::wstring CQVTAwardResultGui::ReadName(const sVARIABLE_DATA* data, std::uint16_t offset)
{
    const qvt_bracket::CBlock block(data);
    return vyr_wire::DecodeText(block.Element(offset), vyr_wire::eLoneSurrogate::End, kNameCharacters);
}

// Returns 0 when the form or one of the three components is missing. m_bLinked is not yet set by
// then, so a following Destroy does not unlink messages that were never linked.
int CQVTAwardResultGui::Create()
{
    using namespace qaward;
    if (!CQelPLGui::Create("", "", "gui\\TolvarAward.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pflaAward = dynamic_cast<gui::CFlash*>(GetComponent("flaAward"));
    m_pflaEffect = dynamic_cast<gui::CFlash*>(GetComponent("flaEffect"));
    if (!m_pRoot || !m_pflaAward || !m_pflaEffect)
        return 0;
    m_pflaAward->PlayMovie(0);
    m_pflaEffect->PlayMovie(0);
    m_pRoot->SetPriority(kRootPriority);
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_aRows[static_cast<std::size_t>(i)];
        const Layout& at = kLayout[i];
        row.pName = new gui::CStaticBox(at.name, m_pflaAward, Surfaces(), kNameStyle, 0);
        row.pName->CreateFontStd(const_cast<char*>("Default"), 120, 0);
        row.pName->Enable(false);
        // The parts of a row start hidden and appear through Reveal, when the movie gives the cue.
        row.pName->Show(false);
        row.pAmount->Create(CNumberGui::NVD_CENTER, CNumberGui::NVD_TOP, 0, CNumberGui::NSIGN_PLUS, 1);
        for (int digit = 0; digit < 10; ++digit)
            row.pAmount->Glyph(digit).SetSurface(
                Surfaces()->GetSurface("CommonNumber.srf", "srfQVT_" + std::to_string(digit)));
        row.pAmount->Glyph(CNumberGui::NUM_PLUS).SetSurface(Surfaces()->GetSurface("CommonNumber.srf", "srfQVT_Plus"));
        // A fixed offset from the movie's corner; OnMove supplies the corner itself.
        row.pAmount->SetParentOffset(at.amountX, at.amountY);
        row.rtSlot = at.slot;
        row.pIcon->SetRect(at.slot);
        row.pIcon->Show(false);
        qvt_result::ShowDigits(*row.pAmount, false);
    }
    m_surFocus.SetSurface(Surfaces()->GetSurface("GameCommon.srf", "srfSlotFocusEffect"));
    m_surFocus.SetSize(32, 32);
    m_surFocus.Show(false);
    // The move signal is not connected yet, so the first placing is done by hand.
    OnMove(0, 0);
    m_vecSlots.push_back(m_pflaAward->SigPaint().Connect(this, &CQVTAwardResultGui::OnPaint));
    m_vecSlots.push_back(m_pflaAward->SigMove().Connect(this, &CQVTAwardResultGui::OnMove));
    m_vecSlots.push_back(m_pflaAward->SigMouseMove().Connect(this, &CQVTAwardResultGui::OnMouseMove));
    m_vecSlots.push_back(m_pflaAward->SigMouseLeave().Connect(this, &CQVTAwardResultGui::OnMouseLeave));
    m_vecSlots.push_back(m_pflaAward->SigFSCallBack().Connect(this, &CQVTAwardResultGui::OnFSCallBack));
    CQelPLGui::Show(false);
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    // Linked last, because HandleEvents uses the root and both movies without testing them for
    // null.
    for (RWS::CEventId* id : kMessages)
        LinkMsg(*id, nullptr, kPriority);
    m_bLinked = true;
    return 1;
}

void CQVTAwardResultGui::Destroy()
{
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    // The info window was given a pointer to the hovered row's item, so it is closed before the
    // rows forget their items.
    if (m_nMouseOnIndex >= 0) {
        CloseInfo();
        m_nMouseOnIndex = -1;
        m_surFocus.Show(false);
    }
    DeleteAllRewardItem();
    if (m_bLinked)
        for (RWS::CEventId* id : qaward::kMessages)
            UnLinkMsg(*id);
    m_bLinked = false;
    // The connections to the award movie's signals are dropped before DestroyComponents takes the
    // components down.
    m_vecSlots.clear();
    for (Row& row : m_aRows)
        row.pAmount->Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQVTAwardResultGui::DeleteAllRewardItem()
{
    for (Row& row : m_aRows) {
        // Only the pointer is reset: the item record belongs to the item table and is not the
        // dialog's to delete.
        row.pItem = nullptr;
        qvt_result::ForgetRewardIcon(*row.pIcon, row.pTexture, row.pCount);
    }
}

bool CQVTAwardResultGui::CreateStackNumber(unsigned char row, unsigned char count)
{
    if (row >= kRows)
        return false;
    Row& r = m_aRows[row];
    // A row has at most one count, so the former one is deleted before its pointer is replaced;
    // deleting null is harmless.
    delete r.pCount;
    r.pCount = qvt_result::MakeStackCount(r.rtSlot, m_pflaAward, qaward::kCountStyle, count);
    return true;
}

void CQVTAwardResultGui::SetResultData(const unsigned short* nameOffsets, const void* variableData)
{
    CQelWorldConceptQVT* match = qaward::Match();
    // Without a match the rows keep their former contents and the display time is not touched.
    if (!match) {
        RWS_ASSERT(false, "CQVTAwardResultGui::SetResultData : must World concept is valid");
        return;
    }
    // Needed before the loop, since a row without an item leaves it early and would otherwise keep
    // the previous award's icon, count and tip.
    DeleteAllRewardItem();
    const sTOLVAR_AWARD_REWARD* reward = qaward::Reward(*match);
    const auto* data = static_cast<const sVARIABLE_DATA*>(variableData);
    for (int i = 0; i < kRows; ++i) {
        Row& row = m_aRows[static_cast<std::size_t>(i)];
        row.pName->SetText(nameOffsets && data ? ReadName(data, nameOffsets[i]).c_str() : L"");
        // Rows 2 and 3 share the semifinalists' prize.
        const sTOLVAR_AWARD_REWARD::sPLACE* place = reward ? &reward->aPlace[i < 2 ? i : 2] : nullptr;
        row.llAmount = place ? place->dwValue : 0;
        row.pAmount->SetNumber(row.llAmount);
        // A place may carry an amount and no item. Its row then shows the number alone, and with
        // pItem null the mouse finds nothing there.
        const sITEM_TBLDAT* item = place ? qaward::Item(place->index) : nullptr;
        if (!item)
            continue;
        qvt_result::LoadRewardIcon(*row.pIcon, row.pTexture, *item, row.rtSlot);
        // Only items that can stack get a count, and the number shown is the place's byIndex.
        if (item->byMax_Stack >= 2)
            CreateStackNumber(static_cast<unsigned char>(i), place->byIndex);
        row.pItem = item;
    }
    OnMove(0, 0);
    // An awarding time of 10 starts the clock at 10.99, so its whole part stays at 10 for nearly
    // the first full unit.
    m_fDisplayTime = qaward::AwardingTime() + 0.99f;
}

void CQVTAwardResultGui::Reveal(int row)
{
    Row& r = m_aRows[static_cast<std::size_t>(row)];
    r.pName->Show(true);
    // The icon shows only if a texture was loaded, so a row without an item uncovers just its name
    // and amount.
    r.pIcon->Show(r.pTexture != nullptr);
    qvt_result::ShowDigits(*r.pAmount, true);
    if (r.pCount)
        r.pCount->Show(true);
}

void CQVTAwardResultGui::OnFSCallBack(const char* command, const char*)
{
    if (!command)
        return;
    const std::string_view cmd(command);
    // The first cue uncovers both semifinalists together, the second the runner-up and the third
    // the winner. Other commands from the movie are ignored.
    if (cmd == "TextEnd1") {
        Reveal(2);
        Reveal(3);
    } else if (cmd == "TextEnd2") {
        Reveal(1);
    } else if (cmd == "TextEnd3") {
        Reveal(0);
    }
}

void CQVTAwardResultGui::Show(bool show)
{
    CQelPLGui::Show(show);
    if (show) {
        CenterAlign(static_cast<unsigned int>(Vyr_ClientWidth()), static_cast<unsigned int>(Vyr_ClientHeight()));
        // Both movies start from the beginning at each showing, so the cues that call Reveal are
        // played again.
        m_pflaAward->RestartMovie();
        m_pflaEffect->RestartMovie();
        qvt_result::Narrate("DST_TOLVAR_RESULT_MESSAGE");
        SDL_Log("VYR tournament: prizes");
        return;
    }
    qvt_result::EndResult(false);
    // Clears what is left of the clock when the dialog is hidden early, so the countdown in Update
    // stops too.
    m_fDisplayTime = 0.0f;
}

void CQVTAwardResultGui::Update(float elapsed)
{
    if (m_pRoot && m_pRoot->IsVisible()) {
        m_pflaAward->Update(elapsed);
        m_pflaEffect->Update(elapsed);
        for (Row& row : m_aRows)
            row.pAmount->Update(elapsed);
    }
    // The clock is outside the visibility test: it runs from SetResultData on, so time spent
    // before the dialog is shown counts as well.
    if (m_fDisplayTime > 0.0f) {
        m_fDisplayTime -= elapsed;
        qvt_result::CountDown(m_fDisplayTime, kCounterFrom);
    }
    // The IsShow test keeps an idle dialog from being hidden again, and its closing steps
    // repeated, on each update.
    if (m_fDisplayTime <= 0.0f && IsShow())
        Show(false);
}

void CQVTAwardResultGui::HandleEvents(RWS::CMsg& msg)
{
    // Every branch reads pData as the structure that goes with its message id, so a message
    // without data is dropped here.
    if (!msg.pData)
        return;
    if (msg.Id == g_EventAwardInfo) {
        const auto& award = *static_cast<const SQelEventAwardInfo*>(msg.pData);
        SetResultData(award.pTeamNameIndex, award.pData);
    } else if (msg.Id == g_EventCinematicGuiCommand) {
        const auto& command = *static_cast<const SQelEventCinematicGuiCommand*>(msg.pData);
        // The command names the dialog it is meant for; those for other dialogs pass by without
        // effect.
        if (command.pcCommand && std::string_view(command.pcCommand) == "AwardInfoGui")
            Show(command.bShow != 0);
    } else if (msg.Id == g_EventResize) {
        const auto& size = *static_cast<const SQelPLEventResize*>(msg.pData);
        m_pRoot->SetSize(size.iWidth, size.iHeight);
        // The award movie keeps its size and is centred, while the root and the effect movie are
        // stretched to the client. In a client 1280 wide, a movie 1024 wide stands at 128.
        const int w = m_pflaAward->GetWidth(), h = m_pflaAward->GetHeight();
        m_pflaAward->SetPosition((size.iWidth - w) / 2, (size.iHeight - h) / 2);
        m_pflaEffect->SetSize(size.iWidth, size.iHeight);
    }
}

void CQVTAwardResultGui::OnPaint()
{
    for (Row& row : m_aRows) {
        row.pIcon->Render();
        row.pAmount->Render();
    }
    // Rendered last so that the focus mark lies over the icon.
    m_surFocus.Render();
}

void CQVTAwardResultGui::OnMove(int, int)
{
    if (!m_pflaAward)
        return;
    // The arguments are not used: the place is read from the movie, which is why Create and
    // SetResultData can call this with zeros.
    const CRectangle at = m_pflaAward->GetScreenRect();
    for (Row& row : m_aRows) {
        row.pAmount->SetPosition(at.left, at.top);
        // The digits add their own offset from Create, but an icon needs its slot added here. With
        // the movie at (128, 0), the winner's icon goes to (974, 183).
        row.pIcon->SetPosition(at.left + row.rtSlot.left, at.top + row.rtSlot.top);
    }
    // Setting the same row again moves the focus mark along with the movie.
    SetMouseOnIndex(m_nMouseOnIndex);
}

// Any negative row means none. Only the focus mark is handled here; opening and closing the item
// tip is left to the callers.
void CQVTAwardResultGui::SetMouseOnIndex(int row)
{
    if (row >= kRows) {
        RWS_ASSERT(false, "CQVTAwardResultGui::SetMouseOnIndex : Invalid Array Index");
        return;
    }
    if (row < 0) {
        m_nMouseOnIndex = -1;
        m_surFocus.Show(false);
        return;
    }
    m_nMouseOnIndex = row;
    const CRectangle slot = SlotOnScreen(row);
    m_surFocus.SetPosition(slot.left, slot.top);
    m_surFocus.Show(true);
}

// Departure [award-marks-on-the-movie]: the focus mark and the item tip stand at the award movie's screen
// position plus the slot, as the icons do, not at the root's: once a resize centres the movie in the root,
// the mark and the tip would stand away from the slot they are for.
CRectangle CQVTAwardResultGui::SlotOnScreen(int row) const
{
    const CRectangle at = m_pflaAward ? m_pflaAward->GetScreenRect() : m_pRoot->GetScreenRect();
    const CRectangle& slot = m_aRows[static_cast<std::size_t>(row)].rtSlot;
    return CRectangle(at.left + slot.left, at.top + slot.top, at.left + slot.right, at.top + slot.bottom);
}

void CQVTAwardResultGui::CloseInfo()
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(false, 0, 0, 0, nullptr, 255);
}

void CQVTAwardResultGui::OnMouseMove(int, int x, int y)
{
    int over = -1;
    for (int i = 0; i < kRows; ++i) {
        const Row& row = m_aRows[static_cast<std::size_t>(i)];
        // The slots are compared as they stand in the layout, so x and y must count from the
        // movie's corner, not the screen's. A row without an item cannot be hovered.
        if (row.pItem && row.rtSlot.PtInRect(x, y)) {
            over = i;
            break;
        }
    }
    if (over >= 0) {
        // Moving about within one slot stops here, so the tip is not opened again on each mouse
        // move.
        if (over == m_nMouseOnIndex)
            return;
        // The info window takes screen coordinates, so the slot is converted first.
        const CRectangle at = SlotOnScreen(over);
        const Row& row = m_aRows[static_cast<std::size_t>(over)];
        if (CInfoWndManager* info = CInfoWndManager::GetInstance())
            info->ShowInfoWindow(true, qaward::kInfoTableItem, at.left, at.top, const_cast<sITEM_TBLDAT*>(row.pItem),
                                 255);
        SetMouseOnIndex(over);
    } else if (m_nMouseOnIndex >= 0) {
        OnMouseLeave(nullptr);
    }
}

void CQVTAwardResultGui::OnMouseLeave(gui::CComponent*)
{
    // Closes the info window only if a row here was hovered, so a tip that another dialog has
    // opened is left alone.
    if (m_nMouseOnIndex >= 0)
        CloseInfo();
    m_nMouseOnIndex = -1;
    m_surFocus.Show(false);
}
