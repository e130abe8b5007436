// Named sets of up to ten numbers read by index; the binary form stores each
// entry as its index and eleven length-prefixed UTF-16 texts.
#pragma once

#include <map>
#include <string>

#include "shared/tables/TableColumnConvention.h"

struct sCOMMONCONFIG_VALUE_DATA {
    static constexpr int kValues = 10;
    std::uint32_t adwValue[kValues];
};

struct sCOMMONCONFIG_TBLDAT : public sTBLDAT {
    static constexpr int kTexts = 1 + sCOMMONCONFIG_VALUE_DATA::kValues;
    std::wstring awstrText[kTexts]; // text 0 is the name, texts 1 to 10 the values
};

class CCommonConfigTable : public CTableColumnConvention<sCOMMONCONFIG_TBLDAT>
{
public:
    CCommonConfigTable();
    ~CCommonConfigTable() override;

    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate) override;
    bool SaveToBinary(CQelSerializer& serializer) override;

    const sCOMMONCONFIG_VALUE_DATA* FindCommonConfig(TBLIDX tblidx) const;

    static bool GetBinaryText(std::wstring& text, CQelSerializer& serializer);
    // A value text as a number: empty gives 0xFFFFFFFF; above the limit is invalid.
    static bool ReadDWORD(std::uint32_t& out, const std::wstring& text, std::uint32_t limit);

protected:
    const CTableColumnMap<sCOMMONCONFIG_TBLDAT>& Columns() const override;
    void OnReset() override { m_mapValue.clear(); }

private:
    std::map<TBLIDX, sCOMMONCONFIG_VALUE_DATA> m_mapValue;
};
