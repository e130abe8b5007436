// The mappers whose events carry no key: one trigger-id list per trigger-set
// name, built from the triggers whose start event is the mapper's, with a
// file form of their own. Every lookup ignores its key.
#pragma once

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

class CVyrTSNameListMapper : public CQelTSEvtMapper
{
public:
    explicit CVyrTSNameListMapper(unsigned int eventType) : m_uiEventType(eventType) {}

    const TS_LIST* FindTSList(unsigned int key, const std::string& name) const override;
    void Clear() override { m_mapName.clear(); }
    bool Load(const char* path) override;
    bool Load(const void* buffer, int size) override;
    bool Save(const char* path) override;
    // Extends the name's list (created when missing); the tables are not read.
    bool AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* table, void* extra) override;
    bool DelBuildData(const std::string& name) override;

    const NAME_MAP& GetNameMap() const { return m_mapName; }

private:
    unsigned int m_uiEventType;
    NAME_MAP m_mapName;
};
