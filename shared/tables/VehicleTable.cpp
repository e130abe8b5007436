// CVehicleTable: records and their columns.
#include "shared/tables/VehicleTable.h"

// Ties the vehicle column names to record fields and passes finished records on for filing. The
// column map is built on the first call of Columns and shared by all instances from then on.
CVehicleTable::CVehicleTable() {}
CVehicleTable::~CVehicleTable() = default;

const CTableColumnMap<sVEHICLE_TBLDAT>& CVehicleTable::Columns() const
{
    static const CTableColumnMap<sVEHICLE_TBLDAT> m = [] {
        using R = sVEHICLE_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.String(u"Model_Name", &R::szModel_Name);
        c.Byte(u"SRP_Type", &R::bySRP_Type, 255);
        c.Byte(u"Speed", &R::bySpeed, 255);
        c.Byte(u"Vehicle_Type", &R::byVehicle_Type, 255);
        c.Word(u"Run_Height", &R::wRun_Height, 0xFFFF);
        c.Byte(u"Personnel", &R::byPersonnel, 255);
        c.AcceptPrefix(u""); // a column not listed is ignored without a message
        return c;
    }();
    return m;
}

bool CVehicleTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool)
{
    // Only bReload is passed on; the other three flags are fixed and bUpdate is ignored.
    return FileRecord(pTbldat, bReload, false, true, false);
}
