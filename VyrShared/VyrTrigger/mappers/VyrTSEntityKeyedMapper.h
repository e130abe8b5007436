// The keyed mappers whose key comes from the start event itself (item,
// skill, server event, side icon, rank battle): each trigger is listed once,
// under the key of the last matching event.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "VyrShared/VyrTrigger/mappers/VyrTSKeyedMapper.h"

class CQelTSEntity;

class CVyrTSEntityKeyedMapper : public CVyrTSKeyedMapper
{
public:
    explicit CVyrTSEntityKeyedMapper(std::initializer_list<unsigned int> eventTypes) : m_vecEventType(eventTypes) {}

    bool AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* table, void* extra) override;

protected:
    virtual std::uint32_t KeyOf(const CQelTSEntity& event) const = 0;
    // A trigger the build found, after it joined its key's list.
    virtual void OnFound(const std::string& name, unsigned short triggerId) {}

private:
    std::vector<unsigned int> m_vecEventType;
};
