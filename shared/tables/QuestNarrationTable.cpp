// CQuestNarrationTable: narration records and their numbered step columns.
#include "shared/tables/QuestNarrationTable.h"

namespace questnarration_detail {

using R = sQUEST_NARRATION_TBLDAT;
using S = sQUEST_NARRATION_DATASET;
using Map = CTableColumnMap<R>;

void byteStep(Map& c, const char* format, std::uint8_t S::*field)
{
    for (int n = 1; n <= R::kSteps; ++n) {
        const std::u16string name = Map::Name(format, n);
        c.Custom(name, [field, n, name](R& r, const char16_t* cell) {
            r.asDataSet[n - 1].*field = CTable::READ_BYTE(cell, name.c_str(), 255);
            return true;
        });
    }
}

void indexStep(Map& c, const char* format, std::uint32_t S::*field)
{
    for (int n = 1; n <= R::kSteps; ++n)
        c.Custom(Map::Name(format, n), [field, n](R& r, const char16_t* cell) {
            r.asDataSet[n - 1].*field = CTable::READ_TBLIDX(cell);
            return true;
        });
}

} // namespace questnarration_detail

CQuestNarrationTable::CQuestNarrationTable() {}
CQuestNarrationTable::~CQuestNarrationTable() = default;

const CTableColumnMap<sQUEST_NARRATION_TBLDAT>& CQuestNarrationTable::Columns() const
{
    using namespace questnarration_detail;
    static const Map m = [] {
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Bool(u"Type", &R::bType);
        c.Byte(u"Number", &R::byNumber, 255);
        c.Byte(u"Time", &R::byTime, 255);
        byteStep(c, "UIShowHideDirection_%d", &S::byUIShowHideDirection);
        byteStep(c, "OwnerType_%d", &S::byOwnerType);
        indexStep(c, "Owner_%d", &S::dwOwner);
        byteStep(c, "Condition_%d", &S::byCondition);
        byteStep(c, "Direction_%d", &S::byDirection);
        indexStep(c, "Dialog_%d", &S::dwDialog);
        byteStep(c, "UiType_%d", &S::byUiType);
        byteStep(c, "UIDirection_%d", &S::byUIDirection);
        return c;
    }();
    return m;
}

bool CQuestNarrationTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}
