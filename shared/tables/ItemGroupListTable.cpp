// CItemGroupListTable: group records and their 33 indexes.
#include "shared/tables/ItemGroupListTable.h"

namespace itemgrouplist_detail {

bool isSet(std::uint32_t value)
{
    return value != 0 && value != 0xFFFFFFFF;
}

} // namespace itemgrouplist_detail

CItemGroupListTable::CItemGroupListTable() {}

CItemGroupListTable::~CItemGroupListTable()
{
    Reset();
}

const CTableColumnMap<sITEM_GROUP_LIST_TBLDAT>& CItemGroupListTable::Columns() const
{
    static const CTableColumnMap<sITEM_GROUP_LIST_TBLDAT> m = [] {
        CTableColumnMap<sITEM_GROUP_LIST_TBLDAT> c;
        c.Tblidx(u"Tblidx", &sITEM_GROUP_LIST_TBLDAT::tblidx);
        return c;
    }();
    return m;
}

void CItemGroupListTable::OnReset()
{
    m_mapValue.clear();
    for (int bit = 0; bit < kMaskBits; ++bit) {
        m_amapFirstMask[bit].clear();
        m_amapSecondMask[bit].clear();
    }
}

bool CItemGroupListTable::AddTable(sTBLDAT* pTbldat, bool, bool)
{
    using itemgrouplist_detail::isSet;
    auto* rec = static_cast<sITEM_GROUP_LIST_TBLDAT*>(pTbldat);
    if (!InsertRecord(rec))
        return false;
    if (isSet(rec->dwGroup)) {
        m_mapValue.emplace(rec->dwGroup, rec);
    } else if (isSet(rec->dwFirstMask)) {
        for (int bit = 0; bit < kMaskBits; ++bit)
            if ((rec->dwFirstMask >> bit) & 1u)
                m_amapFirstMask[bit].emplace(rec->byGroup, rec);
    }
    if (isSet(rec->dwSecondMask))
        for (int bit = 0; bit < kMaskBits; ++bit)
            if ((rec->dwSecondMask >> bit) & 1u)
                m_amapSecondMask[bit].emplace(rec->byGroup, rec);
    return true;
}

const CItemGroupListTable::GROUP_INDEX* CItemGroupListTable::GetFirstMaskIndex(int bit) const
{
    return bit >= 0 && bit < kMaskBits ? &m_amapFirstMask[bit] : nullptr;
}

const CItemGroupListTable::GROUP_INDEX* CItemGroupListTable::GetSecondMaskIndex(int bit) const
{
    return bit >= 0 && bit < kMaskBits ? &m_amapSecondMask[bit] : nullptr;
}
