// Normal and social actions of the action bar.
#pragma once

#include "shared/tables/TableColumnConvention.h"

// One action is held as a fixed-layout record, and the table class supplies its columns, its
// starting values and the test for insertion. Field order and the reserved bytes are part of that
// layout.
struct sACTION_TBLDAT : public sTBLDAT {
    bool bValidity_Able;
    std::uint8_t byAction_Type;
    std::uint8_t abyReserved0[2];
    std::uint32_t dwAction_Name;
    char szIcon_Name[33];
    std::uint8_t abyReserved1[3];
    std::uint32_t dwNote;
    std::uint32_t dwChat_Command_Index;
    std::uint8_t byETC_Action_Type;
    std::uint8_t abyReserved2[3];

    // The fields declared here fill 56 of these 60 bytes; a changed field needs a changed size.
    int GetDataSize() override { return 60; }
    void SanitizeAfterRead() override
    {
        SanitizeBool(bValidity_Able);
        // Forces an end on the name, so that reading it as a C string cannot run past the array.
        szIcon_Name[32] = 0;
    }
};

class CActionTable : public CTableColumnConvention<sACTION_TBLDAT>
{
public:
    CActionTable();
    ~CActionTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sACTION_TBLDAT>& Columns() const override;
    void InitNewRecord(sACTION_TBLDAT& rec) override { rec.bValidity_Able = true; }
};
