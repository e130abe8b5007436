/*
 * Turns the numbered key pairs cid and bid of the script into an ordered list of branches and
 * back. HasBranchId searches that list from the front.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContSwitch.h"

#include <string>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContSwitch::s_RTTI("CVyrTSContSwitch", &CQelTSCont::s_RTTI);

CVyrTSContSwitch::~CVyrTSContSwitch()
{
    m_vecBranch.clear();
}

bool CVyrTSContSwitch::HasBranchId(std::uint32_t branchId) const
{
    for (const sBRANCH& branch : m_vecBranch) {
        if (branch.uiBranchId == branchId)
            return true;
    }
    return false;
}

void CVyrTSContSwitch::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    // Numbers may have gaps: all ten are tried, and without a cid its bid is not looked at. From
    // cid0 and cid2 come two branches, which TakeScriptDataForScript writes as 0 and 1.
    for (int n = 0; n < MAX_BRANCH; ++n) {
        std::uint8_t link = 255;
        if (QelTSRead(properties, ("cid" + std::to_string(n)).c_str(), link))
            m_vecBranch.push_back(
                sBRANCH{link, QelTSGet<std::uint32_t>(properties, ("bid" + std::to_string(n)).c_str())});
    }
}

void CVyrTSContSwitch::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    int n = 0;
    for (const sBRANCH& branch : m_vecBranch) {
        QelTSWrite(properties, ("cid" + std::to_string(n)).c_str(), branch.byNextLink);
        QelTSWrite(properties, ("bid" + std::to_string(n)).c_str(), branch.uiBranchId);
        ++n;
    }
}
