// CStatusTransformTable: records and their columns.
#include "shared/tables/StatusTransformTable.h"

// Reads the factors and duration of a status transformation and files the record by its index.
// Columns() describes the cells and AddTable passes the finished record to InsertRecord, which
// reports a duplicate and leaves it with the caller. The table keeps no state beyond the inherited
// records, so it needs no reset step of its own.
CStatusTransformTable::CStatusTransformTable() {}
CStatusTransformTable::~CStatusTransformTable() = default;

const CTableColumnMap<sSTATUS_TRANSFORM_TBLDAT>& CStatusTransformTable::Columns() const
{
    static const CTableColumnMap<sSTATUS_TRANSFORM_TBLDAT> m = [] {
        using R = sSTATUS_TRANSFORM_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        // The default is 1 for the multiplying factors, which changes nothing; from
        // Attack_Range_Change on it is 0.
        c.Float(u"LP_Transform", &R::fLP_Transform, 1.0f);
        c.Float(u"EP_Transform", &R::fEP_Transform, 1.0f);
        c.Float(u"Physical_Offence_Transform", &R::fPhysical_Offence_Transform, 1.0f);
        c.Float(u"Energy_Offence_Transform", &R::fEnergy_Offence_Transform, 1.0f);
        c.Float(u"Physical_Defence_Transform", &R::fPhysical_Defence_Transform, 1.0f);
        c.Float(u"Energy_Defence_Transform", &R::fEnergy_Defence_Transform, 1.0f);
        c.Float(u"Run_Speed_Transform", &R::fRun_Speed_Transform, 1.0f);
        c.Float(u"Attack_Speed_Transform", &R::fAttack_Speed_Transform, 1.0f);
        c.Float(u"Attack_Rate_Transform", &R::fAttack_Rate_Transform, 1.0f);
        c.Float(u"Dodge_Rate_Transform", &R::fDodge_Rate_Transform, 1.0f);
        c.Float(u"Block_Rate_Transform", &R::fBlock_Rate_Transform, 1.0f);
        c.Float(u"Curse_Success_Transform", &R::fCurse_Success_Transform, 1.0f);
        c.Float(u"Curse_Tolerance_Transform", &R::fCurse_Tolerance_Transform, 1.0f);
        c.Float(u"Attack_Range_Change", &R::fAttack_Range_Change, 0.0f);
        c.Float(u"LP_Consume_Rate", &R::fLP_Consume_Rate, 0.0f);
        c.Float(u"EP_Consume_Rate", &R::fEP_Consume_Rate, 0.0f);
        c.Custom(u"Duration", [](R& r, const char16_t* cell) {
            r.dwDuration = CTable::READ_TBLIDX(cell);
            // 30 gives 30000. The product fits up to 4294967 seconds; 4294968 wraps round to 704.
            r.dwDurationInMilliSecs = r.dwDuration * 1000u; // modulo 2^32, as stored
            return true;
        });
        return c;
    }();
    return m;
}

bool CStatusTransformTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
