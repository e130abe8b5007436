// The triggers that start on a rank battle: keyed by battle index, and on
// lists for all battles. The file form carries only the all-battles lists,
// so after a load only key 0xFFFFFFFF finds rank battle triggers.
#pragma once

#include "VyrShared/VyrTrigger/mappers/VyrTSEntityKeyedMapper.h"

class CVyrTSEMRB : public CVyrTSEntityKeyedMapper
{
public:
    static const CQelTSRTTI s_RTTI;
    static constexpr unsigned int ALL_BATTLES = 0xFFFFFFFF;

    CVyrTSEMRB();
    const CQelTSRTTI* GetRTTI() const override { return &s_RTTI; }
    const TS_LIST* FindTSList(unsigned int key, const std::string& name) const override;
    bool Load(const char* path) override;
    bool Load(const void* buffer, int size) override;
    bool Save(const char* path) override;

    const NAME_MAP& GetAllBattles() const { return m_mapAllBattles; }

protected:
    std::uint32_t KeyOf(const CQelTSEntity& event) const override;
    void OnFound(const std::string& name, unsigned short triggerId) override;

private:
    NAME_MAP m_mapAllBattles;
};
