// CQuestProbabilityTable: draw records, their entry check and the update load.
#include "shared/tables/QuestProbabilityTable.h"

#include <cstring>

namespace questprobability_detail {

using R = sQUEST_PROBABILITY_TBLDAT;
using E = sQUEST_PROBABILITY_ENTRY;
using Map = CTableColumnMap<R>;

void indexEntry(Map& c, const char* format, std::uint32_t E::*field)
{
    for (int n = 1; n <= R::kEntries; ++n)
        c.Custom(Map::Name(format, n), [field, n](R& r, const char16_t* cell) {
            r.asProbabilityData[n - 1].*field = CTable::READ_TBLIDX(cell);
            return true;
        });
}

} // namespace questprobability_detail

CQuestProbabilityTable::CQuestProbabilityTable() {}
CQuestProbabilityTable::~CQuestProbabilityTable() = default;

void CQuestProbabilityTable::InitNewRecord(sQUEST_PROBABILITY_TBLDAT& rec)
{
    std::memset(rec.asProbabilityData, 0xFF, sizeof rec.asProbabilityData);
}

const CTableColumnMap<sQUEST_PROBABILITY_TBLDAT>& CQuestProbabilityTable::Columns() const
{
    using namespace questprobability_detail;
    static const Map m = [] {
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.StringW(u"Name", &R::wszName);
        c.StringW(u"Note", &R::wszNote);
        c.Byte(u"Probability_Type", &R::eProbabilityType, 255);
        c.Bool(u"Allow_Blank", &R::bAllowBlank);
        for (int n = 1; n <= R::kEntries; ++n) {
            const std::u16string name = Map::Name("Reward_Type%d", n);
            c.Custom(name, [n, name](R& r, const char16_t* cell) {
                r.asProbabilityData[n - 1].byType = CTable::READ_BYTE(cell, name.c_str(), 255);
                return true;
            });
        }
        indexEntry(c, "Reward_Tblidx%d", &E::tblidx);
        indexEntry(c, "Min_Value%d", &E::dwMinValue);
        indexEntry(c, "Max_Value%d", &E::dwMaxValue);
        indexEntry(c, "Drop_Rate%d", &E::dwRate);
        return c;
    }();
    return m;
}

bool CQuestProbabilityTable::AddTable(sTBLDAT* pTbldat, bool, bool bUpdate)
{
    auto* rec = static_cast<sQUEST_PROBABILITY_TBLDAT*>(pTbldat);
    for (int n = 0; n < sQUEST_PROBABILITY_TBLDAT::kEntries; ++n) {
        const sQUEST_PROBABILITY_ENTRY& entry = rec->asProbabilityData[n];
        if (entry.byType == 255)
            break;
        if (entry.tblidx == INVALID_TBLIDX && entry.dwMinValue == INVALID_TBLIDX &&
            entry.dwMaxValue == INVALID_TBLIDX) {
            CallErrorCallbackFunction(L"[File] : %s\r\n Table Tblidx[%u] entity index[%u] : invalid value",
                                      m_wszXmlFileName, rec->tblidx, static_cast<unsigned>(n));
            return false;
        }
    }
    if (bUpdate && FindData(rec->tblidx) != nullptr)
        return FileRecord(rec, false, true, false, true);
    return InsertRecord(rec);
}
