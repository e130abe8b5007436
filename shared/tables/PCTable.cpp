// CPCTable: player-character templates and their race/class/gender index.
#include "shared/tables/PCTable.h"

#include <algorithm>

#include "shared/tables/CharTableColumns.h"

namespace pctable_detail {

using Map = CTableColumnMap<sPC_TBLDAT>;
constexpr float kMaxFloat = 3.40282347e38f;

const Map& columns()
{
    static const Map m = [] {
        using R = sPC_TBLDAT;
        Map c;
        AddCharColumns(c, {false, 0xFFFF, u"Basic_", 0xFFFF, 0xFFFF, kMaxFloat});
        c.Byte(u"Race", &R::byRace, 255);
        c.Byte(u"Gender", &R::byGender, 255);
        c.Byte(u"Class", &R::byClass, 255);
        c.Tblidx(u"Prior_Class_Tblidx", &R::prior_Class_Tblidx);
        c.Hex32(u"Class_Bit_Flag", &R::dwClass_Bit_Flag);
        c.String(u"Model_Child", &R::szModel_Child);
        c.String(u"Model_Adult", &R::szModel_Adult);
        c.Float(u"Child_Run_Speed_Origin", &R::fChild_Run_Speed_Origin, kMaxFloat);
        c.Float(u"Child_Run_Speed", &R::fChild_Run_Speed, kMaxFloat);
        c.Float(u"Adult_Run_Speed_Origin", &R::fAdult_Run_Speed_Origin, kMaxFloat);
        c.Float(u"Adult_Run_Speed", &R::fAdult_Run_Speed, kMaxFloat);
        c.Word(u"Basic_RP", &R::wBasicRP, 0xFFFF);
        c.Word(u"Basic_Physical_Offence", &R::wBasicPhysicalOffence, 0xFFFF);
        c.Word(u"Basic_Energy_Offence", &R::wBasicEnergyOffence, 0xFFFF);
        c.Byte(u"Level_Up_LP", &R::byLevel_Up_LP, 255);
        c.Byte(u"Level_Up_EP", &R::byLevel_Up_EP, 255);
        c.Byte(u"Level_Up_RP", &R::byLevel_Up_RP, 255);
        c.Byte(u"Level_Up_Physical_Offence", &R::byLevel_Up_Physical_Offence, 255);
        c.Byte(u"Level_Up_Physical_Defence", &R::byLevel_Up_Physical_Defence, 255);
        c.Byte(u"Level_Up_Energy_Offence", &R::byLevel_Up_Energy_Offence, 255);
        c.Byte(u"Level_Up_Energy_Defence", &R::byLevel_Up_Energy_Defence, 255);
        c.Float(u"Level_Up_Str", &R::fLevel_Up_Str, kMaxFloat);
        c.Float(u"Level_Up_Con", &R::fLevel_Up_Con, kMaxFloat);
        c.Float(u"Level_Up_Foc", &R::fLevel_Up_Foc, kMaxFloat);
        c.Float(u"Level_Up_Dex", &R::fLevel_Up_Dex, kMaxFloat);
        c.Float(u"Level_Up_Sol", &R::fLevel_Up_Sol, kMaxFloat);
        c.Float(u"Level_Up_Eng", &R::fLevel_Up_Eng, kMaxFloat);
        return c;
    }();
    return m;
}

} // namespace pctable_detail

CPCTable::CPCTable() = default;

CPCTable::~CPCTable()
{
    Reset();
}

bool CPCTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

void CPCTable::OnReset()
{
    std::fill(std::begin(m_aPcTbldat), std::end(m_aPcTbldat), nullptr);
}

bool CPCTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    auto* rec = static_cast<sPC_TBLDAT*>(pTbldat);
    if (!InsertRecord(rec))
        return false;
    if (rec->byRace < kRaces && rec->byClass < kClasses && rec->byGender < kGenders) {
        sPC_TBLDAT*& slot = m_aPcTbldat[rec->byRace * 63 + rec->byClass * 3 + rec->byGender];
        if (slot == nullptr) {
            slot = rec;
            return true;
        }
    }
    m_mapTableList.erase(rec->tblidx);
    return false;
}

sPC_TBLDAT* CPCTable::GetPcTbldat(std::uint8_t byRace, std::uint8_t byClass, std::uint8_t byGender)
{
    if (byRace >= kRaces || byClass >= kClasses || byGender >= kGenders)
        return nullptr;
    return m_aPcTbldat[byRace * 63 + byClass * 3 + byGender];
}

bool CPCTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                            const char16_t* bstrData)
{
    return DispatchTableColumn(*this, pctable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CPCTable::ResolveColumnSetter(const char16_t* pwszSheetName, const std::u16string& strFieldName)
{
    return ResolveTableColumn(pctable_detail::columns(), pwszSheetName, strFieldName);
}
