// The mappers whose events carry a key (an item, a skill, an NPC...): the
// base's keyed lists, and how a build merges its ids into them.
#pragma once

#include <cstdint>

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

class CVyrTSKeyedMapper : public CQelTSEvtMapper
{
public:
    // Erases the name under every key; a key left without names stays.
    bool DelBuildData(const std::string& name) override;

protected:
    // The name's list under the key, created when missing.
    TS_LIST& List(std::uint32_t key, const std::string& name) { return m_mapTSList[key][name]; }
};
