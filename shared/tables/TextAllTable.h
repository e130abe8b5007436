// The text file: 28 categories of display texts, one CTextTable each.
#pragma once

#include <cstdint>
#include <memory>

class CQelSerializer;
class CQelXMLDoc;
class CTextTable;
class CMapNameTextTable;

class CTextAllTable
{
public:
    static constexpr int TABLE_COUNT = 28;
    static constexpr int CATEGORY_MAP_NAME = 10;

    CTextAllTable();
    CTextAllTable(const CTextAllTable&) = delete;
    CTextAllTable& operator=(const CTextAllTable&) = delete;
    virtual ~CTextAllTable();

    virtual bool LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate);
    virtual bool SaveToBinary(CQelSerializer& serializer);

    bool Create(std::uint32_t dwCodePage);
    void Reset();
    // Parses the file once and reads every category from that document.
    bool LoadFromXml(const char16_t* pwszFileNameWithPath);
    bool LoadFromXmlDoc(CQelXMLDoc* pXmlDoc, const char16_t* pwszFileName);

    CTextTable* GetTextTable(int nCategory) const;
    CMapNameTextTable* GetMapNameTbl() const;

private:
    // A new, created table of the category; the map-name one is a CMapNameTextTable.
    std::unique_ptr<CTextTable> MakeCategory(int nCategory);
    void Clear();

    std::unique_ptr<CTextTable> m_apTextTable[TABLE_COUNT];
    std::uint32_t m_dwCodePage = 0;
};
