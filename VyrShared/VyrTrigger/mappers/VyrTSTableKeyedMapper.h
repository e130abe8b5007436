// The keyed mappers whose keys come from a table (NPC, monster, object):
// every key the table gives gets a list for the name, empty when no trigger
// starts on it. One pass over the triggers indexes them by event key, so a
// build costs keys plus triggers, not their product.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "VyrShared/VyrTrigger/mappers/VyrTSKeyedMapper.h"

class CQelTSEntity;

class CVyrTSTableKeyedMapper : public CVyrTSKeyedMapper
{
public:
    explicit CVyrTSTableKeyedMapper(std::initializer_list<unsigned int> eventTypes) : m_vecEventType(eventTypes) {}

    bool AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* table, void* extra) override;

protected:
    using KEYS = std::vector<std::uint32_t>;
    // The table's keys in ascending order; `extra` as the build got it.
    virtual KEYS TableKeys(void* table, void* extra) = 0;
    // The keys under which a matching start event lists its trigger.
    virtual void EventKeys(const CQelTSEntity& event, void* extra, KEYS& keys) const = 0;

private:
    std::vector<unsigned int> m_vecEventType;
};
