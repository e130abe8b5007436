// CQelTypeAnimTable: the animations one kind of model can play, by animation
// id: each record's file (under the table's folder) and its timed events.
// Every character, item and placed-object property holds one.
#pragma once

#include <map>
#include <string>

#include "presentation/core/QelTypeAnimData.h"

class CQelSerializer;

class CQelTypeAnimTable
{
public:
    using MapTypeAnim = std::map<unsigned int, STypeAnimData*>;

    CQelTypeAnimTable() = default;
    CQelTypeAnimTable(const CQelTypeAnimTable&) = delete;
    CQelTypeAnimTable& operator=(const CQelTypeAnimTable&) = delete;
    ~CQelTypeAnimTable() { Destroy(); }

    // Takes the record under the id (the record learns its id); one already there is replaced.
    STypeAnimData* Add(unsigned int uiId, STypeAnimData* pData);
    STypeAnimData* Get(unsigned int uiId) const;
    const char* GetFileName(unsigned int uiId) const;
    const MapTypeAnim& GetTypeAnimMap() const { return m_mapTypeAnim; }
    void Destroy();

    void SetAnimPath(const std::string& strPath) { m_strAnimPath = strPath; }
    const std::string& GetAnimPath() const { return m_strAnimPath; }

    void SaveSerialize(CQelSerializer& serializer) const;
    // False when the table is cut short or names an event kind it does not know; what was read stays.
    bool LoadSerialize(CQelSerializer& serializer);

private:
    MapTypeAnim m_mapTypeAnim;
    std::string m_strAnimPath;
};
