// The option storage's groups, typed values and whole-file reads and writes.
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <vector>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageBinarySerializer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupAccount.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupCharacter.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGameInfo.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupGaugel.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupSystem.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageMTContainer.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageTextSerializer.h"
#include "port/basics/QelFile.h"
#include "port/basics/VyrRegularFile.h"
#include "port/basics/VyrFs.h"
#include "port/basics/VyrReplaceFile.h"

namespace {

// Routes option reads and writes by key to the groups it owns, and moves whole groups between
// memory and disk. Values travel as text: the typed setters format into the string SetData, and
// the typed getters parse what FindGroupWith returns. For files, the group's serializer kind picks
// the buffer, and the group itself reads or fills that buffer. The groups are made once in the
// constructor, so callers may use the manager as soon as GetInstance returns.
constexpr std::size_t kMaxWideChars = 127;
constexpr int kSaveCapacity = 10000;
constexpr int kSaveGrowStep = 5000;

// A null path becomes an empty one, and User\Options becomes User/Options.
std::string WindowsToSlashes(const char* path)
{
    std::string copy = path ? path : "";
    std::replace(copy.begin(), copy.end(), '\\', '/');
    return copy;
}

// Any kind other than binary gets the text serializer.
std::unique_ptr<CQelStorageSerializer> MakeSerializer(eQEL_STORAGE_SERIALIZER_TYPE type, int size, int growStep)
{
    if (type == eQEL_STORAGE_SERIALIZER_BINARY)
        return std::make_unique<CQelStorageBinarySerializer>(size, growStep);
    return std::make_unique<CQelStorageTextSerializer>(size, growStep);
}

// The whole file, or nothing when it is missing, empty or unreadable.
bool ReadWholeFile(const char* path, bool binary, std::vector<char>& bytes)
{
    std::FILE* file = AbrirOpciones(path, binary ? "rb" : "rt");
    if (!file)
        return false;
    bool read = false;
    {
        const long long size = vyr_fs::RegularFileSize(file, path ? path : "");
        // The buffer's positions are ints; option files are a few kilobytes.
        if (size > 0 && size < INT_MAX / 2) {
            bytes.assign(static_cast<std::size_t>(size), 0);
            // In text mode a platform may shorten line ends while reading, so fewer bytes can
            // arrive than the file size says. The buffer is cut to what fread delivered, or zero
            // bytes would trail the text.
            bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
            read = !bytes.empty();
        }
    }
    std::fclose(file);
    return read;
}

} // namespace

std::FILE* AbrirOpciones(const char* path, const char* mode)
{
    return qel_fopen(WindowsToSlashes(path).c_str(), mode);
}

CQelStorageManager* CQelStorageManager::GetInstance()
{
    static CQelStorageManager instance;
    return &instance;
}

CQelStorageManager* GetQelStorageManager()
{
    return CQelStorageManager::GetInstance();
}

// The group enters the map only after its Create succeeds, so a stored group is a created one.
template <class Group>
bool CQelStorageManager::AddGroup(eQEL_STORAGE_GROUP_TYPE type)
{
    auto group = std::make_unique<Group>();
    if (!group->Create()) {
        group->Destroy();
        return false;
    }
    m_mapGroup[type] = std::move(group);
    return true;
}

CQelStorageManager::CQelStorageManager()
{
    // The && chain stops at the first group that fails, and the ones after it are then absent:
    // GetStorageGroup returns null for them, and Load, Save and Reset return false.
    AddGroup<CQelStorageGroupAccount>(eQEL_STORAGE_GROUP_ACCOUNT) &&
        AddGroup<CQelStorageGroupSystem>(eQEL_STORAGE_GROUP_SYSTEM) &&
        AddGroup<CQelStorageGroupGameInfo>(eQEL_STORAGE_GROUP_GAMEINFO) &&
        AddGroup<CQelStorageGroupGaugel>(eQEL_STORAGE_GROUP_GAUGEL) &&
        AddGroup<CQelStorageGroupQuest>(eQEL_STORAGE_GROUP_QUEST) &&
        AddGroup<CQelStorageGroupCharacter>(eQEL_STORAGE_GROUP_CHARACTER);
}

CQelStorageManager::~CQelStorageManager()
{
    for (auto& [type, group] : m_mapGroup)
        group->Destroy();
}

// The manager keeps ownership, so the caller must not delete the result.
CQelStorageGroup* CQelStorageManager::GetStorageGroup(eQEL_STORAGE_GROUP_TYPE group)
{
    const auto it = m_mapGroup.find(group);
    return it == m_mapGroup.end() ? nullptr : it->second.get();
}

bool CQelStorageManager::Load(eQEL_STORAGE_GROUP_TYPE type, const char* path)
{
    CQelStorageGroup* group = GetStorageGroup(type);
    if (!group)
        return false;
    const eQEL_STORAGE_SERIALIZER_TYPE kind = group->GetSerializerType();
    std::vector<char> bytes;
    // A missing or empty file returns here before the group is touched, so its present values
    // stay.
    if (!ReadWholeFile(path, kind == eQEL_STORAGE_SERIALIZER_BINARY, bytes))
        return false;
    const int size = static_cast<int>(bytes.size());
    // The grow step is a tenth of the size but at least 1: 4000 bytes give 400, while 5 bytes
    // would give 0 without the max.
    const auto serializer = MakeSerializer(kind, size, std::max(size / 10, 1));
    serializer->In(bytes.data(), size);
    return group->Load(serializer.get());
}

bool CQelStorageManager::Save(eQEL_STORAGE_GROUP_TYPE type, const char* path)
{
    CQelStorageGroup* group = GetStorageGroup(type);
    if (!group)
        return false;
    const auto serializer = MakeSerializer(group->GetSerializerType(), kSaveCapacity, kSaveGrowStep);
    // Nothing is read from this serializer, so GetUnread below covers everything the group wrote.
    group->Save(serializer.get());
    const std::string target = vyr_fs::Normalizar(WindowsToSlashes(path));
    if (target.empty())
        return false;
    // Departure [short-write-fails-save]: an option file written short is a failed save, not a
    // saved one, so the caller knows the player's settings did not reach the disk.
    return vyr_fs::ReplaceFile(target, serializer->GetUnread(), vyr_fs::Durability::Cache).Ok();
}

bool CQelStorageManager::Reset(eQEL_STORAGE_GROUP_TYPE type)
{
    CQelStorageGroup* group = GetStorageGroup(type);
    return group && group->Reset();
}

// The map is ordered by group type, so if two groups held the same key the lower type would win,
// whatever the order of creation.
const CQelStorageGroup* CQelStorageManager::FindGroupWith(unsigned int key, std::string& value) const
{
    for (const auto& [type, group] : m_mapGroup)
        if (group->GetStringData(key, value))
            return group.get();
    return nullptr;
}

// A missing key and text without a leading number both give 0.
int CQelStorageManager::GetIntData(unsigned int key) const
{
    std::string text;
    return FindGroupWith(key, text) ? std::atoi(text.c_str()) : 0;
}

float CQelStorageManager::GetFloatData(unsigned int key) const
{
    std::string text;
    return FindGroupWith(key, text) ? static_cast<float>(std::atof(text.c_str())) : 0.0f;
}

// Only the exact text "true", as the bool setter writes it, reads as true; a stored "1" reads as
// false.
bool CQelStorageManager::GetBoolData(unsigned int key) const
{
    std::string text;
    return FindGroupWith(key, text) && text == "true";
}

// An empty result can mean a missing key or a stored empty text.
std::string CQelStorageManager::GetStringData(unsigned int key) const
{
    std::string text;
    FindGroupWith(key, text);
    return text;
}

// The table names the key's section first, and only groups having that section are tried. Key 2005
// belongs to section 1; an id in no row is refused before any group is asked.
bool CQelStorageManager::SetData(unsigned int key, std::string value)
{
    const unsigned char type = CQelStorageMTContainer::GetInstance()->GetStorageType(key);
    if (type == eQEL_STORAGE_TYPE_INVALID)
        return false;
    for (auto& [groupType, group] : m_mapGroup)
        if (group->IsHave(static_cast<eQEL_STORAGE_TYPE>(type)) && group->SetData(key, value))
            return true;
    return false;
}

bool CQelStorageManager::SetData(unsigned int key, int value)
{
    return SetData(key, std::to_string(value));
}

bool CQelStorageManager::SetData(unsigned int key, float value)
{
    // A stream writes six significant digits by default, so 0.123456789 is stored as 0.123457 and
    // 1.0 as "1".
    std::ostringstream text;
    text << value;
    return SetData(key, text.str());
}

bool CQelStorageManager::SetData(unsigned int key, bool value)
{
    return SetData(key, std::string(value ? "true" : "false"));
}

bool CQelStorageManager::SetData(unsigned int key, const wchar_t* value)
{
    std::string narrow;
    // A null pointer stores an empty text. The character U+0141 keeps only 0x41 and is stored as
    // "A", so text beyond Latin-1 does not survive.
    for (const wchar_t* p = value; p && *p && narrow.size() < kMaxWideChars; ++p)
        narrow += static_cast<char>(static_cast<unsigned char>(*p & 0xFF));
    return SetData(key, std::move(narrow));
}

void CQelStorageManager::SetCommonApplyFunc(QelStorageApplyFunc func)
{
    for (auto& [type, group] : m_mapGroup)
        group->SetUnitApplyFunc(func);
}

// Only the first group with a unit of this type is applied, and its result is returned; false also
// means that no group has one.
bool CQelStorageManager::ApplyStorageType(eQEL_STORAGE_TYPE type, unsigned int flags)
{
    for (auto& [groupType, group] : m_mapGroup)
        if (CQelStorageUnit* unit = group->GetStorageUnit(type))
            return unit->Apply(flags);
    return false;
}
