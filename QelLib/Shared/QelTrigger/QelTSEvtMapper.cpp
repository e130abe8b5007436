/*
 * Looks up trigger ids by event key and name, and moves that nested table to and from a binary
 * file. Loading reads the file into memory, clears the table and parses the entries in sequence.
 * Save writes the same sequence, so it and ReadTable must change together. In this base class the
 * build-data calls do nothing and give false.
 */
#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSMapperFile.h"
#include "QelLib/Shared/QelTrigger/QelTSMemInput.h"

constinit const CQelTSRTTI CQelTSEvtMapper::s_RTTI("CQelTSEvtMapper", &CQelTSControlObject::s_RTTI);

// The pointer leads into the table, so a Clear or Load ends its use.
const CQelTSEvtMapper::TS_LIST* CQelTSEvtMapper::FindTSList(unsigned int key, const std::string& name) const
{
    auto byKey = m_mapTSList.find(key);
    if (byKey == m_mapTSList.end())
        return nullptr;
    auto byName = byKey->second.find(name);
    return byName == byKey->second.end() ? nullptr : &byName->second;
}

bool CQelTSEvtMapper::Load(const char* path)
{
    std::vector<char> bytes;
    const int read = QelTSReadMapperFile(path, bytes);
    if (read < 0)
        return false;
    if (read == 0) {
        Clear();
        return false;
    }
    return Load(bytes.data(), static_cast<int>(bytes.size()));
}

bool CQelTSEvtMapper::Load(const void* buffer, int size)
{
    Clear();
    CQelTSMemInput input(static_cast<const char*>(buffer), size);
    if (ReadTable(input))
        return true;
    // ReadTable fills the table as it goes, so a failure can leave part of it behind.
    Clear();
    return false;
}

// The layout is a key count; per key its value and name count; per name its length, bytes and id
// count, then the ids. Counts, keys and lengths take 4 bytes and an id 2, so one key with the name
// "ab" and two ids is 12 + 6 + 4 + 4 = 26 bytes.
bool CQelTSEvtMapper::ReadTable(CQelTSMemInput& input)
{
    int32_t keyCount = 0;
    if (!input.Read(&keyCount, sizeof(keyCount)))
        return false;
    for (int32_t k = 0; k < keyCount; ++k) {
        uint32_t key = 0;
        int32_t nameCount = 0;
        if (!input.Read(&key, sizeof(key)) || !input.Read(&nameCount, sizeof(nameCount)))
            return false;
        NAME_MAP& names = m_mapTSList[key];
        for (int32_t n = 0; n < nameCount; ++n) {
            int32_t length = 0;
            // Checked before the string is made, so a wrong length cannot ask for more memory than
            // the input has bytes left.
            if (!input.Read(&length, sizeof(length)) || length < 0 || length > input.GetRemaining())
                return false;
            std::string name(static_cast<size_t>(length), '\0');
            int32_t idCount = 0;
            if (!input.Read(name.data(), length) || !input.Read(&idCount, sizeof(idCount)))
                return false;
            TS_LIST& ids = names[name];
            for (int32_t i = 0; i < idCount; ++i) {
                uint16_t id = 0;
                if (!input.Read(&id, sizeof(id)))
                    return false;
                ids.push_back(id);
            }
        }
    }
    return true;
}

bool CQelTSEvtMapper::Save(const char* path)
{
    CQelTSMapperWriter out(path);
    out.Int(static_cast<int32_t>(m_mapTSList.size()));
    for (const auto& [key, names] : m_mapTSList) {
        // The cast keeps the bits: key 0xFFFFFFFF goes out as -1 and reads back unchanged.
        out.Int(static_cast<int32_t>(key));
        out.Int(static_cast<int32_t>(names.size()));
        for (const auto& [name, ids] : names) {
            out.Int(static_cast<int32_t>(name.size()));
            out.Bytes(name.data(), name.size());
            out.Int(static_cast<int32_t>(ids.size()));
            for (unsigned short id : ids)
                out.Short(id);
        }
    }
    return out.Close();
}

bool CQelTSEvtMapper::AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* data, void* extra)
{
    return false;
}

bool CQelTSEvtMapper::DelBuildData(const std::string& name)
{
    return false;
}
