// CActionTable: records and their columns.
#include "shared/tables/ActionTable.h"

// Action records are described by a column map that ties each named column to a record field, and
// AddTable decides which finished records enter the table. The map is built on the first call of
// Columns and shared by all tables of this class afterwards.
CActionTable::CActionTable() {}
CActionTable::~CActionTable() = default;

const CTableColumnMap<sACTION_TBLDAT>& CActionTable::Columns() const
{
    static const CTableColumnMap<sACTION_TBLDAT> m = [] {
        using R = sACTION_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        // Stored first, then checked: 1 normal, 2 social.
        c.Custom(u"Action_Type", [](R& r, const char16_t* cell) {
            // The value is stored even when the check then fails, so a refused cell still leaves
            // its number in the record.
            r.byAction_Type = CTable::READ_BYTE(cell, u"Action_Type", 255);
            return r.byAction_Type == 1 || r.byAction_Type == 2;
        });
        c.Tblidx(u"Action_Name", &R::dwAction_Name, 0xFFFFFFFF);
        c.String(u"Icon_Name", &R::szIcon_Name);
        c.Tblidx(u"Note", &R::dwNote, 0xFFFFFFFF);
        c.Tblidx(u"Chat_Command_Index", &R::dwChat_Command_Index, 0xFFFFFFFF);
        c.Byte(u"ETC_Action_Type", &R::byETC_Action_Type, 255);
        return c;
    }();
    return m;
}

bool CActionTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    // The cast is unchecked, so the caller must pass an action record. One whose validity flag is
    // off is not inserted.
    if (!static_cast<sACTION_TBLDAT*>(pTbldat)->bValidity_Able)
        return false;
    return InsertRecord(pTbldat);
}
