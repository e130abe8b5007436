// One category of display texts: text id to wide text.
#pragma once

#include "shared/tables/Table.h"

struct sTEXT_TBLDAT : public sTBLDAT {
    std::wstring wstrText;

    int GetDataSize() override { return 4; }
};

class CTextTable : public CTable
{
public:
    CTextTable(int nColumnNumber, int nCategory);
    ~CTextTable() override;

    sTBLDAT* FindData(TBLIDX tblidx) override;
    const char16_t* const* GetSheetListInWChar() override { return m_pwszSheetList; }
    sTBLDAT* AllocNewTable(const char16_t* pwszSheetName, std::uint32_t dwCodePage) override;
    bool DeallocNewTable(sTBLDAT* pTbldat, const char16_t* pwszSheetName) override;
    bool AddTable(sTBLDAT* pTbldat, bool bReload, bool bUpdate) override;
    bool SetTableData(sTBLDAT* pTbldat, const char16_t* pwszSheetName, const std::u16string& strFieldName,
                      const char16_t* bstrData) override;
    bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate) override;
    bool SaveToBinary(CQelSerializer& serializer) override;
    bool InitializeFromXmlDoc(CQelXMLDoc* pXmlDoc, const char16_t* pwszFileName, bool bReload, bool bUpdate) override;

    bool Create(std::uint32_t dwCodePage) { return CTable::Create(dwCodePage); }

    // The id's own text, or " " when it is missing or empty. The reference
    // stays valid while the table holds its records.
    // Departure [text-lookup-own-string]: each text is handed out by its own string, not
    // through one shared string that the next lookup overwrites, so a caller holding two
    // texts (or a second thread) never sees one change into the other.
    const std::wstring& GetText(TBLIDX tblidx);
    bool GetText(TBLIDX tblidx, std::wstring* pwstrText);

    int GetColumnNumber() const { return m_nColumnNumber; }
    int GetCategory() const { return m_nCategory; }

    static constexpr const char16_t* m_pwszSheetList[] = {kTableSheetKor, nullptr};

private:
    int m_nColumnNumber;
    int m_nCategory;
};
