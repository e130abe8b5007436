// Item group records, indexed by their group value and by the bits of their
// two masks.
#pragma once

#include <map>

#include "shared/tables/TableColumnConvention.h"

// The XML form fills the index alone; the other bytes come from the binary form.
struct sITEM_GROUP_LIST_TBLDAT : public sTBLDAT {
    std::uint8_t abyData0[82];
    std::uint8_t byGroup; // key of the mask indexes
    std::uint8_t byData1;
    std::uint32_t dwGroup; // key of the value index; 0 and 0xFFFFFFFF: none
    std::uint32_t dwSecondMask;
    std::uint32_t dwFirstMask;
    std::uint8_t abyData2[196];

    int GetDataSize() override { return 296; }
};

class CItemGroupListTable : public CTableColumnConvention<sITEM_GROUP_LIST_TBLDAT>
{
public:
    static constexpr int kMaskBits = 16;
    typedef std::multimap<std::uint32_t, sITEM_GROUP_LIST_TBLDAT*> GROUP_INDEX;

    CItemGroupListTable();
    ~CItemGroupListTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;

    const GROUP_INDEX& GetValueIndex() const { return m_mapValue; }
    // The first-mask index of a bit (0 to 15), or null.
    const GROUP_INDEX* GetFirstMaskIndex(int bit) const;
    const GROUP_INDEX* GetSecondMaskIndex(int bit) const;

protected:
    const CTableColumnMap<sITEM_GROUP_LIST_TBLDAT>& Columns() const override;
    void OnReset() override;

private:
    GROUP_INDEX m_mapValue;
    GROUP_INDEX m_amapFirstMask[kMaskBits];
    GROUP_INDEX m_amapSecondMask[kMaskBits];
};
