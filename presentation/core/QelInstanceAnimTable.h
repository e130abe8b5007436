// CQelInstanceAnimTable: the animations one live model has loaded from its
// shared type table, loaded on first use and kept until the model goes.
#pragma once

#include <map>

class CQelPLResource;
class CQelTypeAnimTable;
struct STypeAnimData;

struct SInstanceAnimData {
    CQelPLResource* pResource = nullptr;
    STypeAnimData* pTypeAnimData = nullptr;
};

class CQelInstanceAnimTable
{
public:
    CQelInstanceAnimTable() = default;
    CQelInstanceAnimTable(const CQelInstanceAnimTable&) = delete;
    CQelInstanceAnimTable& operator=(const CQelInstanceAnimTable&) = delete;
    ~CQelInstanceAnimTable() { Destroy(); }

    void Create(CQelTypeAnimTable* pTypeAnimTable) { m_pTypeAnimTable = pTypeAnimTable; }
    // The id's entry with its animation loaded; null when the type table lacks it or the file fails (tried again next
    // time).
    SInstanceAnimData* Get(unsigned int uiKey);
    SInstanceAnimData* Add(unsigned int uiKey);
    void Destroy();

private:
    std::map<unsigned int, SInstanceAnimData*> m_mapInstanceAnim;
    CQelTypeAnimTable* m_pTypeAnimTable = nullptr;
};
