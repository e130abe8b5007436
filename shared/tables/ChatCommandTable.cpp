// CChatCommandTable: records and their columns.
#include "shared/tables/ChatCommandTable.h"

CChatCommandTable::CChatCommandTable() {}
CChatCommandTable::~CChatCommandTable() = default;

const CTableColumnMap<sCHAT_COMMAND_TBLDAT>& CChatCommandTable::Columns() const
{
    static const CTableColumnMap<sCHAT_COMMAND_TBLDAT> m = [] {
        using R = sCHAT_COMMAND_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Validity_Able", &R::bValidity_Able, false);
        c.Word(u"Action_Animation_Index", &R::wAction_Animation_Index, 0xFFFF);
        c.Numbered("Chat_Command_%d", 1, 8, &R::adwChat_Command, CTableReaders::Tblidx(0xFFFFFFFF));
        return c;
    }();
    return m;
}

bool CChatCommandTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    if (!static_cast<sCHAT_COMMAND_TBLDAT*>(pTbldat)->bValidity_Able)
        return false;
    return InsertRecord(pTbldat);
}
