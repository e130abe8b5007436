/*
 * Loads and saves the action container's two links on top of the base container's data. The value
 * 255 marks an empty link, and a link is taken from the script only while it is empty.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContGAct::s_RTTI("CVyrTSContGAct", &CQelTSCont::s_RTTI);

void CVyrTSContGAct::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    // One next and one error link: a second one is dropped.
    std::uint8_t link = 255;
    // On a new container nextlnk 3 is stored; applying 5 later logs a message and keeps 3. A
    // stored 255 still counts as empty.
    if (QelTSRead(properties, "nextlnk", link)) {
        if (m_byNextLink == 255)
            m_byNextLink = link;
        else
            CQelTSLog::Log("The next link count of the general action container have only one. [%s]",
                           QelTSLocation().c_str());
    }
    if (QelTSRead(properties, "elnk", link)) {
        if (m_byErrorLink == 255)
            m_byErrorLink = link;
        else
            CQelTSLog::Log("The error link count of the general action container have only one. [%s]",
                           QelTSLocation().c_str());
    }
}

void CVyrTSContGAct::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    // CVyrTSContEnd calls this base method directly, so its links are not written.
    CQelTSCont::TakeScriptDataForScript(properties);
    // Empty links are written too, as 255.
    QelTSWrite(properties, "nextlnk", m_byNextLink);
    QelTSWrite(properties, "elnk", m_byErrorLink);
}
