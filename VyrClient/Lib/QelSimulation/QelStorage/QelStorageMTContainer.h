// The option key table: each key id's name in the text files, value kind,
// section and default text, indexed once by id and by name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageDef.h"

enum eQEL_STORAGE_VALUE_TYPE {
    eQEL_STORAGE_VALUE_INT = 0,
    eQEL_STORAGE_VALUE_FLOAT = 1,
    eQEL_STORAGE_VALUE_BOOL = 2,
    eQEL_STORAGE_VALUE_STRING = 3,
    eQEL_STORAGE_VALUE_NONE = 4,
};

struct SQelStorageMappingTableData {
    std::uint32_t uiKey;
    std::uint8_t byValueType;
    std::uint8_t byStorageType;
    char acKeyName[42];
    char acDefault[136];
};

class CQelStorageMTContainer
{
public:
    static constexpr int ROW_COUNT = 83;

    static CQelStorageMTContainer* GetInstance();

    void SortTable();
    bool IsSorted() const { return m_bSorted; }
    int GetRowCount() const { return m_nRowCount; }

    unsigned char GetStorageType(unsigned int id) const;
    const char* GetString(unsigned int id) const;
    const char* GetDefaultString(unsigned int id) const;
    // eQEL_STORAGE_VALUE_NONE for an id in no row.
    unsigned char GetValueType(unsigned int id) const;
    bool GetDefaultBool(unsigned int id) const;
    int GetDefaultInt(unsigned int id) const;
    float GetDefaultFloat(unsigned int id) const;
    bool GetKeyFromString(std::string& name, unsigned int& id) const;

    // The keys a unit of the type starts with, ascending by id.
    std::vector<unsigned int> GetDefaultKeys(eQEL_STORAGE_TYPE type) const;

    static const SQelStorageMappingTableData m_StorageMappingTable[ROW_COUNT];

private:
    CQelStorageMTContainer();

    const SQelStorageMappingTableData* Find(unsigned int id) const;

    std::map<unsigned int, const SQelStorageMappingTableData*> m_mapById;
    std::map<std::string, const SQelStorageMappingTableData*> m_mapByName;
    int m_nRowCount = 0;
    bool m_bSorted = false;
};
