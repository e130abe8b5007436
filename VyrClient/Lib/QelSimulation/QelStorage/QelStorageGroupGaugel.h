// The storage group of the power-reading device: the highest reading per
// monster type, and the player records kept as they were read.
#pragma once

#include <map>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

// Keeps two separate maps from an id to a number and names the binary serializer as its kind,
// which makes the manager open its file in binary mode and hand Load and Save a binary buffer.
class CQelStorageRecordReader;

class CQelStorageGroupGaugel : public CQelStorageGroup
{
public:
    CQelStorageGroupGaugel() { SetStorageGroupType(eQEL_STORAGE_GROUP_GAUGEL); }

    bool Load(CQelStorageSerializer* serializer) override;
    bool Save(CQelStorageSerializer* serializer) override;
    eQEL_STORAGE_SERIALIZER_TYPE GetSerializerType() const override { return eQEL_STORAGE_SERIALIZER_BINARY; }

    void UseMonsterGaugel(unsigned int monsterTblId, unsigned int reading);
    const unsigned int* IsUseMonsterGaugel(unsigned int monsterTblId) const;
    void Clear();

    // The reference is to the group's own map, so it is valid only while the group lives.
    const std::map<unsigned int, unsigned int>& GetPlayerRecords() const { return m_mapPlayer; }

private:
    // The target map is a parameter, so one static routine can fill either map.
    static bool ReadBlock(CQelStorageRecordReader& reader, std::map<unsigned int, unsigned int>& records);
    static void WriteBlock(CQelStorageSerializer& out, unsigned int tag,
                           const std::map<unsigned int, unsigned int>& records);

    std::map<unsigned int, unsigned int> m_mapMonster;
    std::map<unsigned int, unsigned int> m_mapPlayer;
};
