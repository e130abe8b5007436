// The character panel follows the selection, rename and list messages.
#include "VyrClient/Client/Main/ui/lobby/CCharacterInfoGui.h"

#include <string>

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyText.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/base/global/CLobbyManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/text/VyrText.h"

namespace {

// Fills a panel of fixed captions and value labels from the lobby's character records. Create
// builds the labels, hides the panel and only then links to g_EventLobbyMessage. From there
// HandleEvents sends message 6 to a full refill, message 5 to the name line and message 4 to the
// deletion countdown. The refill ends by calling the countdown code too, so both routes share the
// same rules for showing it.
constexpr const char* kCharInfoPage = "CharSelect_CharInfo.srf";
// A charId with all 32 bits set marks a record without a character; the readers treat it like a
// null pointer.
constexpr std::uint32_t kCharInfoEmpty = 0xFFFFFFFF;

// The sign is tested before the cast, because -1 would turn into 4294967295 as an unsigned value.
// A lobby without characters makes every index unusable. The lobby pointer itself must not be
// null.
bool CharInfoUsable(CLobby* lobby, int index)
{
    return index >= 0 && Logic_IsUsableIndex(static_cast<unsigned int>(index), VYR_MAX_LOBBY_CHARACTER, 255) &&
           lobby->GetCharacterCount() > 0;
}

} // namespace

CCharacterInfoGui::CCharacterInfoGui(const char* name) : CQelPLGui(name) {}

CCharacterInfoGui::~CCharacterInfoGui()
{
    // Destroy clears the flag, so a panel already taken down by hand is not taken down again here.
    if (m_bLinked)
        Destroy();
}

int CCharacterInfoGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CharSelect_CharInfo.srf", "gui\\CharSelect_CharInfo.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    // The labels below are created as children of dlgMain, so Create gives up when the form has no
    // such component.
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    vyr_lobby::Backboard(m_Background, kCharInfoPage, 233, 298);
    m_srfBar.SetSurface(vyr_lobby::PageSurface(kCharInfoPage, "srfBar"));

    // Colour 0 keeps the widget's own text colour and a null key leaves the text unset, which is
    // how the value labels start out.
    auto label = [this](const CRectangle& rect, const char* key, unsigned int colour = 0,
                        unsigned int style = gui::CStaticBox::TEXT_STYLE_LEFT) {
        auto* box = new gui::CStaticBox(rect, m_pRoot, CQelPLGuiManager::GetInstance()->GetSurfaceManager(), style, 0);
        char face[] = "Default";
        box->CreateFontStd(face, 90, 0);
        if (colour)
            box->SetTextColor(colour, 1);
        if (key)
            box->SetText(DisplayText(key).c_str());
        box->Enable(false);
        return box;
    };
    m_pTitle = label(CRectangle(52, 6, 172, 26), "DST_LOBBY_CARACTER_INFO");
    m_pNameTitle = label(CRectangle(30, 88, 130, 102), "DST_STATUS_NAME");
    m_pLevelTitle = label(CRectangle(30, 110, 130, 124), "DST_LOBBY_CHAR_LEVEL");
    m_pClassTitle = label(CRectangle(30, 132, 130, 146), "DST_LOBBY_CHAR_CLASS");
    m_pKoldaTitle = label(CRectangle(30, 154, 130, 168), "DST_LOBBY_KOLDA");
    m_pPositionTitle = label(CRectangle(30, 178, 130, 192), "DST_LOBBY_POSITION");
    m_pDelTitle = label(CRectangle(30, 212, 130, 226), "DST_LOBBY_DEL_DAT", 0x47DBFF);
    m_pName = label(CRectangle(110, 88, 210, 102), nullptr, 0x00C0FF);
    m_pLevel = label(CRectangle(110, 110, 210, 124), nullptr, 0x00C0FF);
    m_pClass = label(CRectangle(110, 132, 210, 146), nullptr, 0x00C0FF);
    m_pKolda = label(CRectangle(110, 154, 210, 168), nullptr, 0x00C0FF);
    m_pPosition = label(CRectangle(110, 178, 215, 192), nullptr, 0x00C0FF);
    m_pDelInfo = label(CRectangle(30, 236, 215, 296), nullptr, 0x47DBFF, 36);
    Show(false);
    // Linking waits until the labels exist, because the message handlers write to them without
    // null checks.
    LinkMsg(g_EventLobbyMessage, nullptr, 0x8000);
    m_bLinked = true;
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CCharacterInfoGui::OnPaint);
    return 1;
}

void CCharacterInfoGui::Destroy()
{
    // The link goes first, so no message can reach the labels while they are being torn down. The
    // flag lets a second call skip the unlinking.
    if (m_bLinked) {
        UnLinkMsg(g_EventLobbyMessage);
        m_bLinked = false;
    }
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pRoot = nullptr;
}

void CCharacterInfoGui::SetPosition(int x, int y)
{
    // The root is null before Create and after Destroy, but the two surfaces are placed in either
    // case.
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
    m_Background.SetPosition(x, y);
    // The bar keeps a fixed offset from the panel corner: with the panel at (100, 50) it lands at
    // (111, 103).
    m_srfBar.SetRectWH(x + 11, y + 53, m_srfBar.GetWidth(), m_srfBar.GetHeight());
}

void CCharacterInfoGui::OnPaint()
{
    // Drawing order matters: the bar is rendered after the background so that it lies on top.
    m_Background.Render();
    m_srfBar.Render();
}

// Captions stay as they are. The deletion labels are hidden rather than emptied, because
// SetReservatedDelInfo writes new text before it shows them again.
void CCharacterInfoGui::ClearValues()
{
    for (gui::CStaticBox* box : {m_pName, m_pLevel, m_pClass, m_pKolda, m_pPosition})
        box->SetText(L"");
    m_pDelTitle->Show(false);
    m_pDelInfo->Show(false);
}

std::wstring CCharacterInfoGui::PlaceOf(const sLOBBY_CHARACTER& c) const
{
    // Each step passes a null on, so a missing container or text table merely skips the name
    // lookup.
    CTableContainer* tables = API_GetTableContainer();
    CTextAllTable* texts = tables ? tables->GetTextAllTable() : nullptr;
    CMapNameTextTable* names = texts ? texts->GetMapNameTbl() : nullptr;
    std::wstring place;
    const TBLIDX where = c.tSummary.dwMapInfoIndex;
    // The same map index is tried as an area, then a sector, then a zone. The first lookup that
    // succeeds has filled place and stops the chain.
    if (names &&
        (names->GetAreaName(where, &place) || names->GetSectorName(where, &place) || names->GetZoneName(where, &place)))
        return place;
    // Without a map name the race decides the place: race 1, for example, gives the text of
    // DST_LOBBY_DEFAULT_POSITION_VUREVO. A race above 2 asserts and leaves the line empty.
    switch (c.tSummary.byRace) {
    case 0: return DisplayText("DST_LOBBY_DEFAULT_POSITION_HUMAN");
    case 1: return DisplayText("DST_LOBBY_DEFAULT_POSITION_VUREVO");
    case 2: return DisplayText("DST_LOBBY_DEFAULT_POSITION_GUMERI");
    default:
        RWS_ASSERT(false, "g_EventLobbyMessage, Invalid race type : " << static_cast<int>(c.tSummary.byRace));
        return L"";
    }
}

// Without a lobby the labels keep their previous text, while an unusable index blanks them. Both
// cases return before any record is read.
void CCharacterInfoGui::ShowCharacter(int index)
{
    CLobby* lobby = vyr_lobby::SelectedLobby();
    if (!lobby)
        return;
    if (!CharInfoUsable(lobby, index)) {
        ClearValues();
        SetReservatedDelInfo(static_cast<unsigned char>(index));
        return;
    }
    const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(static_cast<std::uint8_t>(index));
    if (!c || c->tSummary.charId == kCharInfoEmpty) {
        RWS_ASSERT(false, "Not exist character of index : " << index);
        return;
    }
    m_pName->SetText(LobbyCharacterName(c->tSummary).c_str());
    m_pLevel->SetText(std::to_wstring(c->tSummary.byLevel).c_str());
    m_pClass->SetText(Logic_GetClassName(c->tSummary.byClass).c_str());
    // A balance of 0 gets a text of its own; any other amount is formatted and followed by a space
    // and the currency word.
    const std::wstring kolda = c->tSummary.dwMoney != 0
                                   ? Logic_FormatKold(c->tSummary.dwMoney) + L" " + DisplayText("DST_KOLDA")
                                   : DisplayText("DST_LOBBY_NO_HAVE_KOLDA");
    m_pKolda->SetText(kolda.c_str());
    m_pPosition->SetText(PlaceOf(*c).c_str());
    SetReservatedDelInfo(static_cast<unsigned char>(index));
}

// Touches only the two deletion labels, so message 4 can update the countdown without refilling
// the panel. An unusable index or a character with no pending deletion hides both.
void CCharacterInfoGui::SetReservatedDelInfo(unsigned char index)
{
    CLobby* lobby = vyr_lobby::SelectedLobby();
    if (!lobby)
        return;
    if (!CharInfoUsable(lobby, index)) {
        m_pDelTitle->Show(false);
        m_pDelInfo->Show(false);
        return;
    }
    const sLOBBY_CHARACTER* c = lobby->GetCharacterByIndex(index);
    if (!c || c->tSummary.charId == kCharInfoEmpty) {
        RWS_ASSERT(false, "Not exist character of index : " << static_cast<int>(index));
        return;
    }
    if (!c->bReservatedDelete) {
        m_pDelTitle->Show(false);
        m_pDelInfo->Show(false);
        return;
    }
    // The format comes from the language file: it goes through the checked formatter.
    const SLobbyCountdown left = LobbyCountdown(c->fTime_util_Deletion);
    // The order is fixed: first the number, then the unit word looked up from the key that
    // LobbyCountdown chose with it.
    const SVyrFormatArg args[] = {left.iNumber, DisplayText(left.pcUnitKey)};
    std::wstring text;
    VyrFormatText(DisplayText("DST_LOBBY_UNTIL_DEL_CHAR"), args, text);
    // The text is set before the labels are shown, so an earlier character's countdown does not
    // reappear.
    m_pDelInfo->SetText(text.c_str());
    m_pDelTitle->Show(true);
    m_pDelInfo->Show(true);
}

void CCharacterInfoGui::HandleEvents(RWS::CMsg& msg)
{
    // The id is checked before the cast below, because the type behind pData depends on the
    // message.
    if (!msg.pData || msg.Id != g_EventLobbyMessage.GetRegisteredMsgs())
        return;
    const auto* m = static_cast<const SVyrEventLobbyMessage*>(msg.pData);
    switch (m->byMessage) {
    case 4:
        if (CLobby* lobby = vyr_lobby::SelectedLobby())
            SetReservatedDelInfo(lobby->GetSelectedCharacterIndex());
        break;
    case 5: {
        CLobby* lobby = vyr_lobby::SelectedLobby();
        if (!lobby)
            break;
        // Departure [rename-only-shown-character]: only the shown character's rename changes the name line,
        // where any rename would write another character's name beside the shown one's level and class.
        const sLOBBY_CHARACTER* renamed = lobby->GetCharacter(m->uiExData);
        if (!renamed) {
            RWS_ASSERT(false, "Not exist character of index : " << m->uiExData);
            break;
        }
        const std::uint8_t s = lobby->GetSelectedCharacterIndex();
        // An unusable selection gives null, which can't equal the non-null renamed record. The
        // comparison is by address, so it relies on both lookups returning the same record for one
        // character.
        const sLOBBY_CHARACTER* shown = CharInfoUsable(lobby, s) ? lobby->GetCharacterByIndex(s) : nullptr;
        if (shown == renamed)
            m_pName->SetText(LobbyCharacterName(renamed->tSummary).c_str());
        break;
    }
    // The index travels as a float and the cast drops any fraction: 2.0 shows index 2, and -1.0
    // ends in ClearValues.
    case 6: ShowCharacter(static_cast<int>(m->fValue)); break;
    default: break;
    }
}
