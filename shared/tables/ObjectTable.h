// Objects placed in one world (one table per world).
#pragma once

#include "shared/tables/TableConvention.h"

struct sOBJECT_TBLDAT : public sTBLDAT {
    std::uint32_t dwName;
    std::uint32_t dwFunction;
    CQelVector vMin;
    CQelVector vMax;
    CQelVector vLoc;
    CQelVector vDir;
    std::uint8_t byStateType;
    std::uint8_t byDefMainState;
    std::uint8_t byDefSubState;
    std::uint8_t abyState[10][10];
    char achClickSound[10][64];
    char szModelName[33];
    float fRadius;
    std::uint32_t dwSequence;
    std::uint32_t contentsTblidx;
    std::uint32_t objectDirectionIndex;
    std::uint8_t byBoundaryDistance;
    std::uint8_t byReserved0;
    std::uint16_t minQuestId;
    std::uint16_t maxQuestId;
    std::uint8_t abyReserved1[10];

    int GetDataSize() override { return 868; }
    void SanitizeAfterRead() override;
};

class CObjectTable : public CTableConvention<sOBJECT_TBLDAT>
{
public:
    CObjectTable();
    ~CObjectTable() override;

    bool Create(std::uint32_t dwCodePage);
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    sCOLUMN_SETTER ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName) override;

protected:
    void InitNewRecord(sOBJECT_TBLDAT& rec) override;
    void OnReset() override { m_dwObjectSequence = 0; }

private:
    std::uint32_t m_dwObjectSequence = 0;
};
