// An index of file names to full paths over a folder tree, limited to the
// extensions asked for; the effect system finds its files through it.
#pragma once

#include <map>
#include <string>
#include <vector>

class CQelResourceFileManager
{
public:
    virtual ~CQelResourceFileManager() = default;

    void AddExt(const char* pExt);
    // Indexes the tree under the root folder (the working directory when it is empty).
    void SubLoadPath();
    int IsExt(const char* pFileName) const;
    void InsertFile(const char* pFileName, const char* pPathName);
    const char* GetPathName(const char* pFileName) const;
    void SetRootPath(const std::string& strRoot) { m_strRootPath = strRoot; }
    const std::string& GetRootPath() const { return m_strRootPath; }
    void Clear() { m_mapFile.clear(); }
    std::size_t GetFileCount() const { return m_mapFile.size(); }

private:
    // Departure [file-index-ignores-case]: names are ordered and found with each character upper-cased, as the
    // effect system's own description has it, where the presentation's interface asks for an exact match; the
    // ruling of issue 179.
    struct SNameLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::string, SNameLess> m_mapFile;
    std::string m_strRootPath;
    std::vector<std::string> m_vecExt;
};
