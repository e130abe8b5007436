// The resource pack manager. Only table and script serving is here: they
// answer from the root folder (the loose files beside the packs).
#pragma once

#include <string>

class CQelPLResoucePackManager
{
public:
    // Active-type flags: which kinds of file the packs serve.
    enum : unsigned int
    {
        PACK_TYPE_SCRIPT = 0x1,
    };

    static CQelPLResoucePackManager* GetInstance();

    // Makes every resource pack object; once per process before the first table.
    bool CreateAllPack();
    bool IsCreated() const { return m_bCreated; }

    // The file's bytes in a new array (free with delete[]) and their count;
    // null and 0 when the name is not found or not a plain relative path.
    bool LoadTable(const char* pszName, void** ppBuffer, int* pnLength);

    // A script's bytes as LoadTable gives a table's, while the script pack is active.
    bool LoadScript(const char* pszName, void** ppBuffer, int* pnLength);
    bool IsActiveType(unsigned int type) const { return (m_uiActiveType & type) != 0; }
    void SetActiveType(unsigned int type, bool active) { m_uiActiveType = active ? (m_uiActiveType | type) : (m_uiActiveType & ~type); }

    // The folder that holds the "data" folder of table files ("." by default).
    void SetRootFolder(const std::string& strFolder) { m_strRootFolder = strFolder; }
    const std::string& GetRootFolder() const { return m_strRootFolder; }

    // Lower case, "/" as "\", repeated separators collapsed.
    static std::string NormalizeName(const char* pszName);

private:
    bool LoadLooseFile(const char* pszName, void** ppBuffer, int* pnLength);

    bool m_bCreated = false;
    unsigned int m_uiActiveType = 0;
    std::string m_strRootFolder = ".";
};
