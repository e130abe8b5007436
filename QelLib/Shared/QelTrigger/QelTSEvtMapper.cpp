#include "QelLib/Shared/QelTrigger/QelTSEvtMapper.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "QelLib/Shared/QelTrigger/QelTSMemInput.h"
#include "port/basics/QelFile.h"

constinit const CQelTSRTTI CQelTSEvtMapper::s_RTTI("CQelTSEvtMapper", &CQelTSControlObject::s_RTTI);

namespace {
// The whole file, or false when it is unreadable or larger than a size can say.
bool ReadWholeFile(FILE* file, std::vector<char>& bytes)
{
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) {
        if (bytes.size() + got > static_cast<size_t>(INT32_MAX))
            return false;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return !std::ferror(file);
}

template <class T>
bool WriteValue(FILE* file, T value)
{
    return std::fwrite(&value, sizeof(value), 1, file) == 1;
}
} // namespace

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
    FILE* file = nullptr;
    if (qel_fopen_s(&file, path, "rb") != 0 || !file)
        return false;
    std::vector<char> bytes;
    const bool read = ReadWholeFile(file, bytes);
    std::fclose(file);
    if (!read) {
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
    Clear();
    return false;
}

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
    FILE* raw = nullptr;
    if (qel_fopen_s(&raw, path, "wb") != 0 || !raw)
        return false;
    // A short write (a full disk) is a failure, not a saved table.
    bool ok = WriteValue(raw, static_cast<int32_t>(m_mapTSList.size()));
    for (const auto& [key, names] : m_mapTSList) {
        ok = ok && WriteValue(raw, static_cast<uint32_t>(key)) && WriteValue(raw, static_cast<int32_t>(names.size()));
        for (const auto& [name, ids] : names) {
            ok = ok && WriteValue(raw, static_cast<int32_t>(name.size())) &&
                 std::fwrite(name.data(), 1, name.size(), raw) == name.size() &&
                 WriteValue(raw, static_cast<int32_t>(ids.size()));
            for (unsigned short id : ids)
                ok = ok && WriteValue(raw, static_cast<uint16_t>(id));
        }
    }
    return std::fclose(raw) == 0 && ok;
}

bool CQelTSEvtMapper::AddBuildData(const std::string& name, const TRIGGER_MAP& triggers, void* data, void* extra)
{
    return false;
}

bool CQelTSEvtMapper::DelBuildData(const std::string& name)
{
    return false;
}
