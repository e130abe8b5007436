/*
 * Handles the parts shared by match dialogs that list enemy fighters: the form's boxes, the member
 * rows, the team colours and the two scores. CreateForm has to succeed first, because the other
 * methods use the box pointers without testing them. AddRow claims rows through an index the
 * caller holds, and UpdateRow later finds a row again by its member's serial. SetScores keeps each
 * value beside its counter, and RenderScores decides from that value whether the counter is drawn.
 * DestroyDialog stops the events before it lets go of what their handlers use.
 */
#include "VyrClient/Client/Main/ui/pvp/MatchMemberDialog.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

#include <string>

MatchMemberDialog::MatchMemberDialog(const char* name, int sideDialogId, std::span<const Message> messages,
                                     long long unset)
    : MatchSideDialog(name, sideDialogId, messages), m_llBlue(unset), m_llRed(unset)
{}

MatchMemberDialog::~MatchMemberDialog() = default;

bool MatchMemberDialog::CreateForm(const Names& names, gui::CStaticBox*& firstTeam, gui::CStaticBox*& secondTeam)
{
    if (!LoadForm(names.surface, names.form))
        return false;
    // Box names count from 1 and rows from 0, so row 0 takes stbName1 and row 4 takes stbName5.
    for (int i = 0; i < kRows; ++i) {
        auto* name = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName" + std::to_string(i + 1)));
        if (!name)
            return false;
        name->Show(false);
        m_aEnemyMember[static_cast<std::size_t>(i)].m_pstbName = name;
    }
    // Each team box is stored twice: the private member serves SetCaptions and ColourTeams, and
    // the caller's reference gives the derived dialog its own pointer. A missing box, or one of
    // another type, leaves a null that the test at the end turns into false.
    firstTeam = m_pFirstTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent(names.firstTeam));
    secondTeam = m_pSecondTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent(names.secondTeam));
    m_pVS = dynamic_cast<gui::CStaticBox*>(GetComponent("stbVS"));
    m_pMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pEnemyMember = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEnemyMember"));
    return firstTeam && secondTeam && m_pVS && m_pMinimize && m_pTitle && m_pEnemyMember;
}

void MatchMemberDialog::SetCaptions(const char* titleKey)
{
    m_pVS->SetText(DisplayText("DST_RB_VS").c_str());
    m_pFirstTeamName->SetText(DisplayText("DST_RB_BLUE_TEAM").c_str());
    m_pSecondTeamName->SetText(DisplayText("DST_RB_RED_TEAM").c_str());
    m_pEnemyMember->SetText(DisplayText("DST_RB_ENEMY_MEMBER").c_str());
    m_pTitle->SetText(DisplayText(titleKey).c_str());
}

bool MatchMemberDialog::CreateScores()
{
    return qvt_matchinfo::MakeCounter(m_numBlueScore, "srfSideNum_", -5, 127, 62) &&
           qvt_matchinfo::MakeCounter(m_numRedScore, "srfSideNum_", -5, 38, 62);
}

void MatchMemberDialog::ColourTeams(bool firstIsMine, unsigned int mine, unsigned int other)
{
    // With firstIsMine false, the first name gets `other` and the second gets `mine`, so the two
    // boxes never swap places, only colours.
    m_pFirstTeamName->SetTextColor(firstIsMine ? mine : other, 1);
    m_pSecondTeamName->SetTextColor(firstIsMine ? other : mine, 1);
}

void MatchMemberDialog::SetScores(long long blue, long long red)
{
    m_llBlue = blue;
    m_llRed = red;
    m_numBlueScore.SetNumber(blue);
    m_numRedScore.SetNumber(red);
}

bool MatchMemberDialog::AddRow(std::size_t& at, std::uint32_t serial, std::uint8_t byClass, const wchar_t* name,
                               std::optional<unsigned int> colour)
{
    // `at` is the caller's running index and moves on only when a row is filled. At 4 the fifth
    // row is filled and `at` becomes 5; the next call returns false and changes nothing.
    if (at >= m_aEnemyMember.size())
        return false;
    SEnemyMember& row = m_aEnemyMember[at++];
    row.m_hMember = serial;
    row.m_surClassIcon->SetSurface(Logic_GetPCClassIconSurface(byClass, false));
    row.m_surClassIcon->Show(true);
    row.m_pstbName->SetText(name);
    if (colour)
        row.m_pstbName->SetTextColor(*colour, 1);
    row.m_pstbName->Show(true);
    return true;
}

void MatchMemberDialog::UpdateRow(std::uint32_t serial, std::optional<unsigned int> colour, bool left)
{
    // Free rows hold kNoMember too, so without this test that serial would match the first free
    // row and recolour it.
    if (serial == kNoMember)
        return;
    for (SEnemyMember& row : m_aEnemyMember) {
        if (row.m_hMember != serial)
            continue;
        // A colour takes precedence over `left`: when both are given, the row is recoloured and
        // keeps its member.
        if (colour) {
            row.m_pstbName->SetTextColor(*colour, 1);
        } else if (left) {
            // The rows below do not move up, so an emptied row leaves a gap in the list.
            row.m_hMember = kNoMember;
            row.m_pstbName->Clear();
            row.m_surClassIcon->UnsetTexture();
            row.m_surClassIcon->Show(false);
            row.m_pstbName->Show(false);
        }
        return;
    }
}

void MatchMemberDialog::PlaceIcons()
{
    for (SEnemyMember& row : m_aEnemyMember) {
        const CRectangle name = row.m_pstbName->GetScreenRect();
        // The position comes from the name box's screen rectangle, so it goes stale when the
        // dialog moves and FollowMove has to set it again. A name box starting at x 124 puts its
        // icon at x 100.
        row.m_surClassIcon->SetPosition(name.left - 24, name.top);
    }
}

void MatchMemberDialog::FollowMove()
{
    PlaceIcons();
    PlaceScores(m_numBlueScore, m_numRedScore);
}

void MatchMemberDialog::RenderScores()
{
    // The qualified name is needed because this class's own RenderScores hides the base's version
    // with parameters.
    MatchSideDialog::RenderScores(m_numBlueScore, m_llBlue, m_numRedScore, m_llRed);
}

void MatchMemberDialog::DestroyDialog()
{
    // Events stop first, so no move, paint or message handler runs on parts that are already gone.
    // The icon objects belong to their rows and live as long as the dialog; just their textures
    // are released here.
    Stop();
    for (SEnemyMember& row : m_aEnemyMember)
        row.m_surClassIcon->UnsetTexture();
    m_numBlueScore.Destroy();
    m_numRedScore.Destroy();
    DestroyComponents();
    CQelPLGui::Destroy();
}
