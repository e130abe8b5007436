/*
 * Moves a proposal's fields between the script properties and the members:
 * ApplyScriptDataForScript reads them in and TakeScriptDataForScript writes them out. Both let
 * CQelTSCont do its part first and then go through the same keys in the same order. A key changed
 * in one method has to change in the other, or a written script no longer reads back.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContProposal.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

// constinit has the record ready before any dynamic initializer runs, so its address can serve in
// static setup elsewhere.
constinit const CQelTSRTTI CVyrTSContProposal::s_RTTI("CVyrTSContProposal", &CQelTSCont::s_RTTI);

void CVyrTSContProposal::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "ds", m_bDisplaySummary);
    QelTSRead(properties, "title", m_nTitle);
    QelTSRead(properties, "area", m_nArea);
    QelTSRead(properties, "goal", m_nGoal);
    QelTSRead(properties, "grade", m_nGrade);
    QelTSRead(properties, "gtype", m_nGradeType);
    QelTSRead(properties, "sort", m_nSort);
    QelTSRead(properties, "cont", m_nContents);
    QelTSRead(properties, "rwd", m_byReward);
    QelTSRead(properties, "oklnk", m_byOkLink);
    QelTSRead(properties, "cancellnk", m_byCancelLink);
}

void CVyrTSContProposal::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "ds", m_bDisplaySummary);
    QelTSWrite(properties, "title", m_nTitle);
    QelTSWrite(properties, "area", m_nArea);
    QelTSWrite(properties, "goal", m_nGoal);
    QelTSWrite(properties, "grade", m_nGrade);
    QelTSWrite(properties, "gtype", m_nGradeType);
    QelTSWrite(properties, "sort", m_nSort);
    QelTSWrite(properties, "cont", m_nContents);
    QelTSWrite(properties, "rwd", m_byReward);
    QelTSWrite(properties, "oklnk", m_byOkLink);
    QelTSWrite(properties, "cancellnk", m_byCancelLink);
}
