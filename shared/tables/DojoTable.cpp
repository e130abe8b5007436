// CDojoTable: records and their columns.
#include "shared/tables/DojoTable.h"

CDojoTable::CDojoTable() : CTableColumnConvention(true) {}
CDojoTable::~CDojoTable() = default;

const CTableColumnMap<sDOJO_TBLDAT>& CDojoTable::Columns() const
{
    static const CTableColumnMap<sDOJO_TBLDAT> m = [] {
        using R = sDOJO_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Zone_Tblidx", &R::dwZone_Tblidx, 0xFFFFFFFF);
        c.Numbered("Object_Tblidx_%d", 1, 4, &R::adwObject_Tblidx, CTableReaders::Tblidx(0xFFFFFFFF));
        c.Tblidx(u"Map_Name", &R::dwMap_Name, 0xFFFFFFFF);
        c.Byte(u"Receive_Hour", &R::byReceive_Hour, 255);
        c.Byte(u"Receive_Minute", &R::byReceive_Minute, 255);
        c.Byte(u"Repeat_Type", &R::byRepeat_Type, 255);
        c.Byte(u"Repeat_Time", &R::byRepeat_Time, 255);
        c.Hex16(u"Week_Bit_Flag", &R::wWeek_Bit_Flag);
        c.Byte(u"Receive_Duration", &R::byReceive_Duration, 255);
        c.Byte(u"Reject_Duration", &R::byReject_Duration, 255);
        c.Byte(u"Standby_Duration", &R::byStandby_Duration, 255);
        c.Byte(u"Initial_Duration", &R::byInitial_Duration, 255);
        c.Byte(u"Ready_Duration", &R::byReady_Duration, 255);
        c.Byte(u"Battle_Duration", &R::byBattle_Duration, 255);
        c.Tblidx(u"Receive_Point", &R::dwReceive_Point, 0xFFFFFFFF);
        c.Tblidx(u"Receive_Kelto", &R::dwReceive_Kelto, 0xFFFFFFFF);
        c.Tblidx(u"Controller_Tblidx", &R::dwController_Tblidx, 0xFFFFFFFF);
        c.Tblidx(u"Battle_Point_Goal", &R::dwBattle_Point_Goal, 0xFFFFFFFF);
        c.Tblidx(u"Battle_Point_Get", &R::dwBattle_Point_Get, 0xFFFFFFFF);
        c.Tblidx(u"Battle_Point_Charge", &R::dwBattle_Point_Charge, 0xFFFFFFFF);
        c.Tblidx(u"Charge_Point_Goal", &R::dwCharge_Point_Goal, 0xFFFFFFFF);
        c.Tblidx(u"Charge_Time", &R::dwCharge_Time, 0xFFFFFFFF);
        c.Tblidx(u"Charge_Time_Point", &R::dwCharge_Time_Point, 0xFFFFFFFF);
        c.Tblidx(u"Rock_Tblidx", &R::dwRock_Tblidx, 0xFFFFFFFF);
        for (int k = 1; k <= R::kGainSteps; ++k) {
            c.Custom(CTableColumnMap<R>::Name("Get_Point%d", k), [k](R& r, const char16_t* cell) {
                r.asGainStep[k - 1].dwGetPoint = CTable::READ_TBLIDX(cell);
                return true;
            });
            const std::u16string rock = CTableColumnMap<R>::Name("Get_Rock%d", k);
            c.Custom(rock, [k, rock](R& r, const char16_t* cell) {
                r.asGainStep[k - 1].byGetRock = CTable::READ_BYTE(cell, rock.c_str(), 255);
                return true;
            });
        }
        return c;
    }();
    return m;
}

bool CDojoTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
