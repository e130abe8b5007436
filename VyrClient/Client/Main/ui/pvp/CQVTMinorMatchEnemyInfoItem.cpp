/*
 * Recounts one team's members from the world concept and sets the row's bars, colour and opacity
 * from the result. The widget pointers are used unchecked, so the dialog that owns the row has to
 * fill them in first.
 */
#include "VyrClient/Client/Main/ui/pvp/CQVTMinorMatchEnemyInfoItem.h"

#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelWorldConceptQVT.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CStaticBox.h"

void CQVTMinorMatchEnemyInfoItem::SetMemberState(unsigned short teamKey)
{
    CQelWorldConceptQVT* match = qvt_matchinfo::Match("CQelTTolvar::HandleEvents : must World concept is valid");
    const stTTolvarTeam* team = match ? match->FindTeam(teamKey) : nullptr;
    if (!team)
        return;
    int counted = 0, out = 0;
    for (const stTTolvarMember* member : team->vecMember) {
        if (!member)
            continue;
        // Members who are out count in both totals: three in state 1, one out and one in neither
        // give counted 4 and out 1, so 4 > 1 keeps the row bright. With nobody counted, 0 > 0
        // fails and the row greys.
        if (member->byState == 1 || qvt_matchinfo::IsOut(member->byState))
            ++counted;
        if (qvt_matchinfo::IsOut(member->byState))
            ++out;
    }
    m_ppgbTeamMember->SetPos(counted);
    m_ppgbKilledTeamMember->SetPos(out);
    const bool fighting = counted > out;
    const unsigned int colour = fighting ? kFightingColour : kOutColour;
    const unsigned char alpha = fighting ? 255 : 128;
    m_pstbName->SetTextColor(colour, 1);
    m_pstbKillCount->SetTextColor(colour, 1);
    m_ppgbTeamMember->SetAlpha(alpha, 1);
    m_ppgbKilledTeamMember->SetAlpha(alpha, 1);
}

void CQVTMinorMatchEnemyInfoItem::Show(bool show)
{
    m_pstbName->Show(show);
    m_pstbKillCount->Show(show);
    m_ppgbTeamMember->Show(show);
    m_ppgbKilledTeamMember->Show(show);
}
