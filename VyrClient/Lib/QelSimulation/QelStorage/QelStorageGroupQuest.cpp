// The quest marks' file: one block of {id, new, indicate} and the end tag.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageRecordReader.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageSerializer.h"

namespace {

// Holds the quest marks in a map and moves them to and from a binary buffer as tagged words. Both
// public setters go through SetFlag, which drops an entry once neither flag is set, so
// GetQuestData then returns null. Load empties the map before it reads and counts a file that ends
// early as loaded, leaving a note of how many marks were kept.
constexpr unsigned int kQuestBlockTag = 7000;
constexpr unsigned int kQuestIdTag = 7001;
constexpr unsigned int kNewTag = 7002;
constexpr unsigned int kIndicateTag = 7003;
constexpr unsigned int kMaxQuestTopTags = 1000001;

bool ReadQuestBlock(CQelStorageRecordReader& reader, std::map<unsigned int, CQelStorageGroupQuest::QuestFlags>& quests)
{
    unsigned int count = 0;
    if (!reader.ReadWord(count))
        return false;
    // These three live outside the loop, so a field found under another tag keeps the value of the
    // record before. The id starts as the end tag, so nothing is stored until a real id has been
    // read.
    unsigned int id = QEL_STORAGE_END_TAG;
    unsigned int fresh = 0;
    unsigned int indicate = 0;
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (!reader.ReadField(kQuestIdTag, id) || !reader.ReadField(kNewTag, fresh) ||
            !reader.ReadField(kIndicateTag, indicate))
            return false;
        if (id != QEL_STORAGE_END_TAG)
            quests[id] = {static_cast<int>(fresh), static_cast<int>(indicate)};
    }
    return true;
}

} // namespace

void CQelStorageGroupQuest::Clear()
{
    m_mapQuest.clear();
}

void CQelStorageGroupQuest::SetFlag(unsigned int questId, int flag, bool indicate)
{
    const auto it = m_mapQuest.find(questId);
    if (it == m_mapQuest.end()) {
        if (flag != 0)
            m_mapQuest[questId] = indicate ? QuestFlags{0, flag} : QuestFlags{flag, 0};
        return;
    }
    // Entry {1, 1} with its new flag set to 0 becomes {0, 1}; setting indicate to 0 after that
    // finds both at 0 and erases the entry.
    int& mine = indicate ? it->second.second : it->second.first;
    const int other = indicate ? it->second.first : it->second.second;
    if (flag != 0 || other != 0)
        mine = flag;
    else
        m_mapQuest.erase(it);
}

void CQelStorageGroupQuest::IndicateQuest(unsigned int questId, int flag)
{
    SetFlag(questId, flag, true);
}

void CQelStorageGroupQuest::NewQuest(unsigned int questId, int flag)
{
    SetFlag(questId, flag, false);
}

const CQelStorageGroupQuest::QuestFlags* CQelStorageGroupQuest::GetQuestData(unsigned int questId) const
{
    const auto it = m_mapQuest.find(questId);
    return it == m_mapQuest.end() ? nullptr : &it->second;
}

bool CQelStorageGroupQuest::Load(CQelStorageSerializer* serializer)
{
    if (!serializer || serializer->GetStorageSerializerType() != eQEL_STORAGE_SERIALIZER_BINARY)
        return false;
    Clear();
    m_strCutNote.clear();
    CQelStorageRecordReader reader(*serializer);
    auto kept = [this] { return "kept " + std::to_string(m_mapQuest.size()) + " quest marks"; };
    for (unsigned int tags = 1;; ++tags) {
        unsigned int tag = 0;
        if (!reader.ReadWord(tag)) {
            m_strCutNote = "cut before its end tag; " + kept();
            return true;
        }
        if (tag == QEL_STORAGE_END_TAG)
            return true;
        // An unknown top tag is skipped as a single word. After 1000000 tags the next one must be
        // the end tag, or Load fails with the marks read so far still in the map.
        if (tags >= kMaxQuestTopTags)
            return false;
        if (tag == kQuestBlockTag && !ReadQuestBlock(reader, m_mapQuest)) {
            m_strCutNote = "cut inside the quest block; " + kept();
            return true;
        }
    }
}

bool CQelStorageGroupQuest::Save(CQelStorageSerializer* serializer)
{
    if (!serializer || serializer->GetStorageSerializerType() != eQEL_STORAGE_SERIALIZER_BINARY)
        return false;
    *serializer << kQuestBlockTag << static_cast<unsigned int>(m_mapQuest.size());
    // Quest 12 with only its new flag at 1 is written as 7000, 1, 7001, 12, 7002, 1, 7003, 0 and
    // then the end tag.
    for (const auto& [id, flags] : m_mapQuest)
        *serializer << kQuestIdTag << id << kNewTag << flags.first << kIndicateTag << flags.second;
    *serializer << QEL_STORAGE_END_TAG;
    return true;
}
