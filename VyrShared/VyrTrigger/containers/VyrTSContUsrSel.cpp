/*
 * Reads and writes a selection dialog, with its choices kept in a map from link to text index.
 * ApplyScriptDataForScript hands each choice to AttachNextLink, which alone adds to the map and
 * enforces its limits; TakeScriptDataForScript walks the map to write them back.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContUsrSel.h"

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContUsrSel::s_RTTI("CVyrTSContUsrSel", &CQelTSCont::s_RTTI);

CVyrTSContUsrSel::~CVyrTSContUsrSel()
{
    m_mapNextLink.clear();
}

bool CVyrTSContUsrSel::AttachNextLink(std::uint8_t link, std::uint32_t textIdx)
{
    if (link == 255) {
        CQelTSLog::Log("Invalid trigger container id. Info[%d]. [%s]", link, QelTSLocation().c_str());
        return false;
    }
    if (m_mapNextLink.size() >= MAX_NEXT_LINK) {
        CQelTSLog::Log("The next link count can not more than %d. [%s]", MAX_NEXT_LINK, QelTSLocation().c_str());
        return false;
    }
    // The link is the key, so attaching a held link again while there is room replaces its text
    // and adds no choice.
    m_mapNextLink[link] = textIdx;
    return true;
}

void CVyrTSContUsrSel::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "ust", m_nUserSelType);
    QelTSRead(properties, "uspt", m_nProgState);
    QelTSRead(properties, "type", m_nSelType);
    QelTSRead(properties, "idx", m_nSelIdx);
    QelTSRead(properties, "desc", m_nDesc);
    // Numbers may have gaps. The result of AttachNextLink is not needed: a refused choice is
    // logged there and reading goes on with the next.
    for (int n = 0; n < MAX_NEXT_LINK; ++n) {
        const std::string id = "nid" + std::to_string(n);
        std::uint8_t link = 255;
        if (QelTSRead(properties, id.c_str(), link)) {
            const std::string desc = "ndesc" + std::to_string(n);
            AttachNextLink(link, QelTSGet<std::uint32_t>(properties, desc.c_str()));
        }
    }
    QelTSRead(properties, "cancellnk", m_byCancelLink);
    QelTSRead(properties, "lilnk", m_byLogInLink);
}

void CVyrTSContUsrSel::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "ust", m_nUserSelType);
    QelTSWrite(properties, "uspt", m_nProgState);
    QelTSWrite(properties, "type", m_nSelType);
    QelTSWrite(properties, "idx", m_nSelIdx);
    QelTSWrite(properties, "desc", m_nDesc);
    // Renumbered in link order, without gaps.
    int n = 0;
    // The map is sorted by link, so the script's own order is not kept: nid0 = 7 and nid3 = 2 come
    // back as nid0 = 2 and nid1 = 7.
    for (const auto& [link, textIdx] : m_mapNextLink) {
        QelTSWrite(properties, ("nid" + std::to_string(n)).c_str(), link);
        QelTSWrite(properties, ("ndesc" + std::to_string(n)).c_str(), textIdx);
        ++n;
    }
    QelTSWrite(properties, "cancellnk", m_byCancelLink);
    QelTSWrite(properties, "lilnk", m_byLogInLink);
}
