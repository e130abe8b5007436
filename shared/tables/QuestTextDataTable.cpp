// CQuestTextDataTable: quest texts and the table's own binary form.
#include "shared/tables/QuestTextDataTable.h"

#include <memory>

#include "shared/text/VyrText.h"

CQuestTextDataTable::CQuestTextDataTable() {}
CQuestTextDataTable::~CQuestTextDataTable() = default;

const CTableColumnMap<sQUEST_TEXT_DATA_TBLDAT>& CQuestTextDataTable::Columns() const
{
    static const CTableColumnMap<sQUEST_TEXT_DATA_TBLDAT> m = [] {
        using R = sQUEST_TEXT_DATA_TBLDAT;
        CTableColumnMap<R> c;
        c.Tblidx(u"Quest_Text_Index", &R::tblidx);
        c.Custom(u"Quest_Text", [](R& r, const char16_t* cell) { return CTable::READ_STR(r.wstrText, cell, L""); });
        return c;
    }();
    return m;
}

bool CQuestTextDataTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    return InsertRecord(pTbldat);
}

bool CQuestTextDataTable::LoadFromBinary(CQelSerializer& serializer, bool bReload, bool)
{
    if (!bReload)
        Reset();
    std::uint8_t header = 0;
    serializer >> header;
    while (serializer.GetDataSize() >= 6) {
        unsigned int index = 0;
        unsigned short length = 0;
        serializer >> index >> length;
        if (serializer.GetDataSize() < 2 * static_cast<int>(length))
            break; // a truncated last entry is ignored
        std::u16string units(length, u'\0');
        for (char16_t& u : units) {
            unsigned short unit = 0;
            serializer >> unit;
            u = static_cast<char16_t>(unit);
        }
        auto rec = std::make_unique<sQUEST_TEXT_DATA_TBLDAT>();
        rec->tblidx = index;
        rec->wstrText = vyr_text::a_wstring(units.c_str(), units.size());
        if (AddTable(rec.get(), bReload, false))
            rec.release(); // the map owns it now
    }
    return true;
}

bool CQuestTextDataTable::SaveToBinary(CQelSerializer& serializer)
{
    serializer.Refresh();
    serializer << static_cast<unsigned char>(1);
    for (auto& entry : m_mapTableList) {
        auto* rec = static_cast<sQUEST_TEXT_DATA_TBLDAT*>(entry.second);
        std::u16string units = vyr_text::a_utf16(rec->wstrText.c_str(), vyr_text::kNoLimit);
        // The length field is 16 bits wide: a longer text keeps its first 65,535 units.
        if (units.size() > 0xFFFF)
            units.resize(0xFFFF);
        serializer << static_cast<unsigned int>(rec->tblidx) << static_cast<unsigned short>(units.size());
        for (char16_t u : units)
            serializer << static_cast<unsigned short>(u);
    }
    return true;
}
