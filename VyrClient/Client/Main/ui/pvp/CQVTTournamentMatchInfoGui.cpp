/*
 * Shows one tournament fight in a dialog: the round's name, both scores, and for each side a name
 * with rows of captions and values. SetMatchData comes first, because it sets the heading and
 * scores and blanks both sides; SetIndividualData or SetTeamData then fills a side when its data
 * is at hand. The rows serve both kinds of bracket, holding a player's record or a team's members.
 * The score digits are drawn separately from the dialog's components, so they are moved and
 * painted through the root's signals.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTTournamentMatchInfoGui.h"

#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/pvp/QVTText.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"

#include <string>

CQVTTournamentMatchInfoGui::CQVTTournamentMatchInfoGui(const char* name) : CQelPLGui(name) {}

CQVTTournamentMatchInfoGui::~CQVTTournamentMatchInfoGui() = default;

// Loads the layout, adds the score digits and row boxes in code, and leaves the dialog hidden.
// Returns 0 as soon as a required part is missing; the title box is not required.
int CQVTTournamentMatchInfoGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\TolvarTournamentMatchInfo.srf", "gui\\TolvarTournamentMatchInfo.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pstbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pstbMatch = dynamic_cast<gui::CStaticBox*>(GetComponent("stbMatch"));
    m_pbtnClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    if (!m_pRoot || !m_pstbMatch || !m_pbtnClose)
        return 0;
    m_pRoot->SetPriority(46600);
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const int width = GetWidth();
    for (int side = 0; side < 2; ++side) {
        SSide& s = m_aSide[static_cast<std::size_t>(side)];
        s.pName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTeam" + std::to_string(side + 1) + "Name"));
        s.pDojo = dynamic_cast<gui::CStaticBox*>(GetComponent("pnlDojoMark" + std::to_string(side + 1)));
        if (!s.pName || !s.pDojo)
            return 0;
        if (!s.score.Create(CNumberGui::NVD_LEFT, CNumberGui::NVD_TOP, 0, 0, 1))
            return 0;
        for (int digit = 0; digit < 10; ++digit)
            s.score.Glyph(digit).SetSurface(
                surfaces->GetSurface("CommonNumber.srf", "srfMinuteNumber_" + std::to_string(digit)));
        // Offsets from the dialog's corner, which OnMove supplies: x is 25 for the first side and
        // 255 for the second.
        s.score.SetParentOffset(25 + 230 * side, 104);
        s.score.SetRate(0.8f);
        // The columns mirror each other: 12 to 136 on the left, and the same margin and width
        // measured from the right edge.
        const int left = side == 0 ? 12 : width - 136;
        const int right = side == 0 ? 136 : width - 12;
        const unsigned int style = side == 0 ? 4 : 16;
        for (int r = 0; r < kRows; ++r) {
            // Rows are 41 apart with the value 20 below its caption: row 2 has its caption at y
            // 225 and its value at y 245.
            auto* caption =
                new gui::CStaticBox(CRectangle(left, 143 + 41 * r, right, 161 + 41 * r), m_pRoot, surfaces, style, 0);
            caption->CreateFontStd(const_cast<char*>("Default"), 90, 0);
            auto* value =
                new gui::CStaticBox(CRectangle(left, 163 + 41 * r, right, 181 + 41 * r), m_pRoot, surfaces, style, 0);
            value->CreateFontStd(const_cast<char*>("Default"), 90, 0);
            value->SetTextColor(0x00FEFF, 0);
            s.apCaption[static_cast<std::size_t>(r)] = caption;
            s.apValue[static_cast<std::size_t>(r)] = value;
        }
    }
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CQVTTournamentMatchInfoGui::OnClickClose));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQVTTournamentMatchInfoGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CQVTTournamentMatchInfoGui::OnPaint));
    // Places the digits once now, as no move signal has come yet; OnMove ignores its arguments.
    OnMove(0, 0);
    Show(false);
    // Linked last, so the earlier failure returns leave m_bLinked unset and Destroy does not
    // unlink an event that was never linked.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CQVTTournamentMatchInfoGui::Destroy()
{
    if (m_bLinked)
        UnLinkMsg(g_EventResize);
    m_bLinked = false;
    // The signal connections are dropped before the components they belong to are destroyed.
    m_vecSlots.clear();
    for (SSide& s : m_aSide)
        s.score.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}

// Centres the dialog on every opening, so a position it was dragged to is not kept. A 300 wide
// dialog in a 1024 wide client goes to x 362.
int CQVTTournamentMatchInfoGui::SwitchDialog(bool open)
{
    Show(open);
    if (open)
        SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
    return 1;
}

void CQVTTournamentMatchInfoGui::HandleEvents(RWS::CMsg& msg)
{
    // The new size is taken from the message itself, and the dialog is centred again even while
    // hidden.
    if (msg.Id == g_EventResize && msg.pData) {
        const auto* size = static_cast<const SQelPLEventResize*>(msg.pData);
        SetPosition((size->iWidth - GetWidth()) / 2, (size->iHeight - GetHeight()) / 2);
    }
}

// Sets the heading and scores for a fight, then empties both sides so that nothing of the previous
// fight remains while new data is awaited. Entry data set before this call is lost.
void CQVTTournamentMatchInfoGui::SetMatchData(std::uint8_t depth, std::uint8_t number, std::uint8_t slot0Score,
                                              std::uint8_t slot1Score)
{
    if (m_pstbMatch) {
        // Depth 255 stands for no fight and clears the heading; depths from 16 to 254 leave it as
        // it was.
        if (depth == 255)
            m_pstbMatch->Clear();
        else if (depth == 0)
            m_pstbMatch->SetText(DisplayText("DST_TOLVAR_TEAMINFO_MATCH_NAME_FINAL").c_str());
        else if (depth == 1)
            m_pstbMatch->SetText(qvt_text::Format("DST_TOLVAR_TEAMINFO_MATCH_NAME_SEMIFINAL", {number + 1}).c_str());
        else if (depth < 16)
            m_pstbMatch->SetText(
                qvt_text::Format("DST_TOLVAR_TEAMINFO_MATCH_NAME_COMMON", {(1 << depth) * 2, number + 1}).c_str());
    }
    const std::uint8_t scores[2] = {slot0Score, slot1Score};
    for (int side = 0; side < 2; ++side) {
        SSide& s = m_aSide[static_cast<std::size_t>(side)];
        // 255 means no score yet, so the digits are not painted; a score of 0 is shown.
        s.bScoreShown = scores[side] != 255;
        if (s.bScoreShown)
            s.score.SetNumber(scores[side]);
    }
    ClearData(0);
    ClearData(1);
}

// Blanks a side's name, mark and rows but leaves its score alone.
void CQVTTournamentMatchInfoGui::ClearData(std::uint16_t side)
{
    if (side > 1)
        return;
    SSide& s = m_aSide[side];
    if (s.pName)
        s.pName->Clear();
    if (s.pDojo)
        s.pDojo->Show(false);
    for (int r = 0; r < kRows; ++r) {
        if (s.apCaption[static_cast<std::size_t>(r)])
            s.apCaption[static_cast<std::size_t>(r)]->Clear();
        if (s.apValue[static_cast<std::size_t>(r)])
            s.apValue[static_cast<std::size_t>(r)]->Clear();
    }
}

// Fills a side with one player's data. The captions are written before the null check, so null
// data still labels the rows and leaves their values untouched.
void CQVTTournamentMatchInfoGui::SetIndividualData(const sTOLVAR_TOURNAMENT_INDIVIDUAL_ENTRY_DATA* data,
                                                   std::uint16_t side)
{
    if (side > 1)
        return;
    SSide& s = m_aSide[side];
    // The order must match the values array below, as both are indexed by row.
    static const char* const kCaptions[kRows] = {"DST_TOLVAR_TEAMINFO_CLASS", "DST_TOLVAR_TEAMINFO_LEVEL",
                                                 "DST_TOLVAR_TEAMINFO_RECORD", "DST_TOLVAR_TEAMINFO_RANKING_POINT",
                                                 "DST_TOLVAR_TEAMINFO_GUILD_NAME"};
    for (int r = 0; r < kRows; ++r)
        if (s.apCaption[static_cast<std::size_t>(r)])
            s.apCaption[static_cast<std::size_t>(r)]->SetText(DisplayText(kCaptions[r]).c_str());
    if (!data || !s.pName)
        return;
    s.pName->SetText(qvt_bracket::Name(data->awchName, 17).c_str());
    // Draws count in the total but get no figure of their own: 10 wins, 2 draws and 3 losses are
    // passed as 15, 10 and 3.
    const unsigned int total = static_cast<unsigned int>(data->wWinCount) + data->wDrawCount + data->wLoseCount;
    const std::wstring values[kRows] = {
        Logic_GetClassName(data->byClass), std::to_wstring(data->byLevel),
        qvt_text::Format("DST_TOLVAR_TEAMINFO_RECORD_DATA", {total, static_cast<unsigned int>(data->wWinCount),
                                                             static_cast<unsigned int>(data->wLoseCount)}),
        std::to_wstring(static_cast<long long>(data->fRankPoint)), qvt_bracket::Name(data->awchGuildName, 17)};
    for (int r = 0; r < kRows; ++r)
        if (s.apValue[static_cast<std::size_t>(r)])
            s.apValue[static_cast<std::size_t>(r)]->SetText(values[r].c_str());
    if (s.pDojo) {
        s.pDojo->Show(data->byDojoRecommended == 1);
        if (data->byDojoRecommended == 1)
            s.pDojo->SetText(DisplayText("DST_TOLVAR_TEAMINFO_DOJO_RECOMMAND").c_str());
    }
}

// Reuses the rows for team members: the caption holds the member's name and the value the level
// and class. The recommendation mark is hidden for teams.
void CQVTTournamentMatchInfoGui::SetTeamData(const sTOLVAR_TOURNAMENT_TEAM_ENTRY_DATA* data, std::uint16_t side)
{
    if (!data || side > 1)
        return;
    SSide& s = m_aSide[side];
    if (s.pName)
        s.pName->SetText(qvt_bracket::Name(data->awchName, 21).c_str());
    if (s.pDojo)
        s.pDojo->Show(false);
    // At most five members are shown. A team of three writes rows 0 to 2 and leaves the others as
    // they were, which are blank after SetMatchData.
    const int count = data->byMemberCount < 5 ? data->byMemberCount : 5;
    for (int i = 0; i < count; ++i) {
        const sTOLVAR_TOURNAMENT_TEAM_MEMBER_DATA& m = data->asMember[i];
        if (s.apCaption[static_cast<std::size_t>(i)])
            s.apCaption[static_cast<std::size_t>(i)]->SetText(qvt_bracket::Name(m.awchName, 17).c_str());
        if (s.apValue[static_cast<std::size_t>(i)])
            s.apValue[static_cast<std::size_t>(i)]->SetText(
                qvt_text::Format("DST_TOLVAR_TEAMINFO_LEVEL_CLASS",
                                 {static_cast<unsigned int>(m.byLevel), Logic_GetClassName(m.byClass)})
                    .c_str());
    }
}

// Closes through the dialog manager rather than hiding the window directly.
void CQVTTournamentMatchInfoGui::OnClickClose(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

std::wstring CQVTTournamentMatchInfoGui::GetMatchText() const
{
    return m_pstbMatch ? m_pstbMatch->GetText() : std::wstring();
}

std::wstring CQVTTournamentMatchInfoGui::GetNameText(int side) const
{
    // The mask keeps the index at 0 or 1, so side 2 reads side 0.
    const SSide& s = m_aSide[static_cast<std::size_t>(side & 1)];
    return s.pName ? s.pName->GetText() : std::wstring();
}

// Returns the caption or value text of a row, and an empty string for a row out of range.
std::wstring CQVTTournamentMatchInfoGui::GetRowText(int side, int row, bool value) const
{
    const SSide& s = m_aSide[static_cast<std::size_t>(side & 1)];
    if (row < 0 || row >= kRows)
        return {};
    const gui::CStaticBox* box =
        value ? s.apValue[static_cast<std::size_t>(row)] : s.apCaption[static_cast<std::size_t>(row)];
    return box ? box->GetText() : std::wstring();
}

std::wstring CQVTTournamentMatchInfoGui::GetScoreText(int side) const
{
    const SSide& s = m_aSide[static_cast<std::size_t>(side & 1)];
    // The number control keeps its last value while hidden, so the flag decides whether there is a
    // score to report.
    return s.bScoreShown ? std::to_wstring(s.score.GetNumber()) : std::wstring();
}

// The digits do not follow the dialog by themselves; each move passes them the root's new screen
// corner, to which their own offsets are added.
void CQVTTournamentMatchInfoGui::OnMove(int, int)
{
    if (!m_pRoot)
        return;
    const CRectangle at = m_pRoot->GetScreenRect();
    for (SSide& s : m_aSide)
        s.score.SetPosition(at.left, at.top);
}

// Runs on the root's paint signal and skips a side without a score, whose digits would show an
// earlier fight's number.
void CQVTTournamentMatchInfoGui::OnPaint()
{
    for (SSide& s : m_aSide)
        if (s.bScoreShown)
            s.score.Render();
}
