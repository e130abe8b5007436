// CTextAllTable: the 28 text categories of the text file.
#include "shared/tables/TextAllTable.h"

#include <cstdio>
#include <vector>

#include "shared/tables/MapNameTextTable.h"
#include "shared/io/QelSerializer.h"
#include "shared/xml/QelXMLDoc.h"

// Keeps one text table per category and fills the set from a single XML document or from one
// binary stream. Both loaders build their tables through MakeCategory, which hands on the code
// page stored by Create, so Create has to run before a load. A table enters the array only once it
// has loaded. A document or category that fails empties the whole set and zeroes the code page, so
// a retry needs Create again.
CTextAllTable::CTextAllTable() = default;

CTextAllTable::~CTextAllTable()
{
    Reset();
    m_dwCodePage = 0;
}

bool CTextAllTable::Create(std::uint32_t dwCodePage)
{
    m_dwCodePage = dwCodePage;
    return true;
}

void CTextAllTable::Reset()
{
    for (auto& table : m_apTextTable)
        table.reset();
}

void CTextAllTable::Clear()
{
    Reset();
    m_dwCodePage = 0;
}

// Null means either a category outside 0 to 27 or one that holds no table at the moment.
CTextTable* CTextAllTable::GetTextTable(int nCategory) const
{
    if (nCategory < 0 || nCategory >= TABLE_COUNT)
        return nullptr;
    return m_apTextTable[nCategory].get();
}

CMapNameTextTable* CTextAllTable::GetMapNameTbl() const
{
    // The cast holds because both loaders fill this slot through MakeCategory, which builds the
    // map-name type for this category.
    return static_cast<CMapNameTextTable*>(m_apTextTable[CATEGORY_MAP_NAME].get());
}

std::unique_ptr<CTextTable> CTextAllTable::MakeCategory(int nCategory)
{
    std::unique_ptr<CTextTable> table;
    // Each category owns two neighbouring columns, and the first is passed on: category 10 gets 2
    // * 10 + 1 = 21, so its ids are in F21 and its texts in F22.
    if (nCategory == CATEGORY_MAP_NAME)
        table = std::make_unique<CMapNameTextTable>(2 * nCategory + 1, nCategory);
    else
        table = std::make_unique<CTextTable>(2 * nCategory + 1, nCategory);
    if (!table->Create(m_dwCodePage))
        return nullptr;
    return table;
}

bool CTextAllTable::LoadFromXml(const char16_t* pwszFileNameWithPath)
{
    Reset();
    if (pwszFileNameWithPath == nullptr)
        return false;
    CQelXMLDoc doc;
    doc.Create();
    int line = 0;
    char16_t* reason = nullptr;
    if (!doc.Load(pwszFileNameWithPath, &line, &reason)) {
        CTable::CallErrorCallbackFunction("[File] : %S REASON[%S] LineNumber[%u])", pwszFileNameWithPath,
                                          reason ? reason : u"", static_cast<unsigned>(line));
        // The reason is freed only after the callback has used it; SysFreeString accepts null.
        SysFreeString(reason);
        Clear();
        return false;
    }
    SysFreeString(reason);
    return LoadFromXmlDoc(&doc, pwszFileNameWithPath);
}

bool CTextAllTable::LoadFromXmlDoc(CQelXMLDoc* pXmlDoc, const char16_t* pwszFileName)
{
    Reset();
    for (int c = 0; c < TABLE_COUNT; ++c) {
        std::unique_ptr<CTextTable> table = MakeCategory(c);
        if (!table || !table->InitializeFromXmlDoc(pXmlDoc, pwszFileName, false, false)) {
            Clear();
            return false;
        }
        m_apTextTable[c] = std::move(table);
    }
    return true;
}

bool CTextAllTable::LoadFromBinary(CQelSerializer& serializer, bool bReload, bool bUpdate)
{
    // With either flag set, categories that the stream does not mention keep their present tables.
    if (!bReload && !bUpdate)
        Reset();
    while (serializer.GetDataSize() > 0) {
        std::int32_t category = -1, size = -1;
        // Each part starts with two 32-bit numbers, the category and the byte size, so fewer than
        // 8 bytes cannot be a part.
        if (serializer.GetDataSize() < 8) {
            Clear();
            return false;
        }
        serializer >> category;
        serializer >> size;
        // Departure [text-part-beyond-data-fails]: a part that promises more bytes than remain
        // fails the load as a broken file, where reading it as an empty part would start the
        // game with a category of texts silently missing.
        if (category < 0 || category >= TABLE_COUNT || size < 0 || size > serializer.GetDataSize()) {
            Clear();
            return false;
        }
        std::unique_ptr<CTextTable> table = MakeCategory(category);
        if (!table) {
            Clear();
            return false;
        }
        // The table reads from its own serializer because it reads until no data is left, and
        // would otherwise run on into the next part.
        CQelSerializer part;
        serializer.Out(part, size);
        if (!table->LoadFromBinary(part, bReload, bUpdate)) {
            std::printf("if ( false == pTable->LoadFromBinary(partialSerializer, false, false ) ) ");
            Clear();
            return false;
        }
        // The new table replaces the old one whole, so a category that comes twice keeps its last
        // part.
        m_apTextTable[category] = std::move(table);
    }
    return true;
}

bool CTextAllTable::SaveToBinary(CQelSerializer& serializer)
{
    serializer.Refresh();
    for (int c = 0; c < TABLE_COUNT; ++c) {
        if (!m_apTextTable[c])
            continue;
        // The part is written apart first, since its size has to stand in front of its bytes.
        CQelSerializer part;
        m_apTextTable[c]->SaveToBinary(part);
        const std::int32_t size = part.GetDataSize();
        serializer << static_cast<std::int32_t>(c);
        serializer << size;
        std::vector<char> bytes(static_cast<std::size_t>(size));
        part.Out(bytes.data(), size);
        serializer.In(bytes.data(), size);
    }
    return true;
}
