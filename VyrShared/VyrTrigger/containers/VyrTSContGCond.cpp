/*
 * Loads and saves the yes link, the no link and the reward mark after the base container's own
 * data. Links are filled once, with 255 meaning empty, while the mark has no such guard.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContGCond.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContGCond::s_RTTI("CVyrTSContGCond", &CQelTSCont::s_RTTI);

void CVyrTSContGCond::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    // A container has one yes and one no link: a second one is dropped.
    std::uint8_t link = 255;
    // The check looks at the member, so a link set earlier through SetYesLinkID also blocks the
    // script's: with 4 already set, yeslnk 7 is logged and dropped.
    if (QelTSRead(properties, "yeslnk", link)) {
        if (m_byYesLink == 255)
            m_byYesLink = link;
        else
            CQelTSLog::Log("the yes container have only one. Info[%d]. [%s]", link, QelTSLocation().c_str());
    }
    if (QelTSRead(properties, "nolnk", link)) {
        if (m_byNoLink == 255)
            m_byNoLink = link;
        else
            CQelTSLog::Log("The no container have only one. Info[%d]. [%s]", link, QelTSLocation().c_str());
    }
    // Unlike the links, a later mark replaces an earlier one.
    QelTSRead(properties, "rm", m_bRewardMark);
}

void CVyrTSContGCond::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "yeslnk", m_byYesLink);
    QelTSWrite(properties, "nolnk", m_byNoLink);
    QelTSWrite(properties, "rm", m_bRewardMark);
}
