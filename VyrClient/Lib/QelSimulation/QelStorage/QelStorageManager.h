// The option storage: every persistent user option as text under a key id,
// in six groups each kept in a file of its own. The callers pick the paths.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageDef.h"

class CQelStorageGroup;

class CQelStorageManager
{
public:
    static CQelStorageManager* GetInstance();

    bool Load(eQEL_STORAGE_GROUP_TYPE group, const char* path);
    // Writes through a temporary file: a failed write keeps the old file.
    bool Save(eQEL_STORAGE_GROUP_TYPE group, const char* path);
    bool Reset(eQEL_STORAGE_GROUP_TYPE group);
    CQelStorageGroup* GetStorageGroup(eQEL_STORAGE_GROUP_TYPE group);

    int GetIntData(unsigned int key) const;
    float GetFloatData(unsigned int key) const;
    bool GetBoolData(unsigned int key) const;
    std::string GetStringData(unsigned int key) const;

    bool SetData(unsigned int key, std::string value);
    // A literal stays text (it would otherwise convert to bool).
    bool SetData(unsigned int key, const char* value) { return SetData(key, std::string(value ? value : "")); }
    bool SetData(unsigned int key, int value);
    bool SetData(unsigned int key, float value);
    bool SetData(unsigned int key, bool value);
    // At most 127 characters, each narrowed to its low byte.
    bool SetData(unsigned int key, const wchar_t* value);

    void SetCommonApplyFunc(QelStorageApplyFunc func);
    bool ApplyStorageType(eQEL_STORAGE_TYPE type, unsigned int flags);

private:
    CQelStorageManager();
    ~CQelStorageManager();
    CQelStorageManager(const CQelStorageManager&) = delete;
    CQelStorageManager& operator=(const CQelStorageManager&) = delete;

    template <class Group>
    bool AddGroup(eQEL_STORAGE_GROUP_TYPE type);
    const CQelStorageGroup* FindGroupWith(unsigned int key, std::string& value) const;

    std::map<eQEL_STORAGE_GROUP_TYPE, std::unique_ptr<CQelStorageGroup>> m_mapGroup;
};

CQelStorageManager* GetQelStorageManager();

// Opens an option file by its Windows-style path (backslashes become slashes).
std::FILE* AbrirOpciones(const char* path, const char* mode);
