// One section of options: text values by key id and the hook that applies
// them to the running game.
#pragma once

#include <map>
#include <string>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageDef.h"

class CQelStorageUnit
{
public:
    // Sets the type and fills in the type's keys with their default text.
    bool Create(eQEL_STORAGE_TYPE type);
    void Destroy();

    eQEL_STORAGE_TYPE GetType() const { return m_eType; }

    bool GetData(unsigned int key, std::string& value) const;
    // Stored when the unit holds the key already or the key is of its type.
    bool SetData(unsigned int key, const std::string& value);
    int GetIntData(unsigned int key) const;
    float GetFloatData(unsigned int key) const;
    bool GetBoolData(unsigned int key) const;

    void SetApplyFunc(QelStorageApplyFunc func) { m_pApplyFunc = func; }
    bool Apply(unsigned int flags);
    bool Reset();

    const std::map<unsigned int, std::string>& GetValues() const { return m_mapValue; }

private:
    eQEL_STORAGE_TYPE m_eType = eQEL_STORAGE_TYPE_INVALID;
    std::map<unsigned int, std::string> m_mapValue;
    QelStorageApplyFunc m_pApplyFunc = nullptr;
};
