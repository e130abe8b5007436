// A storage group: the sections persisted together in one option file.
// The base reads and writes the text form; binary groups override both.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageDef.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageUnit.h"

class CQelStorageSerializer;

class CQelStorageGroup
{
public:
    CQelStorageGroup() = default;
    CQelStorageGroup(const CQelStorageGroup&) = delete;
    CQelStorageGroup& operator=(const CQelStorageGroup&) = delete;
    virtual ~CQelStorageGroup();

    virtual bool Create();
    virtual void Destroy();
    virtual bool Load(CQelStorageSerializer* serializer);
    virtual bool Save(CQelStorageSerializer* serializer);
    virtual bool Reset();

    bool SetData(unsigned int key, const std::string& value);
    bool GetIntData(unsigned int key, int& value) const;
    bool GetFloatData(unsigned int key, float& value) const;
    bool GetBoolData(unsigned int key, bool& value) const;
    bool GetStringData(unsigned int key, std::string& value) const;

    bool IsHave(eQEL_STORAGE_TYPE type) const { return m_mapUnit.count(type) != 0; }
    CQelStorageUnit* GetStorageUnit(eQEL_STORAGE_TYPE type);
    void SetUnitApplyFunc(QelStorageApplyFunc func);

    void SetStorageGroupType(eQEL_STORAGE_GROUP_TYPE type) { m_eGroupType = type; }
    eQEL_STORAGE_GROUP_TYPE GetStorageGroupType() const { return m_eGroupType; }
    // The kind of file the group is kept in.
    virtual eQEL_STORAGE_SERIALIZER_TYPE GetSerializerType() const { return eQEL_STORAGE_SERIALIZER_TEXT; }
    // After a load: empty for a whole file; for one that ends early, where it
    // was cut and what was kept of it (the load still answers true); for a
    // damaged one, the token where it broke (the load answers false).
    const std::string& GetCutNote() const { return m_strCutNote; }

protected:
    void CreateUnit(eQEL_STORAGE_TYPE type);

    eQEL_STORAGE_GROUP_TYPE m_eGroupType = eQEL_STORAGE_GROUP_NUMS;
    std::map<eQEL_STORAGE_TYPE, std::unique_ptr<CQelStorageUnit>> m_mapUnit;
    std::string m_strCutNote;

private:
    const CQelStorageUnit* FindUnitWith(unsigned int key, std::string& value) const;
    eQEL_STORAGE_TYPE SectionOf(const std::string& token) const;
};
