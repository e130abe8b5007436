// The storage group of the quest marks: a new flag and an indicate flag per
// quest, an entry only while one of them is set.
#pragma once

#include <map>
#include <utility>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroup.h"

class CQelStorageGroupQuest : public CQelStorageGroup
{
public:
    // {new flag, indicate flag}
    typedef std::pair<int, int> QuestFlags;

    CQelStorageGroupQuest() { SetStorageGroupType(eQEL_STORAGE_GROUP_QUEST); }

    bool Load(CQelStorageSerializer* serializer) override;
    bool Save(CQelStorageSerializer* serializer) override;
    eQEL_STORAGE_SERIALIZER_TYPE GetSerializerType() const override { return eQEL_STORAGE_SERIALIZER_BINARY; }
    virtual void Clear();

    void IndicateQuest(unsigned int questId, int flag);
    void NewQuest(unsigned int questId, int flag);
    const QuestFlags* GetQuestData(unsigned int questId) const;

private:
    // Sets `mine` of the entry; the entry goes when both flags are 0.
    void SetFlag(unsigned int questId, int flag, bool indicate);

    std::map<unsigned int, QuestFlags> m_mapQuest;
};
