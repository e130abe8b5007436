// The parts of the record convention every table class shares: its sheet
// list, new records, the index lookup and the fixed-record binary form.
#pragma once

#include "shared/tables/Table.h"

template <class R>
class CTableConvention : public CTable
{
public:
    // Most tables never hand out index 0; a few look it up like any other.
    explicit CTableConvention(bool findsIndexZero = false) : m_bFindsIndexZero(findsIndexZero) {}

    sTBLDAT* FindData(TBLIDX tblidx) override
    {
        if (tblidx == 0 && !m_bFindsIndexZero)
            return nullptr;
        auto it = m_mapTableList.find(tblidx);
        return it == m_mapTableList.end() ? nullptr : it->second;
    }
    const char16_t* const* GetSheetListInWChar() override { return m_pwszSheetList; }
    sTBLDAT* AllocNewTable(const char16_t* pwszSheetName, std::uint32_t dwCodePage) override
    {
        R* rec = AllocConvention<R>(pwszSheetName, dwCodePage);
        if (rec != nullptr)
            InitNewRecord(*rec);
        return rec;
    }
    bool DeallocNewTable(sTBLDAT* pTbldat, const char16_t* pwszSheetName) override
    {
        return DeallocConvention<R>(pTbldat, pwszSheetName);
    }
    bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate) override
    {
        return LoadRecords<R>(serializer, bReload, bUpdate, ResetsOnlyWhenBothFlagsFalse());
    }
    bool SaveToBinary(CQelSerializer& serializer) override { return SaveRecords(serializer); }

    static constexpr const char16_t* m_pwszSheetList[] = {kTableSheetKor, nullptr};

protected:
    // Starting values of a new record beyond zero and the invalid index.
    virtual void InitNewRecord(R&) {}
    virtual bool ResetsOnlyWhenBothFlagsFalse() const { return false; }

private:
    bool m_bFindsIndexZero;
};
