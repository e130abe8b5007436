// CCharTitleTable: records and their columns.
#include "shared/tables/CharTitleTable.h"

// Title records are mapped column by column onto their fields, with a one-time map shared by all
// tables of this class. AddTable passes each record to InsertRecord without a test of its own.
CCharTitleTable::CCharTitleTable() {}
CCharTitleTable::~CCharTitleTable() = default;

const CTableColumnMap<sCHARTITLE_TBLDAT>& CCharTitleTable::Columns() const
{
    static const CTableColumnMap<sCHARTITLE_TBLDAT> m = [] {
        using R = sCHARTITLE_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Name", &R::dwName, 0xFFFFFFFF);
        c.Byte(u"Contents_Type", &R::byContents_Type, 255);
        c.Byte(u"Direct_Type", &R::byDirect_Type, 255);
        c.StringW(u"Bone_Name", &R::wszBone_Name);
        c.StringW(u"Effect_Name", &R::wszEffect_Name);
        c.StringW(u"Effect_Sound", &R::wszEffect_Sound);
        // This and the next two arrays run in parallel: entry i of each belongs to the same system
        // effect, with entry 0 taken from the columns numbered 1.
        c.Numbered("System_Effect_Tblidx%d", 1, 3, &R::adwSystem_Effect_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Numbered("System_Effect_Type%d", 1, 3, &R::abySystem_Effect_Type, CTableReaders::Byte(255));
        // The value is read as a byte and stored as an f64.
        c.Numbered("System_Effect_Value%d", 1, 3, &R::adSystem_Effect_Value,
                   [](const char16_t* cell, const char16_t* name) {
                       // A cell of 12 becomes 12.0; fractions and values above 255 have no place
                       // in a byte, although the field could hold them.
                       return static_cast<double>(CTable::READ_BYTE(cell, name, 255));
                   });
        return c;
    }();
    return m;
}

bool CCharTitleTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
