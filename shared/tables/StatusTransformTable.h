// Attribute factors and duration of the status transformations.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// Holds one status transformation as a block of plain four-byte fields and declares the table that
// files it, with the duration kept both as read and in milliseconds.
struct sSTATUS_TRANSFORM_TBLDAT : public sTBLDAT {
    float fLP_Transform;
    float fEP_Transform;
    float fPhysical_Offence_Transform;
    float fEnergy_Offence_Transform;
    float fPhysical_Defence_Transform;
    float fEnergy_Defence_Transform;
    float fRun_Speed_Transform;
    float fAttack_Speed_Transform;
    float fAttack_Rate_Transform;
    float fDodge_Rate_Transform;
    float fBlock_Rate_Transform;
    float fCurse_Success_Transform;
    float fCurse_Tolerance_Transform;
    float fAttack_Range_Change;
    float fLP_Consume_Rate;
    float fEP_Consume_Rate;
    std::uint32_t dwDuration;
    std::uint32_t dwDurationInMilliSecs;

    // The index, sixteen floats and two durations at four bytes each: 19 * 4 = 76. A new field
    // must be added to this count.
    int GetDataSize() override { return 76; }
};

class CStatusTransformTable : public CTableColumnConvention<sSTATUS_TRANSFORM_TBLDAT>
{
public:
    CStatusTransformTable();
    ~CStatusTransformTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sSTATUS_TRANSFORM_TBLDAT>& Columns() const override;
};
