// CQelResourceFileManager: the tree walked folder by folder, hidden folders
// left out, the first path of a name kept.
#include "presentation/effects/QelResourceFileManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "port/basics/VyrFs.h"

namespace {

// Builds the index of names to paths and answers lookups from it. SubLoadPath settles the root and
// starts fileManagerScan, which recurses through the folders and passes the files that IsExt
// accepts to InsertFile. AddExt and SetRootPath must come before SubLoadPath, which reads what
// they set; a further scan adds to the map unless Clear is called between.
std::string fileManagerLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void fileManagerScan(CQelResourceFileManager& manager, const std::filesystem::path& folder, int iDepth)
{
    // Deep enough for any data tree, bounded against links that loop.
    if (iDepth > 32)
        return;
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    // Directory order is unspecified and the first path of a name wins, so sorting makes the
    // winner the same on every run.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            if (!name.empty() && name[0] != '.')
                fileManagerScan(manager, entry.path(), iDepth + 1);
        } else if (manager.IsExt(name.c_str())) {
            manager.InsertFile(name.c_str(), entry.path().string().c_str());
        }
    }
}

} // namespace

bool CQelResourceFileManager::SNameLess::operator()(const std::string& a, const std::string& b) const
{
    // "Fire.PNG" and "fire.png" compare as equal here, so the map holds one entry for both.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) < std::toupper(y);
    });
}

void CQelResourceFileManager::AddExt(const char* pExt)
{
    if (pExt != nullptr)
        m_vecExt.emplace_back(pExt);
}

int CQelResourceFileManager::IsExt(const char* pFileName) const
{
    // With no extension added, every name passes.
    if (m_vecExt.empty())
        return 1;
    if (pFileName == nullptr)
        return 0;
    const std::string name = fileManagerLower(pFileName);
    // Both sides are lower-cased, so ".PNG" finds "a.png"; the text may stand anywhere in the
    // name.
    for (const std::string& ext : m_vecExt)
        if (name.find(fileManagerLower(ext)) != std::string::npos)
            return 1;
    return 0;
}

void CQelResourceFileManager::InsertFile(const char* pFileName, const char* pPathName)
{
    if (pFileName == nullptr || pPathName == nullptr || GetPathName(pFileName) != nullptr)
        return;
    m_mapFile.emplace(pFileName, pPathName);
}

const char* CQelResourceFileManager::GetPathName(const char* pFileName) const
{
    if (pFileName == nullptr)
        return nullptr;
    const auto it = m_mapFile.find(pFileName);
    // The pointer leads into the map's own string; later inserts leave it valid, Clear does not.
    return it == m_mapFile.end() ? nullptr : it->second.c_str();
}

void CQelResourceFileManager::SubLoadPath()
{
    std::error_code error;
    std::filesystem::path root = std::filesystem::current_path(error);
    if (!m_strRootPath.empty()) {
        std::string resolved;
        // A root that cannot be resolved leaves the index as it was.
        if (!vyr_fs::ResolverInsensible(vyr_fs::Normalizar(m_strRootPath), resolved))
            return;
        root = resolved;
    }
    fileManagerScan(*this, root, 0);
}
