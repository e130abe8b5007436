// Chat commands: the chat words that invoke them and their animation.
#pragma once

#include "shared/tables/TableColumnConvention.h"

struct sCHAT_COMMAND_TBLDAT : public sTBLDAT {
    bool bValidity_Able;
    std::uint8_t abyReserved0[1];
    std::uint16_t wAction_Animation_Index;
    std::uint32_t adwChat_Command[8];

    int GetDataSize() override { return 40; }
    void SanitizeAfterRead() override { SanitizeBool(bValidity_Able); }
};

class CChatCommandTable : public CTableColumnConvention<sCHAT_COMMAND_TBLDAT>
{
public:
    CChatCommandTable();
    ~CChatCommandTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

protected:
    const CTableColumnMap<sCHAT_COMMAND_TBLDAT>& Columns() const override;
    void InitNewRecord(sCHAT_COMMAND_TBLDAT& rec) override { rec.bValidity_Able = true; }
};
