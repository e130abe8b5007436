// Direction functions and animations bound to an index, with function flags.
#pragma once

#include "shared/tables/TableColumnConvention.h"

inline constexpr std::uint8_t DIRECTION_FUNC_FLAG_TIMEOUT = 0x02;
inline constexpr std::uint8_t DIRECTION_FUNC_FLAG_KEEPUP = 0x04;

struct sDIRECTION_LINK_TBLDAT : public sTBLDAT {
    char szFunction_Name[257];
    char szNote[33];
    std::uint8_t byType;
    std::uint8_t abyReserved0[1];
    std::uint32_t dwAnimation_ID;
    std::uint8_t byDirection_Func_Flag;
    std::uint8_t abyReserved1[3];

    int GetDataSize() override { return 304; }
    void SanitizeAfterRead() override
    {
        szFunction_Name[256] = 0;
        szNote[32] = 0;
    }
};

class CDirectionLinkTable : public CTableColumnConvention<sDIRECTION_LINK_TBLDAT>
{
public:
    CDirectionLinkTable();
    ~CDirectionLinkTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sDIRECTION_LINK_TBLDAT>& Columns() const override;
    // This table refuses unknown columns without a report.
    void ReportUnknownColumn(const std::u16string&) override {}
};
