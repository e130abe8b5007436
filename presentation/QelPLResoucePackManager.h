// The resource pack manager. Only table serving is here: LoadTable answers
// from the table folder (the loose files beside the packs).
#pragma once

#include <string>

class CQelPLResoucePackManager
{
public:
    static CQelPLResoucePackManager* GetInstance();

    // Makes every resource pack object; once per process before the first table.
    bool CreateAllPack();
    bool IsCreated() const { return m_bCreated; }

    // The file's bytes in a new array (free with delete[]) and their count;
    // null and 0 when the name is not found or not a plain relative path.
    bool LoadTable(const char* pszName, void** ppBuffer, int* pnLength);

    // The folder that holds the "data" folder of table files ("." by default).
    void SetRootFolder(const std::string& strFolder) { m_strRootFolder = strFolder; }
    const std::string& GetRootFolder() const { return m_strRootFolder; }

    // Lower case, "/" as "\", repeated separators collapsed.
    static std::string NormalizeName(const char* pszName);

private:
    bool m_bCreated = false;
    std::string m_strRootFolder = ".";
};
