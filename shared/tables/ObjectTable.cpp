// CObjectTable: placed objects, their state rows, radius and load order.
#include "shared/tables/ObjectTable.h"

#include <cmath>
#include <cstring>

#include "shared/tables/TableColumnMap.h"

namespace objecttable_detail {

using Map = CTableColumnMap<sOBJECT_TBLDAT>;
constexpr float kMaxFloat = 3.40282347e38f;

// "1;2;300;4": each piece at most 254 goes to its byte; larger or negative
// values keep the byte but take their place. Pieces past ten are dropped.
void readStateRow(std::uint8_t (&row)[10], const char16_t* cell)
{
    char work[1024];
    if (!CTable::READ_STRING(cell, work, sizeof work, "") || work[0] == 0)
        return; // an empty or "@" cell holds no values
    std::size_t k = 0;
    const char* p = work;
    while (k < 10) {
        const char* q = p;
        while (*q == ' ' || *q == '\t')
            ++q;
        bool negative = false;
        if (*q == '+' || *q == '-')
            negative = *q++ == '-';
        long long value = 0;
        while (*q >= '0' && *q <= '9' && value < 100000)
            value = value * 10 + (*q++ - '0');
        if (!negative && value <= 254)
            row[k] = static_cast<std::uint8_t>(value);
        else if (negative && value == 0)
            row[k] = 0;
        ++k;
        const char* semi = std::strchr(p, ';');
        if (semi == nullptr)
            break;
        p = semi + 1;
    }
}

const Map& columns()
{
    static const Map m = [] {
        using R = sOBJECT_TBLDAT;
        Map c;
        c.Tblidx(u"Tblidx", &R::tblidx);
        c.Tblidx(u"Name", &R::dwName);
        c.Hex32(u"Func", &R::dwFunction);
        c.Vector(u"Min_X", u"Min_Y", u"Min_Z", &R::vMin, kMaxFloat);
        c.Vector(u"Max_X", u"Max_Y", u"Max_Z", &R::vMax, kMaxFloat);
        c.Vector(u"Loc_X", u"Loc_Y", u"Loc_Z", &R::vLoc, kMaxFloat);
        c.Vector(u"Dir_X", u"Dir_Y", u"Dir_Z", &R::vDir, 0.0f);
        c.Byte(u"StateType", &R::byStateType, 255);
        c.Byte(u"DefMainState", &R::byDefMainState, 255);
        c.Byte(u"DefSubState", &R::byDefSubState, 255);
        for (int n = 0; n < 10; ++n) {
            c.Custom(Map::Name("State%d", n), [n](R& r, const char16_t* cell) {
                readStateRow(r.abyState[n], cell);
                return true;
            });
            c.Custom(Map::Name("Click_Sound%d", n),
                     [n](R& r, const char16_t* cell) { return CTable::READ_STRING(cell, r.achClickSound[n], 64, ""); });
        }
        c.String(u"ModelName", &R::szModelName);
        c.Tblidx(u"Contents_Tblidx", &R::contentsTblidx);
        c.Tblidx(u"Object_Direction_Index", &R::objectDirectionIndex);
        c.Byte(u"Boundary_Distance", &R::byBoundaryDistance, 255);
        c.Word(u"MinQuestId", &R::minQuestId, 0xFFFF);
        c.Word(u"MaxQuestId", &R::maxQuestId, 0xFFFF);
        c.Ignore(u"Note");
        return c;
    }();
    return m;
}

} // namespace objecttable_detail

void sOBJECT_TBLDAT::SanitizeAfterRead()
{
    for (auto& sound : achClickSound)
        sound[63] = 0;
    szModelName[32] = 0;
}

CObjectTable::CObjectTable() : CTableConvention<sOBJECT_TBLDAT>(true) {}
CObjectTable::~CObjectTable() = default;

bool CObjectTable::Create(std::uint32_t dwCodePage)
{
    return CTable::Create(dwCodePage);
}

void CObjectTable::InitNewRecord(sOBJECT_TBLDAT& rec)
{
    rec.byStateType = 255;
    rec.byDefMainState = 255;
    rec.byDefSubState = 0;
    std::memset(rec.abyState, 255, sizeof rec.abyState);
    rec.contentsTblidx = INVALID_TBLIDX;
}

bool CObjectTable::AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate)
{
    auto* rec = static_cast<sOBJECT_TBLDAT*>(pTbldat);
    if (!NormalizeDirection(rec->vDir))
        return false;
    const float hx = (rec->vMax.x - rec->vMin.x) * 0.5f;
    const float hy = (rec->vMax.y - rec->vMin.y) * 0.5f;
    const float hz = (rec->vMax.z - rec->vMin.z) * 0.5f;
    rec->fRadius = static_cast<float>(
        std::sqrt(static_cast<double>(hx) * hx + static_cast<double>(hy) * hy + static_cast<double>(hz) * hz));
    if (bReload) {
        if (auto* filed = static_cast<sOBJECT_TBLDAT*>(FindData(rec->tblidx))) {
            rec->dwSequence = filed->dwSequence; // a reloaded object keeps its place in the load order
            return FileRecord(rec, bReload, false, true, false);
        }
    }
    if (!InsertRecord(rec))
        return false;
    rec->dwSequence = m_dwObjectSequence++;
    return true;
}

bool CObjectTable::SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                                const char16_t* bstrData)
{
    return DispatchTableColumn(*this, objecttable_detail::columns(), pTbldat, pwszSheetName, strFieldName, bstrData);
}

CTable::sCOLUMN_SETTER CObjectTable::ResolveColumnSetter(const char16_t* pwszSheetName,
                                                         const std::u16string& strFieldName)
{
    return ResolveTableColumn(objecttable_detail::columns(), pwszSheetName, strFieldName);
}
