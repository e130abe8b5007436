// CQelPLResoucePackManager: table and script files served from the root folder.
#include "presentation/QelPLResoucePackManager.h"

#include <cctype>
#include <cstdio>
#include <memory>

#include "port/basics/QelFile.h"

namespace respack_detail {

// Outside names never climb out of the table folder.
bool isSafeRelative(const std::string& name)
{
    // Expects a name that has been through NormalizeName, since only backslashes are treated as
    // separators here. Empty names, rooted names and names with a colon, such as a drive letter,
    // are refused.
    if (name.empty() || name[0] == '\\' || name.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = name.find('\\', start);
        const std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Whole parts are compared: "a\..\b" is refused, while "a..b" passes.
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

} // namespace respack_detail

CQelPLResoucePackManager* CQelPLResoucePackManager::GetInstance()
{
    static CQelPLResoucePackManager instance;
    return &instance;
}

bool CQelPLResoucePackManager::CreateAllPack()
{
    m_bCreated = true;
    return true;
}

// For example, "./Data//Items.TXT" first becomes ".\data\items.txt" and then "data\items.txt".
// Null gives an empty name, which LoadLooseFile refuses.
std::string CQelPLResoucePackManager::NormalizeName(const char* pszName)
{
    std::string out;
    if (pszName == nullptr)
        return out;
    for (const char* p = pszName; *p; ++p) {
        char c = *p == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        if (c == '\\' && !out.empty() && out.back() == '\\')
            continue;
        out.push_back(c);
    }
    // A loop, because a name may begin with several ".\" parts.
    while (out.size() >= 2 && out[0] == '.' && out[1] == '\\')
        out.erase(0, 2);
    return out;
}

bool CQelPLResoucePackManager::LoadTable(const char* pszName, void** ppBuffer, int* pnLength)
{
    return LoadLooseFile(pszName, ppBuffer, pnLength);
}

bool CQelPLResoucePackManager::LoadScript(const char* pszName, void** ppBuffer, int* pnLength)
{
    // No type is active at first, so scripts are refused until SetActiveType switches
    // PACK_TYPE_SCRIPT on. Tables have no such condition.
    if (!IsActiveType(PACK_TYPE_SCRIPT)) {
        *ppBuffer = nullptr;
        *pnLength = 0;
        return false;
    }
    return LoadLooseFile(pszName, ppBuffer, pnLength);
}

// Both out pointers must be valid, as they are cleared before any check; a failed load therefore
// leaves null and 0.
bool CQelPLResoucePackManager::LoadLooseFile(const char* pszName, void** ppBuffer, int* pnLength)
{
    *ppBuffer = nullptr;
    *pnLength = 0;
    const std::string name = NormalizeName(pszName);
    if (!respack_detail::isSafeRelative(name))
        return false;
    const std::string path = m_strRootFolder + "\\" + name;
    FILE* file = qel_fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    // Closes the file on every return from here on.
    std::unique_ptr<FILE, int (*)(FILE*)> guard(file, std::fclose);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return false;
    const long size = std::ftell(file);
    // An empty file counts as a failure. The upper bound keeps the size within the int length, and
    // the seek back to the start is needed before reading.
    if (size <= 0 || size > 0x7FFFFFFF || std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    auto bytes = std::make_unique<char[]>(static_cast<std::size_t>(size));
    // The array still belongs to bytes here, so a short read frees it; the caller becomes its
    // owner only after a full read.
    if (std::fread(bytes.get(), 1, static_cast<std::size_t>(size), file) != static_cast<std::size_t>(size))
        return false;
    *ppBuffer = bytes.release();
    *pnLength = static_cast<int>(size);
    return true;
}
