// The power-reading device's file: a monster block, a player block, the end tag.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"

#include <algorithm>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageRecordReader.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageSerializer.h"

namespace {

// Keeps monster and player readings by table id and moves them to and from a binary file. Save
// writes each map as a tagged, counted block and closes with the end tag; Load walks the same
// layout. Load empties both maps first, so earlier readings are lost even when the file turns out
// to be short.
constexpr unsigned int kMonsterBlockTag = 6000;
constexpr unsigned int kPlayerBlockTag = 6001;
constexpr unsigned int kTblIdTag = 6002;
constexpr unsigned int kReadingTag = 6003;
constexpr unsigned int kMaxGaugelTopTags = 1000000;

} // namespace

void CQelStorageGroupGaugel::UseMonsterGaugel(unsigned int monsterTblId, unsigned int reading)
{
    const auto [it, added] = m_mapMonster.emplace(monsterTblId, reading);
    // An existing entry keeps the higher reading: with 500 stored, 300 changes nothing and 800
    // replaces it.
    if (!added)
        it->second = std::max(it->second, reading);
}

const unsigned int* CQelStorageGroupGaugel::IsUseMonsterGaugel(unsigned int monsterTblId) const
{
    const auto it = m_mapMonster.find(monsterTblId);
    // The pointer leads into the map, so it must not be used after Clear or a new Load.
    return it == m_mapMonster.end() ? nullptr : &it->second;
}

void CQelStorageGroupGaugel::Clear()
{
    m_mapMonster.clear();
    m_mapPlayer.clear();
}

bool CQelStorageGroupGaugel::ReadBlock(CQelStorageRecordReader& reader, std::map<unsigned int, unsigned int>& records)
{
    unsigned int count = 0;
    if (!reader.ReadWord(count))
        return false;
    unsigned int key = QEL_STORAGE_END_TAG;
    unsigned int value = 0;
    // The count is compared as a signed number, so 0xFFFFFFFF becomes -1 and no record is read.
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (!reader.ReadField(kTblIdTag, key) || !reader.ReadField(kReadingTag, value))
            return false;
        // A record whose id equals the end tag is dropped; for a repeated id the last reading
        // wins, not the highest.
        if (key != QEL_STORAGE_END_TAG)
            records[key] = value;
    }
    return true;
}

bool CQelStorageGroupGaugel::Load(CQelStorageSerializer* serializer)
{
    if (!serializer || serializer->GetStorageSerializerType() != eQEL_STORAGE_SERIALIZER_BINARY)
        return false;
    Clear();
    m_strCutNote.clear();
    CQelStorageRecordReader reader(*serializer);
    auto kept = [this] {
        return "kept " + std::to_string(m_mapMonster.size()) + " monster and " + std::to_string(m_mapPlayer.size()) +
               " player readings";
    };
    for (unsigned int tags = 1;; ++tags) {
        unsigned int tag = 0;
        // Running out of data still counts as a successful load; the note is what tells it from a
        // whole file.
        if (!reader.ReadWord(tag)) {
            m_strCutNote = "cut before its end tag; " + kept();
            return true;
        }
        if (tag == QEL_STORAGE_END_TAG)
            return true;
        // An unknown tag is skipped as a single word, so this bound stops a long run of them: the
        // millionth tag fails the load unless it is the end tag.
        if (tags >= kMaxGaugelTopTags)
            return false;
        bool more = true;
        if (tag == kMonsterBlockTag)
            more = ReadBlock(reader, m_mapMonster);
        else if (tag == kPlayerBlockTag)
            more = ReadBlock(reader, m_mapPlayer);
        // Records read before the cut are already in the maps and stay there, so the note counts
        // them too.
        if (!more) {
            m_strCutNote =
                std::string("cut inside the ") + (tag == kMonsterBlockTag ? "monster" : "player") + " block; " + kept();
            return true;
        }
    }
}

void CQelStorageGroupGaugel::WriteBlock(CQelStorageSerializer& out, unsigned int tag,
                                        const std::map<unsigned int, unsigned int>& records)
{
    out << tag << static_cast<unsigned int>(records.size());
    // One record with id 7 and reading 500 in the monster block gives 6000, 1, 6002, 7, 6003, 500.
    for (const auto& [key, value] : records)
        out << kTblIdTag << key << kReadingTag << value;
}

bool CQelStorageGroupGaugel::Save(CQelStorageSerializer* serializer)
{
    if (!serializer || serializer->GetStorageSerializerType() != eQEL_STORAGE_SERIALIZER_BINARY)
        return false;
    WriteBlock(*serializer, kMonsterBlockTag, m_mapMonster);
    WriteBlock(*serializer, kPlayerBlockTag, m_mapPlayer);
    *serializer << QEL_STORAGE_END_TAG;
    return true;
}
