// Vehicles: model, speeds and fuel.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// Holds one vehicle per record in a fixed layout, and declares the table that fills such records
// through its column map.
struct sVEHICLE_TBLDAT : public sTBLDAT {
    char szModel_Name[33];
    std::uint8_t bySRP_Type;
    std::uint8_t bySpeed;
    std::uint8_t byVehicle_Type;
    std::uint16_t wRun_Height;
    std::uint8_t byPersonnel;
    std::uint8_t abyReserved0[1];

    // 40 bytes of fields, reserved byte included, plus 4 for tblidx; keep it in step with the
    // fields.
    int GetDataSize() override { return 44; }
    void SanitizeAfterRead() override { szModel_Name[32] = 0; }
};

class CVehicleTable : public CTableColumnConvention<sVEHICLE_TBLDAT>
{
public:
    CVehicleTable();
    ~CVehicleTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sVEHICLE_TBLDAT>& Columns() const override;
};
