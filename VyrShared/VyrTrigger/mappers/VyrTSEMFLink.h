// The quests' follow links: for a quest, the quest that follows it. Loaded
// from the event-mapper archive; no build and no trigger lists.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

class CVyrTSEMFLink : public CQelTSEvtMapper
{
public:
    static const CQelTSRTTI s_RTTI;

    // Both counts as the file holds them, written back as they stand.
    struct sFLINK {
        std::int32_t nFirstCount = 0;
        std::vector<std::uint16_t> vecFirst;
        std::int32_t nSecondCount = 0;
        std::vector<std::uint16_t> vecSecond;
    };
    using FLINK_MAP = std::map<std::uint16_t, sFLINK>;

    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    const TS_LIST* FindTSList(unsigned int key, const std::string& name) const override { return nullptr; }
    void Clear() override { m_mapFLink.clear(); }
    bool Load(const char* path) override;
    bool Load(const void* buffer, int size) override;
    bool Save(const char* path) override;
    bool AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* table, void* extra) override
    {
        return true;
    }
    // The name is a quest id, read as atoi reads it and cut to 16 bits.
    bool DelBuildData(const std::string& name) override;

    // The first follow-up quest; 0xFFFF for a quest without one.
    std::uint16_t GetNextQuestID(std::uint16_t questId) const;
    const FLINK_MAP& GetFLinks() const { return m_mapFLink; }

private:
    FLINK_MAP m_mapFLink;
};
